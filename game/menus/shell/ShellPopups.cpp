/*
 * Builds the shell's popups as object trees under a canvas, each starting out hidden, and hands
 * back references to them. The usual path is popupFrame for the backdrop, animatePopup for
 * movement and click sound, then labels and buttons whose handlers call the popup's component. The
 * rating and level-up popups instead keep their component on a separate holder and hide only the
 * frame inside it. ShellPopups::build runs its makers in an order the quit prompt depends on.
 */
#include "game/menus/shell/ShellPopups.h"

#include <string>

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/AdsController.h"
#include "game/menus/shell/EnterYourName.h"
#include "game/menus/shell/LevelUpPopup.h"
#include "game/menus/shell/NotificationPopup.h"
#include "game/menus/shell/OutOfSlotItem.h"
#include "game/menus/shell/PopupAnimations.h"
#include "game/menus/shell/PopupFrame.h"
#include "game/menus/shell/QuitApp.h"
#include "game/menus/shell/RateUs.h"
#include "game/sound/Setting.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

const Color okColor{70, 160, 90, 255};
const Color laterColor{110, 116, 140, 255};

engine::ClipPtr clip(GameObject& object, const char* name) {
    auto* library = object.scene().engine().service<engine::ClipLibrary>();
    return library ? library->find(name) : nullptr;
}

// The size is fixed at 200 x 64, so callers centre the button through x: a panel 640 wide needs
// (640 - 200) / 2 = 220.
engine::Button& okButton(GameObject& panel, const std::string& name, float x, float y,
                         const std::string& caption, Color color = okColor) {
    return ui::button(panel, name, {x, y, 200, 64}, caption, color);
}

// Leaves 30 px free on either side. Callers pass y = 70 because the frame's title ends at 14 + 48
// = 62.
engine::Text& body(GameObject& panel, float w, float y, float h, const std::string& text = "") {
    auto& label = ui::label(panel, "Content", {30, y, w - 60, h}, text, 26);
    label.wrap = true;
    return label;
}

// This popup has no PopupsBase, so it gets no opening or closing animation; the OK button and
// Return both end in entry.onOK().
GameObject* makeEnterName(GameObject& canvas) {
    auto& root = popupFrame(canvas, "EnterName", 620, 320, "Enter your name");
    auto& panel = popupPanel(root);
    auto& field = ui::inputField(panel, "Name", {60, 100, 500, 64}, "Your name", 28);
    field.characterLimit = 16;
    auto& entry = root.addComponent<EnterYourName>(&field);
    okButton(panel, "Ok", 210, 220, "OK").whenClicked([&entry] { entry.onOK(); });
    entry.listen(field.onSubmit, [&entry](const std::string&) { entry.onOK(); });  // Return acts as OK
    root.setActive(false);
    return &root;
}

// Two components share the root: PopupsBase animates and closes, OutOfSlotItem supplies the text.
// When init() activates the holder, which is this same root, PopupsBase::onEnable plays the
// opening.
OutOfSlotItem* makeOutOfSlot(GameObject& canvas) {
    auto& root = popupFrame(canvas, "OutOfSlot", 640, 320, "Inventory full");
    auto& panel = popupPanel(root);
    auto& base = animatePopup<PopupsBase>(root);
    auto& popup = root.addComponent<OutOfSlotItem>();
    popup.holder = &root;
    popup.content = &body(panel, 640, 70, 140);
    popup.okButton = &okButton(panel, "Ok", 220, 232, "OK");
    // This handler stays for the popup's lifetime; the callback given to init() is added beside it
    // and replaced by the next init().
    popup.okButton->whenClicked([&base] { base.onClose(); });
    root.setActive(false);
    return &popup;
}

// The RateUs component and its animator sit on the holder, which stays active, while only the
// frame inside is hidden. That way "rateOpen" can be played on an active object and show the frame
// itself.
RateUs* makeRateUs(GameObject& canvas) {
    auto& holder = ui::node(canvas, "RateUs", {0, 0, 1280, 720});
    auto& popup = holder.addComponent<RateUs>();
    auto& panel = popupFrame(holder, "Panel", 600, 300, "Enjoying Tarrowind?");
    auto& box = popupPanel(panel);
    // The frame is itself named "Panel", so its inner panel gets another name. popupPanel() looks
    // the child up as "Panel" and therefore has to run before this.
    box.setName("Box");
    body(box, 600, 70, 100, "If you like our game, please rate us!");
    popup.animator = &holder.addComponent<engine::FrameAnimator>();
    addRateStates(*popup.animator, *box.getComponent<engine::RectTransform>(), panel);
    // btnRate() leaves the prompt open, so the handler closes it with the same call as Later.
    okButton(box, "Rate", 80, 200, "Rate").whenClicked([&popup] {
        popup.btnRate();
        popup.btbnLater();
    });
    okButton(box, "Later", 320, 200, "Later", laterColor).whenClicked([&popup] { popup.btbnLater(); });
    panel.setActive(false);
    return &popup;
}

