#include "game/menus/skills/SkillTreeQa.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/GameError.h"
#include "game/menus/skills/SkillSlotUI.h"
#include "game/menus/skills/SkillTreeManager.h"
#include "game/skills/SkillSave.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

/// The menu's skill tree, opened as the Skills button would.
SkillTreeManager& openScreen() {
    auto* screen = SkillTreeManager::Instance();
    if (!screen) throw GameError("NO_SKILL_TREE");
    if (!screen->gameObject().activeSelf()) screen->gameObject().setActive(true);
    return *screen;
}

/// What the detail area reads: the level, then the reason when one shows.
std::string detail(const SkillTreeManager& screen) {
    std::string out = screen.levelTxt->text;
    if (screen.lvlReq->gameObject().activeSelf()) out += "\n" + screen.lvlReq->text;
    return out;
}

/// The outcome of a press on an upgrade button or on the warning's
/// confirmation: the new level text, "warning" when the skill-line warning
/// asks first, or the refusal whose panel opened.
std::string upgradeOutcome(SkillTreeManager& screen, const std::function<void()>& press) {
    // A notice left open from before is dismissed first, as its OK would.
    screen.notEnoughtGold->setActive(false);
    screen.notEnoughtRuby->setActive(false);
    press();
    if (screen.notEnoughtGold->activeSelf()) throw GameError("NOT_ENOUGHT_GOLD");
    if (screen.notEnoughtRuby->activeSelf()) throw GameError("NOT_ENOUGHT_RUBY");
    if (screen.waringSkillLine->activeSelf()) return "warning";
    return screen.levelTxt->text;
}

}  // namespace

void registerSkillTreeQa(QaRegistry& qa) {
    qa.add("SkillTreeManager.onClick", "CODE", [](const Args& a) {
        qa::expectArgs(a, 1);
        SkillTreeManager& screen = openScreen();
        SkillSlotUI* node = screen.slot(a[0]);
        if (!node) throw QaUsageError("no skill node " + a[0]);
        node->onClick();
        return detail(screen);
    });
    qa.add("SkillTreeManager.callUpgardeSkill", "TYPE(0 gold, 1 ruby)", [](const Args& a) {
        qa::expectArgs(a, 1);
        const int type = qa::toInt(a[0]);
        if (type != 0 && type != 1) throw QaUsageError("usage: SkillTreeManager.callUpgardeSkill 0|1");
        SkillTreeManager& screen = openScreen();
        if (!(type == 0 ? screen.goldBtn : screen.rubyBtn)->activeSelf()) throw GameError("NOT_PRESSABLE");
        return upgradeOutcome(screen, [&screen, type] { screen.callUpgardeSkill(type); });
    });
    qa.add("SkillTreeManager.upgradeSkill", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        SkillTreeManager& screen = openScreen();
        if (!screen.waringSkillLine->activeSelf()) throw GameError("NOT_PRESSABLE");
        return upgradeOutcome(screen, [&screen] { screen.upgradeSkill(); });
    });
}

}  // namespace game
