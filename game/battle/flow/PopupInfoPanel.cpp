/*
 * Builds the info panel under the battle's canvas and wires its widgets to PopupInfo.
 * buildPopupInfo creates the root and the component first, because the tabs, groups and buttons
 * capture a reference to it, then fills in the pointers, clip lists and row makers that PopupInfo
 * works with. Music rows are made once during the build, enemy rows again at each showing. The
 * callbacks hold plain references to the panel and the battle, so both must outlive the widgets
 * that use them.
 */
#include "game/battle/flow/PopupInfoPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/LevelWidgets.h"
#include "game/art/ReadableSizes.h"
#include "game/battle/flow/EnemyInfo.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/PopupInfo.h"
#include "game/sound/MusicTest.h"

namespace game {
namespace {

using namespace LevelWidgets;
using engine::Vec2;

/// The panel's small print: its tabs, rows and captions.
constexpr float smallFont = readable::minFontSize;
/// Rows holding buttons stand a fingertip apart.
constexpr float buttonRowStep = readable::minTouchSize + 4;

// The groups are laid over each other in the same rectangle and start hidden, so one can be
// visible at a time; buildPopupInfo then turns on the hero group.
engine::GameObject& addGroup(engine::GameObject& panel, const char* name) {
    auto& group = addBox(panel, name, {0.5f, 0.5f}, {0, 40}, {940, 480});
    group.setActive(false);
    return group;
}

engine::InputField& addField(engine::GameObject& parent, const char* name, Vec2 position, const char* hint) {
    auto& face =
        addImage(parent, name, {0.5f, 0.5f}, position, {200, 56}, 0xF0F0F0FF, engine::builtinSprite("panel"));
    // The face image is what receives the touch for the field, so it has to take part in raycasts.
    face.raycastTarget = true;
    auto& field = face.gameObject().addComponent<engine::InputField>();
    field.textComponent =
        &addText(face.gameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {180, 50}, 26, "", 0x202020FF);
    // The hint is a label of its own beside the typed text, so it never becomes part of what
    // text() returns to PopupInfo.
    field.placeholder =
        &addText(face.gameObject(), "Placeholder", {0.5f, 0.5f}, {0, 0}, {180, 50}, 22, hint, 0x808080FF);
    return field;
}

engine::Slider& addSlider(engine::GameObject& parent, const char* name, Vec2 position) {
    auto& track = addImage(parent, name, {0.5f, 0.5f}, position, {360, 24}, 0x303848FF);
    track.raycastTarget = true;
    // The fill starts with zero width at the track's left edge and is handed to the slider below
    // as its fillRect.
    auto& fill = addImage(track.gameObject(), "Fill", {0, 0.5f}, {0, 0}, {0, 24}, 0xF2B233FF);
    auto& slider = track.gameObject().addComponent<engine::Slider>();
    slider.fillRect = fill.gameObject().getComponent<engine::RectTransform>();
    return slider;
}

EnemyInfo& makeEnemyRow(engine::GameObject& parent) {
    // The number of rows already present gives the new row its place: the first stands at 24, the
    // third, with index 2, at 24 + 40 * 2 = 104. This relies on the container holding nothing but
    // rows.
    const int index = static_cast<int>(parent.children().size());
    auto& row = addBox(parent, "Row" + std::to_string(index), {0.5f, 0}, {0, 24.f + 40.f * index}, {900, 36});
    auto& info = row.addComponent<EnemyInfo>();
    // Columns are 220 wide and 225 apart, which leaves a gap of 5 between them. They stay empty
    // until EnemyInfo::onShow is called on the row.
    for (int i = 0; i < 4; ++i)
        info.texts[static_cast<size_t>(i)] = &addText(row, "Col" + std::to_string(i), {0, 0.5f},
                                                      {110.f + 225.f * i, 0}, {220, 36}, smallFont, "");
    return info;
}

void buildTabs(engine::GameObject& root, PopupInfo& info) {
    // Below RESUME by a fingertip, so neither presses the other.
    auto& tabs = addBox(root, "Tabs", {0.5f, 0}, {0, 132}, {1000, 56});
    // Each name serves as both object name and caption, and is paired with the PopupInfo method
    // its button calls.
    const std::pair<const char*, void (PopupInfo::*)()> buttons[] = {
        {"Hero", &PopupInfo::btnHeroTab},          {"Enemies", &PopupInfo::btnEnemiesTab},
        {"BgMusic", &PopupInfo::btnBgMusic},       {"BossMusic", &PopupInfo::btnBossMusic},
        {"AllEnemies", &PopupInfo::btnAllEnemies}, {"Level", &PopupInfo::btnLevel}};
    // Six buttons in steps of 168 run from -420 to 420, centred on the strip. At 160 wide they
    // leave gaps of 8 and span 840 + 160 = 1000, the full width of the box.
    float x = -420;
    for (const auto& [name, action] : buttons) {
        // The action is copied into the handler because the table it comes from is gone once this
        // function returns. The init-capture is needed since C++17 does not allow a structured
        // binding to be captured by its bare name.
        addButton(tabs, name, {0.5f, 0.5f}, {x, 0}, {160, 48}, name, 0x3F7FBFFF, smallFont)
            .whenClicked([&info, action = action] { (info.*action)(); });
        x += 168;
    }
}

void buildLevelGroup(engine::GameObject& group, PopupInfo& info) {
    // btnPlay and setNumSkill read their input through these pointers, so a field left unset would
    // count as not a number.
    info.txtMap = &addField(group, "Map", {-220, -150}, "map");
    info.txtLevel = &addField(group, "Level", {0, -150}, "level");
    addButton(group, "Play", {0.5f, 0.5f}, {220, -150}, {180, 56}, "PLAY", 0x3C9D5BFF).whenClicked([&info] {
        info.btnPlay();
    });
    info.txtNumSkill = &addField(group, "NumSkill", {-110, -50}, "num skill");
    addButton(group, "SetNumSkill", {0.5f, 0.5f}, {110, -50}, {180, 56}, "SET", 0x3F7FBFFF)
        .whenClicked([&info] { info.setNumSkill(); });
    addText(group, "MusicLabel", {0.5f, 0.5f}, {-280, 44}, {160, 30}, smallFont, "Music");
    info.musicSlider = &addSlider(group, "Music", {40, 44});
    // The value sent by the slider is ignored, as onMusicChange reads it from musicSlider; that
    // pointer therefore has to be set first.
    info.listen(info.musicSlider->onValueChanged, [&info](float) { info.onMusicChange(); });
    addText(group, "SoundLabel", {0.5f, 0.5f}, {-280, 144}, {160, 30}, smallFont, "Sound");
    info.soundSlider = &addSlider(group, "Sound", {40, 144});
    info.listen(info.soundSlider->onValueChanged, [&info](float) { info.onSoundChange(); });
}

void addMusicRow(engine::GameObject& parent, const std::string& name, const engine::ClipPtr& clip, bool boss,
                 PopupInfo& info, GameManager& battle) {
    // Row i stands at 64 + i * buttonRowStep, with i taken from the children already in the
    // container.
    const int index = static_cast<int>(parent.children().size());
    auto& row = addBox(parent, "Clip" + std::to_string(index), {0.5f, 0}, {0, 64.f + buttonRowStep * index},
                       {900, 52});
    auto& test = row.addComponent<MusicTest>();
    test.nameLabel = &addText(row, "Name", {0, 0.5f}, {200, 0}, {380, 48}, 22, name);
    // The source is taken as it is now, so the battle's bgAudio must be set before the panel is
    // built. The boss clip is passed by address instead, so the row works on the battle's own
    // field and not on a copy.
    test.bgAudioSource = battle.bgAudio;
    test.audioBossComing = &battle._audioBossComing;
    test.onShow(name, info.audioSource, clip, boss);
    // Both handlers refer to the MusicTest on this same row, which is the parent of the buttons.
    addButton(row, "Listen", {1, 0.5f}, {-300, 0}, {160, 48}, "LISTEN", 0x3F7FBFFF, smallFont)
        .whenClicked([&test] { test.listen(); });
    addButton(row, "Use", {1, 0.5f}, {-110, 0}, {160, 48}, "USE", 0x3C9D5BFF, smallFont).whenClicked([&test] {
        test.setup();
    });
}

}  // namespace

PopupInfo& buildPopupInfo(engine::GameObject& canvas, GameManager& battle) {
    auto& root = canvas.createChild("PopupInfo");
    auto& sorting = root.addComponent<engine::Canvas>();
    // Gives the panel a sorting order of its own, 800, instead of the one it would inherit from
    // the canvas above it.
    sorting.overrideSorting = true;
    sorting.setSorting(0, 800);
    root.addComponent<engine::RectTransform>().stretch();
    root.addComponent<engine::Image>().color = engine::Color::rgba(0x101420F0);
    auto& info = root.addComponent<PopupInfo>();
    info.parrent = &root;
    // Must be set before the music rows are made, because addMusicRow hands this pointer to each
    // row.
    info.audioSource = &root.addComponent<engine::AudioSource>();

    buildTabs(root, info);
    info.groupHero = &addGroup(root, "GroupHero");
    info.heroTxt = &addText(*info.groupHero, "Text", {0.5f, 0.5f}, {0, 0}, {900, 460}, 22, "");
    info.heroTxt->alignment = engine::TextAnchor::UpperLeft;
    info.groupEnemies = &addGroup(root, "GroupEnemies");
    // The rows get a box of their own inside the group, since PopupInfo::listEnemies destroys
    // every child of parrentTf.
    info.parrentTf = &addBox(*info.groupEnemies, "Rows", {0.5f, 0.5f}, {0, 0}, {940, 480});
    info.makeEnemyRow = makeEnemyRow;
    info.groupBgMusic = &addGroup(root, "GroupBgMusic");
    // Here the group itself is the container; it is still empty, so the row numbering starts at 0.
    info.bgMusicContainer = info.groupBgMusic;
    info.groupBossMusic = &addGroup(root, "GroupBossMusic");
    info.bossMusicContainer = info.groupBossMusic;
    info.groupAllEnemies = &addGroup(root, "GroupAllEnemies");
    // This label is given to the battle, and PopupInfo only shows or hides the group around it.
    battle.allEnemiesText =
        &addText(*info.groupAllEnemies, "Text", {0.5f, 0.5f}, {0, 0}, {900, 460}, smallFont, "");
    info.groupLevel = &addGroup(root, "GroupLevel");
    buildLevelGroup(*info.groupLevel, info);
    // The hero tab is the one seen at the first opening. Later openings keep the last chosen tab,
    // as onShow does not touch the groups.
    info.groupHero->setActive(true);

    // The clip pointers are copied from the battle here, so its clip fields must be filled before
    // the panel is built.
    info.bgMusicClips = {{"Turn 1", battle._audioBgTurn1},
                         {"Turn 2", battle._audioBgTurn2},
                         {"Turn 3", battle._audioBgTurn3},
                         {"Hero dying", battle._audioBgHeroDyingOut}};
    info.bossMusicClips = {{"Boss coming", battle._audioBossComing}};
    // Has to be set before the two init calls below, which return without adding rows while it is
    // empty.
    info.makeMusicRow = [&info, &battle](engine::GameObject& parent, const std::string& name,
                                         const engine::ClipPtr& clip,
                                         bool boss) { addMusicRow(parent, name, clip, boss, info, battle); };
    info.initBgMusic();
    info.initBossMusic();
    addButton(root, "Resume", {1, 0}, {-100, 40}, {160, 56}, "RESUME", 0xC0504DFF).whenClicked([&info] {
        info.resume();
    });
    root.setActive(false);

    // Opening the panel pauses the battle, as the pause popup does.
    addButton(canvas, "DevInfo", {0, 1}, {460, -40}, {100, 56}, "INFO", 0x6A4C93FF, smallFont)
        .whenClicked([&info] {
            // The counterpart is PopupInfo::resume, which sets the scale back to 1. This button
            // hangs on the canvas and not on the panel's root, so it can be pressed while the
            // panel is hidden.
            info.engine().time().setTimeScale(0);
            info.onShow();
        });
    return info;
}

}  // namespace game