GameObject* makeQuitGame(GameObject& canvas, RateUs* rate) {
    auto& root = popupFrame(canvas, "QuitGame", 640, 320, "Quit");
    auto& panel = popupPanel(root);
    auto& base = animatePopup<PopupsBase>(root);
    auto& prompt = root.addComponent<QuitApp>();
    prompt.message = &body(panel, 640, 70, 100);
    auto& rateButton = ui::button(panel, "Rate", {30, 220, 180, 64}, "Rate", okColor);
    // rate is captured as a pointer value, so the RateUs popup must already exist when this prompt
    // is built; with null the press records nothing.
    rateButton.whenClicked([rate] {
        if (rate) rate->btnRate();
    });
    // Added after the handler above because refresh() reads the clickedRate flag that btnRate()
    // sets; run the other way round, the Rate button would stay visible after the press.
    rateButton.whenClicked([&prompt] { prompt.refresh(); });
    prompt.rateObjects = {&rateButton.gameObject()};
    // Takes the very rectangle of the Rate button. refresh() activates one of the two and
    // deactivates the other, so they do not overlap on screen.
    auto& thanks = ui::label(panel, "Thanks", {30, 220, 180, 64}, "Thanks!", 26);
    prompt.quitObjects = {&thanks.gameObject()};
    ui::button(panel, "Quit", {230, 220, 180, 64}, "Quit", Color{200, 70, 70, 255}).whenClicked([&prompt] {
        prompt.quitApp();
    });
    ui::button(panel, "Cancel", {430, 220, 180, 64}, "Cancel", laterColor).whenClicked([&base] {
        base.onClose();
    });
    root.setActive(false);
    return &root;
}

GameObject* makeSettings(GameObject& canvas) {
    // The sliders stand a fingertip apart, and both clear of the buttons.
    auto& root = popupFrame(canvas, "Settings", 600, 400, "Settings");
    auto& panel = popupPanel(root);
    auto& base = animatePopup<PopupsBase>(root);
    auto& setting = root.addComponent<Setting>();
    ui::label(panel, "MusicName", {40, 90, 160, 50}, "Music", 28, TextAnchor::MiddleLeft);
    // Centred on its label: the label's middle is 90 + 50 / 2 = 115 and the slider's is 105 + 20 /
    // 2 = 115. The Sound row repeats this 90 px lower.
    setting.musicSlider = &ui::slider(panel, "Music", {210, 105, 340, 20}, 1);
    ui::label(panel, "SoundName", {40, 180, 160, 50}, "Sound", 28, TextAnchor::MiddleLeft);
    setting.soundSlider = &ui::slider(panel, "Sound", {210, 195, 340, 20}, 1);
    okButton(panel, "Close", 200, 300, "Close").whenClicked([&base] { base.onClose(); });
    root.setActive(false);
    return &root;
}

GameObject* makeNotice(GameObject& canvas, const std::string& name, const std::string& title,
                       const std::string& text, const char* button) {
    auto& root = popupFrame(canvas, name, 600, 300, title);
    auto& panel = popupPanel(root);
    auto& base = animatePopup<PopupsBase>(root);
    body(panel, 600, 70, 110, text);
    // `button` serves as both object name and caption, except that "Ok" is captioned "OK".
    // Wrapping the literal in std::string compares the characters rather than two pointers.
    okButton(panel, button, 200, 210, button == std::string("Ok") ? "OK" : button).whenClicked([&base] {
        base.onClose();
    });
    root.setActive(false);
    return &root;
}

}  // namespace

