// The services a battle reaches through the game session, each through the
// button or moment a player meets: the level-up bonus after a levelling
// battle, the interstitial when leaving a battle, the store page from the
// result, and a restart that starts every shared value over.

#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "app/BattleCommands.h"
#include "app/PlayLaunch.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "game/battle/GameSave.h"
#include "game/battle/result/GameResult.h"
#include "game/menus/shell/LevelUpPopup.h"
#include "game/player/PlayerData.h"
#include "game/services/ads/house/HouseAdsProvider.h"

namespace {

using HouseAds = game::Services::Ads::HouseAdsProvider;

class ServicesTest : public GameFixture {
  protected:
    game::PlayerData& player() { return *data().playerData; }

    /// Plays 1-1 on Easy with the bot (the tutorial battle done before) and
    /// lets the result's star animation end.
    app::BattleReport winOneOne() {
        store().setInt("theFirstGamePlay", 1);
        player().name = "Ayla";
        app::BattleReport report;
        const auto refusal = app::startLevel(game(), {1, 1, 0});
        EXPECT_FALSE(refusal) << *refusal;
        const auto end = app::fightToResult(game(), app::BattleMode::Bot,
                                            [&report](const app::BattleReport& r) { report = r; });
        EXPECT_FALSE(end) << *end;
        game().run(4);
        return report;
    }
    bool shown(const std::string& path) {
        auto& scenes = game().engine().scenes();
        auto* found = scenes.activeScene()->find(path);
        if (!found) found = scenes.persistentScene().find(path);
        return found && found->activeInHierarchy();
    }
    void press(const std::string& path) {
        auto* found = game().engine().scenes().activeScene()->find(path);
        ASSERT_NE(found, nullptr) << path;
        ASSERT_TRUE(found->getComponent<engine::Button>()->press()) << path;
    }
};

TEST_F(ServicesTest, ALevellingBattlePaysTheLevelUpBonusOnce) {
    player().exp = player().getNextLevelExp() - 1;  // the first kill levels up
    const int levelBefore = player().level;
    const int gold = player().gold, ruby = player().ruby;
    const auto report = winOneOne();
    ASSERT_EQ(report.result, "Victory");
    const int level = player().level;
    ASSERT_GT(level, levelBefore);
    EXPECT_TRUE(shown("Overlay/LevelUp/Group"));
    EXPECT_EQ(player().gold - gold, report.gold + report.starBonus + game::LevelUpPopup::bonusGold(level));
    EXPECT_EQ(player().ruby - ruby, report.rubies + game::LevelUpPopup::bonusRuby(level));

    game::GameResult::Instance()->checklevelUp();  // a second check shows and pays nothing
    EXPECT_EQ(player().gold - gold, report.gold + report.starBonus + game::LevelUpPopup::bonusGold(level));
    EXPECT_EQ(player().ruby - ruby, report.rubies + game::LevelUpPopup::bonusRuby(level));
}

TEST_F(ServicesTest, ABattleWithoutALevelShowsNoLevelUp) {
    player().level = 20;  // 1-1's experience is far from the next level
    player().exp = 0;
    player().reCalStat();
    const auto report = winOneOne();
    ASSERT_EQ(report.result, "Victory");
    EXPECT_FALSE(shown("Overlay/LevelUp/Group"));
}

TEST_F(ServicesTest, LeavingABattleAfterTheFirstNinetySecondsShowsAnInterstitial) {
    auto& ads = *game().engine().service<HouseAds>();
    game().run(100);  // no interstitial in the first 90 s of a run
    winOneOne();
    const int ruby = player().ruby;
    press("Canvas/Result/PopupResult/Panel/BtnHome");
    game().run(1);
    EXPECT_EQ(ads.slot(game::Services::Ads::AdType::Interstitial), HouseAds::Slot::Showing);
    game().run(HouseAds::interstitialCloseAfter + 1);  // nobody at the window: it closes itself
    EXPECT_EQ(player().ruby, ruby + 5);
    EXPECT_TRUE(data().willShow3Ruby);
}

TEST_F(ServicesTest, RateUsOnTheResultOpensTheStorePage) {
    winOneOne();
    ASSERT_TRUE(shown("Canvas/Result/PopupResult/Panel/GroupWin/BtnRate"));  // the menu tutorial is ahead
    press("Canvas/Result/PopupResult/Panel/GroupWin/BtnRate");
    EXPECT_EQ(game().engine().service<engine::Application>()->lastOpenedURL(),
              "market://details?id=app.quelmark.tarrowind");
}

TEST_F(ServicesTest, ARestartStartsEverySharedValueOver) {
    game::GameSave::current().isNextGame = true;
    game::DataHolder::selection().showUpgradeSkill = true;
    restart();
    EXPECT_FALSE(game::GameSave::current().isNextGame);
    EXPECT_FALSE(game::DataHolder::selection().showUpgradeSkill);
}

}  // namespace
