// What a continue after a defeat costs: 30, 60 and 150 rubies for the
// first, second and third continue by ruby, none for want of rubies, no
// fourth; one continue by rewarded video per battle, whatever the rubies did.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/player/PlayerData.h"
#include "game/services/ads/house/HouseAdsProvider.h"

namespace {

using House = game::Services::Ads::HouseAdsProvider;

class ContinueCostTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        addLevel("9-1", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
        gm = &enter(1);
    }
    /// The hero falls and the result offers its continues.
    void lose() {
        gm->hero->HP = 0;
        gm->gameLose();
        game().run(8);  // 2 s of game time at a third of the speed
    }
    /// A continue gives the hero half the hit points it started with.
    bool continued() const { return gm->hero->HP == gm->hero->HpBefore / 2; }
    int& ruby() { return data().playerData->ruby; }

    game::GameManager* gm = nullptr;
};

TEST_F(ContinueCostTest, RubyContinuesCostThirtySixtyAndOneHundredFiftyAndAFourthIsNotSold) {
    ruby() = 29;
    lose();
    gm->continueRuby();
    EXPECT_FALSE(continued()) << "29 rubies do not buy the first continue";
    EXPECT_EQ(ruby(), 29);

    ruby() = 1000;
    int left = 1000;
    for (int price : {30, 60, 150}) {
        if (price != 30) lose();
        gm->continueRuby();
        left -= price;
        EXPECT_TRUE(continued()) << price;
        EXPECT_EQ(ruby(), left) << price;
    }
    lose();
    gm->continueRuby();
    EXPECT_FALSE(continued());
    EXPECT_EQ(ruby(), left);
}

TEST_F(ContinueCostTest, OneVideoContinuePerBattleAndItCostsNoRubies) {
    ruby() = 1000;
    lose();
    gm->continueRuby();
    ASSERT_TRUE(continued());
    for (const bool allowed : {true, false}) {
        lose();
        gm->watchVideo();
        game().run(House::videoSeconds + 1);
        EXPECT_EQ(continued(), allowed) << (allowed ? "the first video" : "a second video");
        EXPECT_EQ(ruby(), 970);
    }
}

}  // namespace