// The component and its sound source sit on the holder, outside the group that gets hidden, so
// neither is deactivated along with the frame.
LevelUpPopup& buildLevelUpPopup(GameObject& canvas) {
    auto& holder = ui::node(canvas, "LevelUp", {0, 0, 1280, 720});
    auto& popup = holder.addComponent<LevelUpPopup>();
    auto& group = popupFrame(holder, "Group", 640, 440, "LEVEL UP!");
    auto& panel = popupPanel(group);
    popup.group = &group;
    popup.animator = &group.addComponent<engine::FrameAnimator>();
    addPopupStates(*popup.animator, *panel.getComponent<engine::RectTransform>());
    // Adds a state with only a duration, next to the "popupOpen" and "popupClose" that
    // addPopupStates provides.
    popup.animator->addState("close", {.duration = 0.3f});
    // Holds the addresses of the popup's own label pointers, so the loop below can create the
    // labels and store them straight into the popup's fields.
    struct Row {
        const char* name;
        engine::Text** before;
        engine::Text** after;
    };
    const Row rows[] = {{"Level", &popup.levelBefore, &popup.levelAfter},
                        {"Attack", &popup.atkBefore, &popup.atkAfter},
                        {"Defence", &popup.defBefore, &popup.defAfter},
                        {"HP", &popup.hpBefore, &popup.hpAfter}};
    // Rows start at 80 and step by 48, giving 80, 128, 176 and 224. The loop leaves y at 272, and
    // the bonus line and the note are placed from there, at 278 and 326, so another row would push
    // both down.
    float y = 80;
    for (const Row& row : rows) {
        ui::label(panel, std::string(row.name) + "Name", {40, y, 200, 44}, row.name, 26,
                  TextAnchor::MiddleLeft);
        *row.before = &ui::label(panel, std::string(row.name) + "Before", {250, y, 140, 44}, "", 26);
        ui::label(panel, std::string(row.name) + "Arrow", {390, y, 60, 44}, ">", 26);
        *row.after = &ui::label(panel, std::string(row.name) + "After", {450, y, 140, 44}, "", 26,
                                TextAnchor::MiddleCenter, Color{120, 255, 120, 255});
        y += 48;
    }
    ui::label(panel, "GoldName", {40, y + 6, 120, 44}, "Gold +", 26, TextAnchor::MiddleLeft,
              Color{255, 215, 90, 255});
    popup.goldBonus = &ui::label(panel, "Gold", {160, y + 6, 140, 44}, "", 26, TextAnchor::MiddleLeft);
    ui::label(panel, "RubyName", {330, y + 6, 120, 44}, "Ruby +", 26, TextAnchor::MiddleLeft,
              Color{255, 90, 120, 255});
    popup.rubyBonus = &ui::label(panel, "Ruby", {450, y + 6, 140, 44}, "", 26, TextAnchor::MiddleLeft);
    ui::label(panel, "StatsNote", {40, y + 54, 560, 36}, LevelUpPopup::statsNote, 22,
              TextAnchor::MiddleCenter, Color{200, 200, 215, 255});
    popup.audioSource = &holder.addComponent<engine::AudioSource>();
    popup.audioSource->setClip(clip(holder, "levelUp"));
    okButton(panel, "Ok", 220, 360, "OK").whenClicked([&popup] { popup.onClose(); });
    group.setActive(false);
    return popup;
}

NotificationPopup& buildNotificationPopup(GameObject& canvas) {
    auto& root = popupFrame(canvas, "Notification", 600, 340, "Notice");
    auto& panel = popupPanel(root);
    auto& popup = animatePopup<NotificationPopup>(root);
    popup.content = &body(panel, 600, 70, 110);
    popup.value = &ui::label(panel, "Value", {300, 180, 200, 50}, "", 30, TextAnchor::MiddleLeft);
    auto& icon = ui::node(panel, "Image", {230, 180, 50, 50});
    popup.image = &icon.addComponent<engine::Image>();
    // Stays hidden until a showing brings a sprite; NotificationPopup::show() switches this object
    // on and off.
    icon.setActive(false);
    // No click handler is added here: each onShow connects its own, and that one also does the
    // closing.
    popup.okButton = &okButton(panel, "Ok", 200, 252, "OK");
    root.setActive(false);
    return popup;
}

ShellPopups ShellPopups::build(GameObject& canvasRoot) {
    ShellPopups p;
    p.bonus3Ruby = makeNotice(
        canvasRoot, "Bonus3Ruby", "Bonus",
        "You got " + std::to_string(AdsController::interstitialRuby) + " rubies for watching!", "Ok");
    // Must come before makeQuitGame, which copies this pointer into its Rate button's handler.
    p.rateUs = makeRateUs(canvasRoot);
    p.settings = makeSettings(canvasRoot);
    p.outOfSlot = makeOutOfSlot(canvasRoot);
    p.enterName = makeEnterName(canvasRoot);
    p.quitGame = makeQuitGame(canvasRoot, p.rateUs);
    // Built last, so it comes after the other popups among the canvas's children and is drawn over
    // them.
    p.notification = &buildNotificationPopup(canvasRoot);
    return p;
}

}  // namespace game
