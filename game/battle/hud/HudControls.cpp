#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ReadableSizes.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hud/BattleHud.h"
#include "game/battle/hud/HoldButton.h"
#include "game/battle/hud/HudWidgets.h"
#include "game/battle/tutorial/MoveController.h"
#include "game/data/ButtonTimeCountDown.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"
#include "game/skills/SkillRequirement.h"
#include "game/skills/SkillSave.h"
#include "game/sound/BattleActions.h"
#include "game/sound/ComfortSettings.h"

namespace game {

using engine::Color;
using engine::Vec2;
using namespace hud;

namespace {

// Anchors count from the top-left corner with y running down, so y 1 is the bottom edge and a
// negative y offset moves a control up from it.
constexpr Vec2 bottomLeft{0, 1}, bottomRight{1, 1}, centre{0.5f, 0.5f};

/// A skill button's disc: wide enough for "LOCKED" at the least readable
/// size, and at least a fingertip, so neighbours are spaced by their discs.
constexpr float skillSize = 96;
/// The pause button's square: a whole fingertip.
constexpr float pauseSize = readable::minTouchSize;
/// The key tags' letters and the tag around them.
constexpr float keyFont = readable::minFontSize;
constexpr float keyTagHeight = keyFont + 8;

/// One skill button's place, look and action.
struct SkillSlot {
    const char* name;
    const char* caption;
    /// The skills the button casts, one learned at a time (the third
    /// button casts the learned skill of the third line).
    const char* skills;
    Vec2 position;  // from the bottom-right corner
    Color color;
    float cooldown;  // seconds
    void (GameManager::*action)();
};
constexpr SkillSlot skillSlots[5] = {
    {"BtnTornado", "SPIN", "TORNADO", {-300, -230}, {80, 170, 230, 255}, 8, &GameManager::skillSingle},
    {"BtnFastPunch", "PUNCH", "FAST-PUNCH", {-190, -300}, {240, 140, 40, 255}, 6, &GameManager::skillUpgrade},
    {"BtnSkill3",
     "ORB",
     "FAST-SHOOT SOLRAY NOVAORB",
     {-400, -140},
     {170, 90, 230, 255},
     10,
     &GameManager::skillStarOrb},
    {"BtnDragon", "PET", "SUMMON", {-70, -330}, {60, 190, 110, 255}, 20, &GameManager::callPetSupport},
    {"BtnAura", "AURA", "", {-70, -450}, {250, 210, 60, 255}, 30, &GameManager::aura},
};

/// An object with its own canvas, so the tutorial can draw it above the overlay.
engine::GameObject& liftable(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                             Vec2 size, engine::Canvas*& canvas) {
    auto& object = node(parent, name, anchor, position, size);
    // The canvas goes out through the reference parameter straight into BattleHud, where
    // buildTutorialOverlay later picks it up.
    canvas = &object.addComponent<engine::Canvas>();
    return object;
}

/// The key of the button's action under it, as wide as its name needs.
void keyHint(engine::GameObject& parent, const std::string& key, float size) {
    size = std::max(size, keyTagHeight + 0.62f * keyFont * static_cast<float>(key.size()));
    auto& tag =
        image(parent, "Key", {0.5f, 1}, {0, 4}, {size, keyTagHeight}, sprite("pill"), {10, 10, 16, 220});
    tag.raycastTarget = false;
    label(tag.gameObject(), "Text", centre, {0, 0}, {size, keyTagHeight}, keyFont, key, {230, 230, 230, 255});
}

MoveController& movePad(engine::GameObject& parent, GameManager& gm, bool left) {
    // The pads mirror each other in the 340 wide slot: centred 85 from the middle and 150 wide,
    // they span 10 to 160 on their side, which leaves a gap of 20 between them.
    auto& pad = image(parent, left ? "MoveLeft" : "MoveRight", centre, {left ? -85.f : 85.f, 0}, {150, 150},
                      sprite("circle"), {255, 255, 255, 60});
    label(pad.gameObject(), "Arrow", centre, {left ? -38.f : 38.f, 0}, {60, 60}, 44, left ? "<" : ">",
          {255, 255, 255, 180});
    auto& knob =
        image(pad.gameObject(), "Knob", centre, {0, 0}, {64, 64}, sprite("circle"), {255, 255, 255, 150});
    // A press on the knob has to reach the pad image behind it, because the MoveController sits on
    // the pad's object.
    knob.raycastTarget = false;
    auto& control = pad.gameObject().addComponent<MoveController>();
    control.isButtonLeft = left;
    control._gameManager = &gm;
    control.circleSprite = &knob.gameObject();
    return control;
}

engine::GameObject& holdButton(engine::GameObject& parent, float size, const char* caption,
                               const std::string& key, Color color, void (GameManager::*down)(),
                               void (GameManager::*up)(), GameManager& gm) {
    auto& face = image(parent, "Face", centre, {0, 0}, {size, size}, sprite("circle"), color);
    auto& hold = face.gameObject().addComponent<HoldButton>();
    hold.onDown = [&gm, down] { (gm.*down)(); };
    hold.onUp = [&gm, up] { (gm.*up)(); };
    label(face.gameObject(), "Caption", centre, {0, 0}, {size, size}, size * 0.22f, caption).bold = true;
    keyHint(face.gameObject(), key, 70);
    return face.gameObject();
}

/// The banner a tap on a locked skill button opens (inactive); a tap on it
/// closes it.
engine::Text& lockedNotice(engine::GameObject& parent) {
    auto& panel =
        image(parent, "SkillLocked", {0.5f, 0}, {0, 180}, {1000, 124}, sprite("panel"), {18, 22, 36, 235});
    auto& close = panel.gameObject().addComponent<engine::Button>();
    close.whenClicked([&panel] { panel.gameObject().setActive(false); });
    panel.gameObject().setActive(false);
    return label(panel.gameObject(), "Text", centre, {0, 0}, {960, 108}, readable::minFontSize, "",
                 {235, 235, 240, 255});
}

/// Says in `notice` where the skills `codes` (names separated by spaces)
/// are learned and what the first of them still needs.
void showLockedNotice(engine::Text& notice, const SkillData& skills, const std::string& codes) {
    std::istringstream words(codes);
    std::string code, names, needs;
    while (words >> code) {
        const Skill* skill = skills.catalogue().getSkill(code);
        const SkillSave* save = skills.getASkill(code);
        if (!skill) continue;
        if (!names.empty()) names += " or ";
        names += skill->name;
        if (needs.empty() && save) needs = SkillRequirement::text(*save, *skill);
    }
    notice.text = "Learn " + names + " in the skill tree (Skills, main menu).\n" +
                  (needs.empty() ? "It can be learned now." : needs);
    notice.gameObject().parent()->setActive(true);
}

ButtonTimeCountDown& skillButton(engine::GameObject& slot, const SkillSlot& s, const std::string& key,
                                 GameManager& gm, engine::Text& notice) {
    constexpr Vec2 size{skillSize, skillSize};
    // The locked look stays behind the button: it shows when the battle
    // switches the button off for a skill not learned, keeps the key's
    // name, and a tap on it tells where the skill is learned.
    auto& locked = image(slot, "Locked", centre, {0, 0}, size, sprite("circle"), {70, 70, 78, 200});
    locked.gameObject().addComponent<engine::Button>().whenClicked(
        [&notice, &gm, skills = s.skills] { showLockedNotice(notice, gm.context().skills, skills); });
    label(locked.gameObject(), "Lock", centre, {0, 0}, size, readable::minFontSize, "LOCKED",
          {170, 170, 180, 255});
    keyHint(locked.gameObject(), key, 40);
    auto& face = image(slot, "Button", centre, {0, 0}, size, sprite("circle"), s.color);
    auto& click = face.gameObject().addComponent<engine::Button>();
    click.targetGraphic = &face;
    click.whenClicked([&gm, action = s.action] { (gm.*action)(); });
    // The caption sits above the centre and the cooldown seconds below it,
    // so both read while the skill recharges.
    label(face.gameObject(), "Caption", centre, {0, -16}, {skillSize, 30}, readable::minFontSize, s.caption,
          {20, 20, 30, 255})
        .bold = true;
    auto& overlay =
        image(face.gameObject(), "Cooldown", centre, {0, 0}, size, sprite("circle"), {0, 0, 0, 170});
    overlay.type = engine::Image::Type::Filled;
    overlay.fillMethod = engine::Image::FillMethod::Radial360;
    overlay.fillAmount = 0;
    overlay.raycastTarget = false;
    auto& seconds = label(face.gameObject(), "Seconds", centre, {0, 16}, {skillSize, 30}, 24, "");
    seconds.bold = true;
    keyHint(face.gameObject(), key, 40);
    auto& countdown = face.gameObject().addComponent<ButtonTimeCountDown>();
    countdown.time = s.cooldown;
    countdown.img = &overlay;
    countdown.txt = &seconds;
    return countdown;
}

}  // namespace

void buildControls(engine::GameObject& parent, GameManager& gm, BattleHud& hud) {
    auto& joystick = liftable(parent, "Joystick", bottomLeft, {200, -120}, {340, 160}, hud.joystickCanvas);
    hud.moveLeft = &movePad(joystick, gm, true);
    hud.moveRight = &movePad(joystick, gm, false);

    auto& attack = liftable(parent, "BtnAttack", bottomRight, {-110, -110}, {150, 150}, hud.attackCanvas);
    const ComfortSettings& keys = gm.context().comfort;
    holdButton(attack, 150, "ATTACK", keys.key(BattleActions::attack), {220, 60, 50, 255},
               &GameManager::attackDown, &GameManager::attackUp, gm);
    auto& jump = liftable(parent, "BtnJump", bottomRight, {-270, -75}, {100, 100}, hud.jumpCanvas);
    holdButton(jump, 100, "JUMP", keys.key(BattleActions::jump), {70, 120, 220, 255}, &GameManager::jump,
               &GameManager::jumpUp, gm);

    // The battle swaps a cooldown button's picture when it switches it on;
    // its pictures are drawn as discs here.
    gm.spr_button.fill("circle");
    auto& notice = lockedNotice(parent);
    for (size_t i = 0; i < 5; ++i) {
        auto& slot = liftable(parent, skillSlots[i].name, bottomRight, skillSlots[i].position,
                              {skillSize, skillSize}, hud.skillCanvases[i]);
        auto& countdown = skillButton(slot, skillSlots[i], keys.key(BattleActions::skills[i]), gm, notice);
        // AURA is always offered; the others wait for the battle's intro.
        countdown.isActive = i == 4;
        hud.skillButtons[i] = gm.btnTimeCountDowns[i] = &countdown;
    }

    auto& pause = button(parent, "BtnPause", {1, 0}, {-12 - pauseSize / 2, 12 + pauseSize / 2},
                         {pauseSize, pauseSize}, "II", {18, 22, 36, 220}, [&gm] { gm.openPopupGamePause(); });
    hud.btnPause = &pause;
}

}  // namespace game
