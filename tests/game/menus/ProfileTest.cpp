/*
 * Checks what the profile page reports about the player and how it sums up the high scores. The
 * summaries read the shared HighScore store, so each test starts from a reset and adds its own
 * records through record(). The last level and the star total walk the records in a fixed order,
 * and the tests place gaps and late entries to show where each walk ends or what it prefers.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/menus/levels/Profile.h"
#include "game/menus/levels/ProfilePage.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"
#include "tests/game/GameFixture.h"

using game::Profile;

namespace {

class ProfileTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::HighScore::getInstance().reset();  // the records of an earlier run's store
    }
    // Each record gets the same time of 50 seconds, as the summaries tested here depend on level,
    // stars and difficulty.
    static void record(const std::string& level, int stars, int difficult) {
        auto& scores = game::HighScore::getInstance();
        scores.getRecord(level, difficult);
        scores.setRecord(level, 50, stars, difficult);
    }
};

TEST_F(ProfileTest, FreshInstallHasOnlyTheSeedRecord) {
    EXPECT_EQ(Profile::getLastedLevel(), "1-1");
    EXPECT_EQ(Profile::getTotalStar(), 0);
}

TEST_F(ProfileTest, LastLevelVisitsDifficultyOutermostAndLevelInnermost) {
    record("1-2", 3, 0);
    record("2-5", 1, 0);
    EXPECT_EQ(Profile::getLastedLevel(), "2-5");
    record("1-1", 2, 1);  // a later difficulty wins over a later map
    EXPECT_EQ(Profile::getLastedLevel(), "1-1");
    record("1-16", 3, 2);  // beyond the scanned levels 1..15
    EXPECT_EQ(Profile::getLastedLevel(), "1-1");
}

TEST_F(ProfileTest, TotalStarsStopAtTheFirstLevelWithoutRecord) {
    record("1-1", 2, 0);
    record("1-2", 3, 0);
    record("1-4", 3, 0);  // after the gap at 1-3: not counted
    // 2 stars from 1-1 and 3 from 1-2. Counting past the gap would give 8.
    EXPECT_EQ(Profile::getTotalStar(), 5);
}

TEST_F(ProfileTest, PageShowsThePlayerAndTheSummaries) {
    // Values and record are in place before the page is built and shown, as nothing refreshes it
    // afterwards.
    auto& player = *data().playerData;
    player.name = "Ayla";
    player.level = 4;
    player.totalKillMons = 321;
    player.bestCombo = 17;
    player.totalLevelPassed = 6;
    record("1-1", 3, 0);

    auto& scene = *game().engine().scenes().activeScene();
    auto& profile = game::buildProfilePage(scene.createObject("Canvas"));
    auto& page = profile.gameObject();
    page.setActive(true);

    EXPECT_EQ(profile.name_txt->text, "Ayla");
    // The stored level counts from zero, so 4 is shown as 5.
    EXPECT_EQ(profile.level_txt->text, "Lvl: 5");
    EXPECT_EQ(profile.firstDate_txt->text, player.firstDate);
    EXPECT_EQ(profile.exp_txt->text, player.getExpString());
    EXPECT_EQ(profile.totalKill_txt->text, "321");
    EXPECT_EQ(profile.bestCombo_txt->text, "17");
    EXPECT_EQ(profile.hightesPassLevel_txt->text, "1-1");
    EXPECT_EQ(profile.totalStar_txt->text, "3");
    EXPECT_EQ(profile.totalLevel_txt->text, "6");
}

}  // namespace

TEST_F(ProfileTest, StoredRecordsOfTheWrongKindOrRangeAreSkippedNotFatal) {
    // Three entries each carry one fault: a time that is text, 99 stars, and a name that is a
    // number. The sound fourth one comes last, so it is reached only if the others are passed
    // over.
    store().setString("highScore",
                      R"({"listHighScore":[{"levelName":"1-1","time":"slow","numStar":1,"difficult":0},)"
                      R"({"levelName":"1-2","time":20,"numStar":99,"difficult":0},)"
                      R"({"levelName":7,"time":20,"numStar":1,"difficult":0},)"
                      R"({"levelName":"1-3","time":40,"numStar":2,"difficult":1}]})");
    auto& scores = game::HighScore::getInstance();
    // Makes the scores drop what they hold and read the stored text just written.
    scores.reset();
    EXPECT_FALSE(scores.getRecord("1-1", 0));
    EXPECT_FALSE(scores.getRecord("1-2", 0));
    ASSERT_TRUE(scores.getRecord("1-3", 1));
    EXPECT_EQ(scores.getRecord("1-3", 1)->numStar, 2);
}
