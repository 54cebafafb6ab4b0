/*
 * Builds the result popup that victory and defeat share. buildResultPopup makes an active holder
 * carrying the GameResult and, under it, the hidden popup; the helpers then add stars, loot,
 * defeat offers, upgrade shortcuts, the first-time explanation and the gift, and store the widgets
 * in GameResult. Presses travel back through lambdas to GameResult, SpecialGift or the
 * GameManager. Star and slide animations are defined here as named states and events, but nothing
 * in these builders plays them. The GameManager may be null, and the code that uses it checks for
 * that.
 */
#include <algorithm>
#include <string>

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ReadableSizes.h"
#include "game/battle/drops/ItemEat.h"
#include "game/battle/drops/LootCell.h"
#include "game/battle/drops/MaterialItemsEat.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hud/BattleHud.h"
#include "game/battle/hud/HudWidgets.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/result/SpecialGift.h"
#include "game/battle/result/StarAudio.h"

namespace game {

using engine::Color;
using engine::Vec2;
using namespace hud;

namespace {

constexpr Vec2 centre{0.5f, 0.5f};
constexpr Color gold{255, 210, 80, 255};
constexpr Color panelColor{28, 34, 54, 250};
constexpr float rowWidth = LootCell::size.x + 10;  // one loot row and its gap; the arrows slide by it
/// The popup's panel, wide enough for four loot rows between two arrows a
/// fingertip wide, and still clear of the upgrade shortcuts at its left.
constexpr Vec2 panelSize{860, 600};
// Exactly four rows fit in the window, so sliding by one rowWidth brings in one whole row.
constexpr float lootWidth = 4 * rowWidth;
constexpr Vec2 arrowSize{readable::minTouchSize, 120};
/// The upgrade shortcuts' card, open at the left edge of the screen.
constexpr Vec2 upgradeSize{196, 220};
// Centre of the open card: 6 + 98 = 104, which leaves a 6 pixel gap to the screen edge.
constexpr float upgradeOpenX = 6 + upgradeSize.x / 2;

/// A loot row (the drops' own row widgets) in the next cell of the row container.
void lootTile(engine::GameObject& parent, const GameResult::LootRow& row) {
    // The rows of an earlier showing go at the end of this frame: only the
    // live ones take cells, so a second showing starts at the first cell.
    const auto& kids = parent.children();
    // Counted before the new row is created, so the count is also the index of the free cell.
    const auto live =
        std::count_if(kids.begin(), kids.end(), [](const engine::GameObject* c) { return !c->destroyed(); });
    // Half a row is added because x is the row's centre: the first row lands at 0.5 row widths and
    // the third at 2.5.
    const float x = rowWidth * static_cast<float>(live) + rowWidth / 2;
    engine::Component* cell = nullptr;
    // A material number of 0 or more selects a material with its count; a negative one means the
    // row is an item, found by its code. Zero is a valid material.
    if (row.material >= 0) {
        auto& material = MaterialItemsEat::create(parent);
        material.show(row.material, row.count);
        cell = &material;
    } else {
        auto& item = ItemEat::create(parent);
        item.onShow(row.itemCode);
        cell = &item;
    }
    // Both kinds are held as a plain Component, so one piece of code places them: anchored to the
    // middle of the container's left edge, from which x is measured.
    auto* rect = cell->gameObject().getComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    rect->anchoredPosition = {x, 0};
}

// `at` is the caption's centre and the value sits 150 to its right. With x = -270 the caption
// covers -345 to -195 and the value -195 to -45. Returns the value's text, the part that changes;
// the caption is not kept.
engine::Text& statRow(engine::GameObject& parent, const std::string& name, const std::string& caption,
                      Vec2 at) {
    auto& t = label(parent, name + "Caption", centre, at, {150, 34}, 22, caption, {190, 190, 200, 255});
    t.alignment = engine::TextAnchor::MiddleLeft;
    auto& value = label(parent, name, centre, {at.x + 150, at.y}, {150, 34}, 26, "+0", gold);
    value.alignment = engine::TextAnchor::MiddleLeft;
    value.bold = true;
    return value;
}

/// The star row with its animation: a star appears every 0.4 s with its sound.
void buildStars(engine::GameObject& groupWin, GameResult& result) {
    // Gathered in a local array that the poses below copy, so they do not depend on this
    // function's stack.
    engine::GameObject* golds[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x = -110, 0 and 110, the middle one 20 pixels higher.
        const Vec2 at{-110.f + 110.f * static_cast<float>(i), i == 1 ? -170.f : -150.f};
        image(groupWin, "Star" + std::to_string(i + 1), centre, at, {96, 96}, starSprite(), {70, 70, 80, 255})
            .raycastTarget = false;
        // Lies exactly over the grey star, so the grey one shows for as long as the gold one has
        // no size.
        auto& fill =
            image(groupWin, "StarGold" + std::to_string(i + 1), centre, at, {96, 96}, starSprite(), gold);
        fill.raycastTarget = false;
        golds[i] = &fill.gameObject();
    }
    // The second and third gold stars are kept because the poses do not hide unearned ones; the
    // first has no pointer, as each of the three states includes it.
    result._secondStarGold = golds[1];
    result._thirdStarGold = golds[2];
    auto& anim = groupWin.addComponent<engine::FrameAnimator>();
    auto& audio = groupWin.addComponent<StarAudio>();
    audio._audio = &groupWin.addComponent<engine::AudioSource>();
    audio.result = &result;
    // The clip library is an optional service: without it the star clips are left unset, and the
    // animation is built all the same.
    if (const auto* clips = groupWin.scene().engine().service<engine::ClipLibrary>()) {
        audio.star1 = clips->find("star1");
        audio.star2 = clips->find("star2");
        audio.star3 = clips->find("star3");
    }
    static constexpr const char* states[] = {"oneStar", "twoStar", "threeStar"};
    for (int n = 1; n <= 3; ++n) {
        // Gives 0.7, 1.1 and 1.5 s for one, two and three stars: 0.4 s for each star and 0.3 s of
        // rest before the closing event.
        engine::FrameAnimator::State state{.duration = 0.4f * static_cast<float>(n) + 0.3f};
        for (int i = 1; i <= n; ++i)
            state.events.push_back({0.4f * static_cast<float>(i), "star" + std::to_string(i)});
        // Comes after the star events and at the very end of the state, so whatever StarAudio's
        // activeClick opens up waits until the last star has landed.
        state.events.push_back({state.duration, "activeClick"});
        // Star i, counted from 0, grows from 0.4 * i to 0.4 * (i + 1) seconds, and its sound event
        // falls at the end of that span. With two stars the second grows from 0.4 to 0.8 s and
        // sounds at 0.8 s. Only the first n stars are resized; the others keep the size they had,
        // 96 as built.
        state.pose = [golds, n](float t) {
            for (int i = 0; i < n; ++i) {
                auto* rect = golds[i]->getComponent<engine::RectTransform>();
                const float k = std::clamp((t - 0.4f * static_cast<float>(i)) / 0.4f, 0.f, 1.f);
                rect->setSize({96 * k, 96 * k});
            }
        };
        // The state names run parallel to the star count, so entry n - 1 shows n stars. The state
        // is moved in and must not be used after this.
        anim.addState(states[n - 1], std::move(state));
    }
    // Registered once for all three states. The names must match those pushed into state.events
    // above; here too the numbering starts at 1.
    for (int i = 1; i <= 3; ++i)
        anim.registerEvent("star" + std::to_string(i), [&audio, i] { audio.playAudio(i); });
    anim.registerEvent("activeClick", [&audio] { audio.activeClick(); });
    result.starAnimator = &anim;
}

// A masked window with a container inside it: GameResult slides the container and the window stays
// put.
void buildLoot(engine::GameObject& panel, GameResult& result) {
    const float height = LootCell::size.y + 10;
    auto& view =
        image(panel, "Loot", centre, {0, 124}, {lootWidth, height}, sprite("panel"), {16, 20, 34, 255});
    // Clips what lies beyond the window; without it a fifth row would be drawn over the right
    // arrow.
    view.gameObject().addComponent<engine::RectMask>();
    auto& rows = node(view.gameObject(), "ScrollParrent", {0, 0.5f}, {0, 0}, {lootWidth, height});
    // The pivot at the left middle makes the container's position that of its left edge, which
    // starts flush with the window's, so its offset is simply the distance slid.
    rows.getComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    result.scrollParrent = &rows;
    // Must equal the spacing used in lootTile, or the rows would stop partly cut off at the
    // window's edge.
    result.slideStep = rowWidth;
    // The same function serves both hooks, because it tells materials from items by the row
    // itself.
    result.child = lootTile;
    result.childItem = lootTile;
    // The arrows stand in the margins beside the rows, inside the panel.
    const float arrowX = panelSize.x / 2 - 8 - arrowSize.x / 2;
    button(panel, "BtnDragLeft", centre, {-arrowX, 124}, arrowSize, "<", {60, 70, 100, 255},
           [&result] { result.dragLeft(); });
    button(panel, "BtnDragRight", centre, {arrowX, 124}, arrowSize, ">", {60, 70, 100, 255},
           [&result] { result.dragRight(); });
}

// `gm` may be null, for a result shown without a battle; the two continue buttons then still
// appear but do nothing. The pointer is captured by value, and the check is made at the moment of
// the press.
void buildDefeat(engine::GameObject& group, GameResult& result, GameManager* gm) {
    label(group, "Title", centre, {0, -190}, {500, 70}, 56, "DEFEAT", {240, 80, 70, 255}).bold = true;
    auto& video = button(group, "BtnWatchVideo", centre, {-130, -100}, {230, 64}, "CONTINUE (AD)",
                         {60, 150, 220, 255}, [gm] {
                             if (gm) gm->watchVideo();
                         });
    // GameResult keeps the buttons' images here, not the Button components.
    result.btnWatchVideo = video.gameObject().getComponent<engine::Image>();
    // Built with an empty caption because it carries two labels of its own: a fixed "CONTINUE" and
    // a price that GameResult can rewrite.
    auto& ruby = button(group, "BtnRuby", centre, {130, -100}, {230, 64}, "", {200, 50, 90, 255}, [gm] {
        if (gm) gm->continueRuby();
    });
    result.btnRuby = ruby.gameObject().getComponent<engine::Image>();
    label(ruby.gameObject(), "Caption", centre, {-30, 0}, {140, 64}, 24, "CONTINUE");
    result.txtButtonRuby = &label(ruby.gameObject(), "Price", centre, {70, 0}, {80, 64}, 26, "-30", gold);
}

void buildUpgrade(engine::GameObject& root, GameResult& result) {
    // Centre of the closed card: -98 - 10 = -108, so its right edge stops 10 pixels outside the
    // screen.
    constexpr float hidden = -upgradeSize.x / 2 - 10;
    auto& group =
        image(root, "GroupUpgrade", {0, 0.5f}, {hidden, 0}, upgradeSize, sprite("panel"), panelColor);
    auto* rect = group.gameObject().getComponent<engine::RectTransform>();
    // 164 by 64 pixels, leaving 16 at either side of the card. With centres at -48 and 48 the two
    // buttons have 32 pixels between them.
    constexpr Vec2 shortcut{upgradeSize.x - 32, 64};
    button(group.gameObject(), "BtnSkillTree", centre, {0, -48}, shortcut, "SKILLS", {90, 140, 220, 255},
           [&result] { result.btnSkillTree(); });
    button(group.gameObject(), "BtnItemUpgrade", centre, {0, 48}, shortcut, "FORGE", {220, 140, 60, 255},
           [&result] { result.btnItemUpgrade(); });
    // Slides in from the left edge and back.
    auto& anim = group.gameObject().addComponent<engine::FrameAnimator>();
    // Makes a pose for one direction. The inner lambda copies the rect and both ends, so it stays
    // valid after this function returns. Opening runs from -108 to 104 and is at -2 after 0.1 s;
    // the clamp holds it at the end if a frame runs past 0.2 s.
    auto slide = [rect](float from, float to) {
        return [rect, from, to](float t) {
            rect->anchoredPosition.x = from + (to - from) * std::clamp(t / 0.2f, 0.f, 1.f);
        };
    };
    anim.addState("openUpgrade", {.duration = 0.2f, .pose = slide(hidden, upgradeOpenX)});
    // The same two ends swapped, so closing starts exactly where opening stopped.
    anim.addState("closeUpgrade", {.duration = 0.2f, .pose = slide(upgradeOpenX, hidden)});
    result.groupUpgrade = &anim;
    result.groupUpgradeObj = &group.gameObject();
    constexpr float upSize = readable::minTouchSize;
    // A child of the root, not of the card, so it stays in place while the card slides and can be
    // pressed in both states.
    button(root, "BtnUpgrade", {0, 0.5f}, {8 + upSize / 2, 170}, {upSize, upSize}, "UP", {220, 140, 60, 255},
           [&result] { result.btnUpgrade(); });
}

// The first result explains the stars: a card over the figures, below the
// stars it is about, tapped on step by step. It stands left of the stars,
// above the Time, Gold and Rubies rows, so it covers none of the takings.
void buildExplanation(engine::GameObject& panel, GameResult& result) {
    // Covers x from -413 to -163 and y from -220 to -70. The first star begins at -158 and the
    // Time row at -57, so moving or enlarging the card by more than a few pixels makes it overlap
    // one of them.
    auto& box = image(panel, "PanelTutorial", centre, {-288, -145}, {250, 150}, sprite("panel"),
                      {250, 245, 225, 250});
    // The card itself is the button; each tap calls showTutorial, which keeps track of the step,
    // as no step number is passed.
    box.gameObject().addComponent<engine::Button>().whenClicked([&result] { result.showTutorial(); });
    result.txtTutorial = &label(box.gameObject(), "Text", centre, {0, 0}, {234, 138}, readable::minFontSize,
                                "", {40, 30, 20, 255});
    box.gameObject().setActive(false);
    result.panelTutorial = &box.gameObject();
}

/// The gift button of a victory and the gift popup it opens: the battle's
/// gold and rubies once more for a video, with its reload counter.
void buildGift(engine::GameObject& root, engine::GameObject& win, GameResult& result,
               const ResultContext& context) {
    // Belongs to the victory group and so disappears with it on defeat, while the popup it opens
    // hangs under the root and covers the whole result.
    auto& open = button(win, "BtnGift", centre, {330, -250}, {110, 64}, "GIFT", {220, 80, 160, 255},
                        [&result] { result.btnGift(); });
    result.img_btnGift = open.image();

    // A dimming sheet of the full logical canvas, 1280 by 720. It holds both the panel and the
    // SpecialGift component, so switching it shows or hides the entire gift popup.
    auto& group = image(root, "GiftGroup", centre, {0, 0}, {1280, 720}, sprite("rect"), {0, 0, 0, 150});
    auto& holder = group.gameObject();
    auto& panel =
        image(holder, "Panel", centre, {0, 0}, {560, 400}, sprite("panel"), {40, 34, 70, 255}).gameObject();
    label(panel, "Title", centre, {0, -160}, {500, 50}, 36, "SPECIAL GIFT", gold).bold = true;
    label(panel, "Caption", centre, {0, -110}, {500, 36}, 22, "Watch a video to get your battle's loot again",
          {200, 206, 226, 255});
    // Needs the GameResult to exist already, since it is constructed with it, along with the gift
    // data and the services from the context. The labels are attached to it one by one below.
    auto& gift = holder.addComponent<SpecialGift>(result, context.gifts, context.services);
    label(panel, "GoldCaption", centre, {-120, -50}, {200, 34}, 22, "Gold", {190, 190, 200, 255});
    gift.txtGold = &label(panel, "Gold", centre, {-120, -10}, {200, 50}, 40, "0", gold);
    label(panel, "RubyCaption", centre, {120, -50}, {200, 34}, 22, "Rubies", {190, 190, 200, 255});
    gift.txtRuby = &label(panel, "Ruby", centre, {120, -10}, {200, 50}, 40, "0", {240, 90, 130, 255});
    auto& reload = button(panel, "BtnReload", centre, {-130, 60}, {220, 64}, "", {90, 100, 130, 255},
                          [&gift] { gift.btnReload(); });
    // The button's own caption is empty so that the fixed word and the changing counter can be
    // separate labels; GameResult's ruby button is built the same way.
    label(reload.gameObject(), "Caption", centre, {-30, 0}, {140, 64}, 24, "RELOAD");
    gift.txtReload = &label(reload.gameObject(), "Count", centre, {70, 0}, {70, 64}, 24, "2/2", gold);
    button(panel, "BtnWatchVideo", centre, {130, 60}, {220, 64}, "WATCH VIDEO", {60, 150, 220, 255},
           [&gift] { gift.btnWatchVideo(); });
    // A row's height below the two offers, so a fingertip on one presses no other.
    button(panel, "BtnClose", centre, {0, 60 + readable::minTouchSize + 6}, {180, 60}, "CLOSE",
           {192, 80, 77, 255}, [&holder] { holder.setActive(false); });

    // A sibling of the gift popup, added after it: it is drawn above the popup and stays open when
    // the popup is closed.
    auto& notice =
        image(root, "GiftNotice", centre, {0, 0}, {520, 200}, sprite("panel"), {250, 245, 225, 250});
    gift.noticeText =
        &label(notice.gameObject(), "Text", centre, {0, -30}, {480, 80}, 28, "", {40, 30, 20, 255});
    // Named so that the button's lambda can capture the object; OK switches off the notice and
    // leaves the gift popup as it was.
    auto& noticeObject = notice.gameObject();
    button(noticeObject, "Ok", centre, {0, 55}, {140, 54}, "OK", {60, 170, 90, 255},
           [&noticeObject] { noticeObject.setActive(false); });
    gift.notice = &noticeObject;
    noticeObject.setActive(false);
    result.giftGroup = &holder;
    // The popup starts closed. GameResult holds the object it has to activate to open it.
    holder.setActive(false);
}

}  // namespace

// GameResult has to be created first, because the helpers below store their widgets in it and
// capture it in their callbacks.
GameResult& buildResultPopup(engine::GameObject& parent, const ResultContext& context, GameManager* gm) {
    // The result component stays active (its showing routine runs while the
    // popup below it is still hidden).
    auto& holder = parent.createChild("Result");
    holder.addComponent<engine::RectTransform>().stretch();
    auto& result = holder.addComponent<GameResult>(context);
    // The part that is shown and hidden. Switching this object leaves the holder, and with it the
    // GameResult, running.
    auto& root = holder.createChild("PopupResult");
    root.addComponent<engine::RectTransform>().stretch();
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.setSorting(0, 25);  // under the battle's notices (too few rubies)
    root.addComponent<engine::Image>().color = {0, 0, 0, 170};
    result.popup = &root;
    result._gameManager = gm;
    auto& panel = image(root, "Panel", centre, {0, 20}, panelSize, sprite("panel"), panelColor).gameObject();

    // The victory and defeat groups have the panel's size and centre, so positions inside them can
    // be read as panel positions and compared with the shared rows below.
    auto& win = node(panel, "GroupWin", centre, {0, 0}, panelSize);
    label(win, "Title", centre, {0, -250}, {500, 60}, 50, "VICTORY", gold).bold = true;
    buildStars(win, result);
    result.groupWin = &win;
    auto& lose = node(panel, "GroupLose", centre, {0, 0}, panelSize);
    buildDefeat(lose, result, gm);
    result.groupLose = &lose;

    result.txtTime = &statRow(panel, "Time", "Time", {-270, -40});
    result.txtRecord = &statRow(panel, "Record", "Record", {90, -40});
    result.txtGold = &statRow(panel, "Gold", "Gold", {-270, 0});
    result.txtRuby = &statRow(panel, "Ruby", "Rubies", {90, 0});
    result.txtExp = &statRow(panel, "Exp", "Experience", {-270, 40});
    result.txtBonus = &statRow(panel, "Bonus", "Star bonus", {90, 40});
    buildLoot(panel, result);

    label(panel, "LevelCaption", centre, {-300, 200}, {120, 30}, readable::minFontSize, "Level",
          {190, 190, 200, 255});
    result.txtLevel = &label(panel, "Level", centre, {-230, 200}, {60, 30}, 26, "1", gold);
    result.levelSlider = &bar(panel, "LevelSlider", centre, {40, 200}, {440, 20}, {70, 150, 250, 255});

    // Shared by both outcomes, so it sits on the panel; its place left of the centre leaves the
    // right half free for NEXT or RATE US.
    button(panel, "BtnHome", {0.5f, 1}, {-150, -40}, {200, 60}, "HOME", {90, 100, 130, 255},
           [&result] { result.btnLoadSceneHome(); });
    // NEXT and RATE US take the same place in the victory group, so no more than one of them
    // should be active at a time. RATE US starts hidden.
    result.btnNextWin =
        &button(win, "BtnNext", {0.5f, 1}, {150, -40}, {200, 60}, "NEXT", {60, 170, 90, 255}, [&result] {
             result.btnNext();
         }).gameObject();
    result.btnRateWin =
        &button(win, "BtnRate", {0.5f, 1}, {150, -40}, {200, 60}, "RATE US", {220, 170, 50, 255}, [&result] {
             result.btnRateUs();
         }).gameObject();
    result.btnRateWin->setActive(false);
    // Comes after the stat rows and the loot, so the card is drawn over them when it opens.
    buildExplanation(panel, result);
    buildUpgrade(root, result);
    buildGift(root, win, result, context);

    // Two separate sources let the button click sound without cutting off the victory or defeat
    // sting.
    result._audio = &root.addComponent<engine::AudioSource>();
    result._audioClick = &root.addComponent<engine::AudioSource>();
    // As with the stars, a missing clip library leaves the clips unset and the popup is still
    // built.
    if (const auto* clips = root.scene().engine().service<engine::ClipLibrary>()) {
        result.audio_victory = clips->find("stingVictory");
        result.audio_defeat = clips->find("stingDefeat");
        result._audioClick->setClip(clips->find("buttonClick"));
    }
    if (gm) {
        // Read once, now: the manager's background audio must be set before this call, and a later
        // replacement would not reach the result.
        result._audioBG = gm->bgAudio;
        gm->gameResult = &result;
    }
    // Switched off last, once everything below it is wired. The holder above stays active.
    root.setActive(false);
    return result;
}

}  // namespace game
