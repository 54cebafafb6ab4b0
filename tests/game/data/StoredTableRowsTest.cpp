// A stored table (skills, missions, achievements) holds one row for every
// code the designer data names: rows a stored copy lacks come back in their
// first-run state beside the rows it keeps, so no screen meets a code
// without its row.
#include <gtest/gtest.h>

#include "game/data/GameAssets.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"
#include "tests/game/GameFixture.h"

namespace {

class StoredTableRowsTest : public GameFixture {};

}  // namespace

TEST_F(StoredTableRowsTest, AnEmptyStoredTableStartsEveryRowFromTheFirstRun) {
    // All three tables are readable JSON with empty lists, so every row asserted below has to come
    // from the fill done at start-up and not from the stored text.
    store().setString("SkillData", R"({"skillSaves":[]})");
    store().setString("MissionData", R"({"missions":[]})");
    store().setString("AchievementData", R"({"achievements":[]})");
    restart();

    const auto& skills = *data().skillData;
    for (const auto& skill : data().skillDefine->skillActives)
        EXPECT_NE(skills.getASkill(skill.code), nullptr);
    for (const auto& skill : data().skillDefine->skillPassives)
        EXPECT_NE(skills.getASkill(skill.code), nullptr);
    // The two codes start at different levels, 1 and 0, so a fill that gave each missing row a
    // zero level would fail here. The first-run state depends on the code.
    EXPECT_EQ(skills.getASkill("NORMAL-ATK")->level, 1);
    EXPECT_EQ(skills.getASkill("TORNADO")->level, 0);
    for (const auto& mission : data().missionDefine->missions) {
        auto* record = data().missionData->getMission(mission.code);
        ASSERT_NE(record, nullptr) << mission.code;
        EXPECT_EQ(record->done, 0);
        EXPECT_EQ(record->status, game::MissionData::inProgress);
    }
    for (const auto& achievement : data().achievementDefine->achievements)
        EXPECT_NE(data().achievementData->getAchievementSave(achievement.code), nullptr) << achievement.code;
    // An empty list has to count as a readable table: the test demands that no key with the
    // .corrupt suffix appears beside any of the three.
    for (const char* key : {"SkillData", "MissionData", "AchievementData"})
        EXPECT_FALSE(store().hasKey(std::string(key) + ".corrupt")) << key;
}

TEST_F(StoredTableRowsTest, TheStoredRowsAreKeptAndTheMissingOnesAdded) {
    store().setString("SkillData",
                      R"({"skillSaves":[{"code":"NORMAL-ATK","level":4,"conditions":[1,1,1]}]})");
    store().setString("MissionData", R"({"missions":[{"code":"KILL-MONS","done":3,"status":-1}]})");
    restart();

    EXPECT_EQ(data().skillData->getASkill("NORMAL-ATK")->level, 4);
    // Equality checks both directions: each missing code gets a row, and the stored NORMAL-ATK is
    // not added a second time. With one stored row and N designer skills, N - 1 rows are added.
    EXPECT_EQ(data().skillData->skillSaves.size(),
              data().skillDefine->skillActives.size() + data().skillDefine->skillPassives.size());
    EXPECT_EQ(data().missionData->getMission("KILL-MONS")->done, 3);
    EXPECT_EQ(data().missionData->missions.size(), data().missionDefine->missions.size());
    // The filled book is what the next start reads.
    restart();
    // The second start finds a table that already has all its rows. A fill that appended rows
    // without looking for their codes would make this count grow with each start.
    EXPECT_EQ(data().missionData->missions.size(), data().missionDefine->missions.size());
    EXPECT_EQ(data().missionData->getMission("KILL-MONS")->done, 3);
}
