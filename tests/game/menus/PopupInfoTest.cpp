/*
 * Checks the battle's info popup without its real scene: the fixture adds the component to a fresh
 * object and wires up bare groups, input fields and a notice callback by hand. The hero text is
 * compared with values read from the same player and skill data. The other tests press the popup's
 * methods directly and look at the groups, the selection, the store and the time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/PopupInfo.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillSave.h"
#include "tests/game/GameFixture.h"

using game::PopupInfo;

namespace {

class PopupInfoTest : public GameFixture {
  protected:
    // The popup's members are plain pointers that the fixture must fill before a test calls it.
    // The objects belong to the active scene, so nothing is freed here.
    void SetUp() override {
        GameFixture::SetUp();
        auto& scene = *game().engine().scenes().activeScene();
        auto& object = scene.createObject("PopupInfo");
        info_ = &object.addComponent<PopupInfo>();
        info_->parrent = &object.createChild("Panel");
        info_->parrent->setActive(false);
        // Goes through the addresses of the six members, so that each one gets a "Group" child of
        // its own.
        for (auto** group : {&info_->groupHero, &info_->groupEnemies, &info_->groupBgMusic,
                             &info_->groupBossMusic, &info_->groupAllEnemies, &info_->groupLevel})
            *group = &object.createChild("Group");
        info_->txtMap = &object.createChild("Map").addComponent<engine::InputField>();
        info_->txtLevel = &object.createChild("Level").addComponent<engine::InputField>();
        info_->txtNumSkill = &object.createChild("NumSkill").addComponent<engine::InputField>();
        // Collects the notices in a list, so a test can check their text without a popup on
        // screen.
        info_->showNotification = [this](const std::string& text) { notices_.push_back(text); };
    }
    // Sets the level directly and pays nothing. The code must be one the skill data knows, as the
    // result is not checked for null.
    void learn(const std::string& code) { data().skillData->getASkill(code)->level = 1; }

    PopupInfo* info_ = nullptr;
    std::vector<std::string> notices_;
};

TEST_F(PopupInfoTest, HeroTabBreaksTheDamageDown) {
    const auto& player = *data().playerData;
    const auto& skills = *data().skillData;
    const std::string text = PopupInfo::heroInfo();
    const int normal = skills.getDamageAskill("NORMAL-ATK");
    // The line break is part of each search, so "Defense = 1" cannot match "Defense = 12". HP is
    // searched without one, as no break is expected after it.
    for (const std::string& line :
         {"Hero lv: " + std::to_string(player.level + 1),
          "1.Damage Base = " + std::to_string(data().playerDefine->getATK(player.level)),
          "2.Damage Item = " + std::to_string(player.getDamageBonus()),
          "4.Damage Normal Att =" + std::to_string(normal),
          "example normal att = 1+2+3+4 = " + std::to_string(player.atk + normal),
          "Defense = " + std::to_string(player.def), "HP = " + std::to_string(player.hp)})
        EXPECT_NE(text.find(line + (line.rfind("HP", 0) == 0 ? "" : "\n")), std::string::npos) << line << "\n"
                                                                                               << text;
    EXPECT_EQ(text.find("5.Damage"), std::string::npos) << "no third skill learned";
}

// The two skills share one line: once SOLRAY has a level too, its name and damage take the place
// of the fast punch.
TEST_F(PopupInfoTest, ThirdSkillLineShowsTheLastLearnedOfThree) {
    learn("FAST-PUNCH");
    EXPECT_NE(PopupInfo::heroInfo().find("5.Damage fast punch = "), std::string::npos);
    learn("SOLRAY");
    const std::string text = PopupInfo::heroInfo();
    EXPECT_NE(text.find("5.Damage solray = " + std::to_string(data().skillData->getDamageAskill("SOLRAY"))),
              std::string::npos);
    EXPECT_EQ(text.find("fast punch"), std::string::npos);
}

TEST_F(PopupInfoTest, TabsShowExactlyOneGroup) {
    info_->btnLevel();
    EXPECT_TRUE(info_->groupLevel->activeSelf());
    for (auto* g : {info_->groupHero, info_->groupEnemies, info_->groupBgMusic, info_->groupBossMusic,
                    info_->groupAllEnemies})
        EXPECT_FALSE(g->activeSelf());
    // The second switch shows that a tab also hides the group opened before it.
    info_->btnHeroTab();
    EXPECT_TRUE(info_->groupHero->activeSelf());
    EXPECT_FALSE(info_->groupLevel->activeSelf());
}

TEST_F(PopupInfoTest, LevelJumpNeedsTwoNumbers) {
    // Starts from a stopped clock, so the 1 checked below must come from btnPlay, which sets it
    // even when the level is refused.
    game().engine().time().setTimeScale(0);
    info_->txtMap->setText("2");
    info_->txtLevel->setText("x7");
    info_->btnPlay();
    EXPECT_EQ(notices_, std::vector<std::string>{"select map la so"});
    EXPECT_EQ(game().engine().time().timeScale(), 1);
    // The map is kept although "x7" is no number: a valid map is stored whether or not the level
    // can be read.
    EXPECT_EQ(game::DataHolder::selection().selectedMap, 2);
}

TEST_F(PopupInfoTest, NumSkillIsStoredOnlyWhenANumber) {
    info_->txtNumSkill->setText("3");
    info_->setNumSkill();
    EXPECT_EQ(store().getInt("numSkillSet"), 3);
    // Text that is no number must leave the stored 3 alone and not replace it with 0.
    info_->txtNumSkill->setText("three");
    info_->setNumSkill();
    EXPECT_EQ(store().getInt("numSkillSet"), 3);
}

TEST_F(PopupInfoTest, ShowAndResume) {
    // Stops the clock as a pause would, so that resume() has something to undo besides hiding the
    // panel.
    game().engine().time().setTimeScale(0);
    info_->onShow();
    EXPECT_TRUE(info_->parrent->activeSelf());
    info_->resume();
    EXPECT_FALSE(info_->parrent->activeSelf());
    EXPECT_EQ(game().engine().time().timeScale(), 1);
}

}  // namespace
