/*
 * Drives the skill tree through named QA operations and checks that they obey the same rules as
 * the buttons on the screen. The operations build on each other's state: onClick selects a skill,
 * callUpgardeSkill pays for the selected one, and upgradeSkill confirms an open warning. A refused
 * operation yields a reason code, while an argument outside the accepted set throws QaUsageError.
 */
#include <gtest/gtest.h>

#include "game/menus/skills/SkillTreeQa.h"
#include "tests/game/menus/QaCalls.h"
#include "tests/game/menus/SkillTreeFixture.h"

namespace {

class SkillTreeQaTest : public SkillTreeFixture {
  protected:
    void SetUp() override {
        SkillTreeFixture::SetUp();
        game::registerSkillTreeQa(qa_.registry);
    }
    std::string call(const std::string& name, game::QaRegistry::Args args = {}) {
        return qa_.call(name, args);
    }
    std::string refusal(const std::string& name, game::QaRegistry::Args args = {}) {
        return qa_.refusal(name, std::move(args));
    }
    game::test::QaCalls qa_;
};

TEST_F(SkillTreeQaTest, OperationsActAsTheScreensButtons) {
    player().gold = 100000;
    player().level = skill("ADD-GOLD").levelReq;
    openMenu();
    EXPECT_FALSE(shown(root));
    EXPECT_EQ(call("SkillTreeManager.onClick", {"SUMMON"}), "Lv.0/10\nYou must unlock previous skill!");
    EXPECT_TRUE(shown(root));  // opened as the Skills button would
    // With 100000 gold in hand, the refusal comes from the lock on SUMMON and not from its price.
    EXPECT_EQ(refusal("SkillTreeManager.callUpgardeSkill", {"0"}), "NOT_PRESSABLE");

    call("SkillTreeManager.onClick", {"TORNADO"});
    EXPECT_EQ(call("SkillTreeManager.callUpgardeSkill", {"0"}), "Lv.1/10");
    call("SkillTreeManager.onClick", {"ADD-SPEED"});
    call("SkillTreeManager.callUpgardeSkill", {"1"});
    EXPECT_EQ(refusal("SkillTreeManager.upgradeSkill"), "NOT_PRESSABLE");  // no warning open
    call("SkillTreeManager.onClick", {"ADD-EXP"});
    // ADD-EXP belongs to a choice group, so paying answers "warning" and the level rises once
    // upgradeSkill confirms.
    EXPECT_EQ(call("SkillTreeManager.callUpgardeSkill", {"0"}), "warning");
    EXPECT_EQ(call("SkillTreeManager.upgradeSkill"), "Lv.1/10");
    EXPECT_EQ(record("ADD-EXP").level, 1);
    EXPECT_EQ(record("ADD-SPEED").level, 1);

    // ADD-EXP is already at level 1, so no warning comes between and the empty purse is what
    // refuses the payment.
    player().gold = 0;
    call("SkillTreeManager.onClick", {"ADD-EXP"});
    EXPECT_EQ(refusal("SkillTreeManager.callUpgardeSkill", {"0"}), "NOT_ENOUGHT_GOLD");
    EXPECT_EQ(record("ADD-EXP").level, 1);
    EXPECT_THROW(call("SkillTreeManager.onClick", {"FIRE-BALL"}), game::QaUsageError);
    EXPECT_THROW(call("SkillTreeManager.callUpgardeSkill", {"2"}), game::QaUsageError);
}

}  // namespace
