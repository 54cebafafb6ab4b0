#include <gtest/gtest.h>

#include "game/player/PlayerData.h"
#include "game/tutorial/TutorialData.h"
#include "tests/game/GameFixture.h"

namespace {

using Type = game::TutorialManager::Type;

class TutorialDataTest : public GameFixture {
  protected:
    game::TutorialData& tutorials() { return *data().tutorialData; }
};

TEST_F(TutorialDataTest, FirstRunHasEverySequencePendingInOfferOrder) {
    std::vector<Type> types;
    for (const auto& record : tutorials().tutorials) {
        types.push_back(record.type);
        EXPECT_EQ(record.status, 0);
    }
    EXPECT_EQ(types, (std::vector<Type>{Type::START, Type::SHOP_EVENT, Type::UPGRADE, Type::SKILL,
                                        Type::ACESSORIES, Type::MISSION_VIDGIFT}));
    EXPECT_TRUE(tutorials().hasTutorial(data().playerData->level));
    EXPECT_FALSE(tutorials().doneAllTutorial());
}

TEST_F(TutorialDataTest, TheSkillSequenceOnlyCountsFromLevelTwo) {
    for (Type type : {Type::START, Type::SHOP_EVENT, Type::UPGRADE, Type::ACESSORIES, Type::MISSION_VIDGIFT})
        tutorials().setTutorial(type, 1);
    data().playerData->level = 1;
    EXPECT_FALSE(tutorials().hasTutorial(data().playerData->level));
    EXPECT_FALSE(tutorials().doneAllTutorial());
    data().playerData->level = 2;
    EXPECT_TRUE(tutorials().hasTutorial(data().playerData->level));
    tutorials().setTutorial(Type::SKILL, 1);
    EXPECT_TRUE(tutorials().doneAllTutorial());
    restart();
    EXPECT_TRUE(data().tutorialData->doneAllTutorial());
}

}  // namespace
