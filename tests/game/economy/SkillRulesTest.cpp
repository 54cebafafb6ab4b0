// What learning and upgrading a skill costs and changes, checked against the
// skill catalogue: every level's gold or ruby price (and nothing of the other
// currency), the level reached, the stat a passive skill raises by its listed
// percentage, and the save.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/economy/SkillUpgrade.h"
#include "game/player/PlayerData.h"
#include "game/session/GameSession.h"
#include "game/skills/SkillData.h"
#include "tests/game/DesignerData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::SkillSave;

class SkillRulesTest : public GameFixture {
  protected:
    game::PlayerData& player() { return *data().playerData; }
    static game::SkillUpgrade& skillUp() { return game::GameSession::current().skillUpgrade(); }
    /// The record of `code`, every condition open as the tree and the
    /// player's level would leave it, at `level`.
    SkillSave& openAt(const std::string& code, int level) {
        SkillSave& save = *data().skillData->getASkill(code);
        save.conditions = {1, 1, 1};
        save.level = level;
        return save;
    }
    /// Every skill of the catalogue, passives and actives.
    static std::vector<nlohmann::json> catalogue() {
        const auto skills = designerData("skills/SkillDefine.json");
        std::vector<nlohmann::json> all(skills.at("skillPassives").begin(), skills.at("skillPassives").end());
        all.insert(all.end(), skills.at("skillActives").begin(), skills.at("skillActives").end());
        return all;
    }
    /// The ten prices of a cost string, "200,392,...".
    static std::vector<int> prices(const std::string& costs) {
        std::vector<int> out;
        std::istringstream in(costs);
        for (std::string entry; std::getline(in, entry, ',');) out.push_back(std::stoi(entry));
        return out;
    }
};

TEST_F(SkillRulesTest, EveryLevelOfEverySkillCostsItsListedPrice) {
    for (const auto& skill : catalogue()) {
        const std::string code = skill.at("code");
        const auto gold = prices(skill.at("goldUpgrades"));
        const auto ruby = prices(skill.at("rubyUpgrades"));
        ASSERT_EQ(gold.size(), 10u) << code;
        ASSERT_EQ(ruby.size(), 10u) << code;
        for (int level = 0; level < 10; ++level)
            for (const int type : {0, 1}) {
                SCOPED_TRACE(code + " from " + std::to_string(level) + (type == 0 ? " by gold" : " by ruby"));
                SkillSave& save = openAt(code, level);
                player().gold = type == 0 ? gold[static_cast<size_t>(level)] + 5 : 100000;
                player().ruby = type == 0 ? 100000 : ruby[static_cast<size_t>(level)] + 5;
                skillUp().upgrade(save, type);
                EXPECT_EQ(save.level, level + 1);
                EXPECT_EQ(player().gold, type == 0 ? 5 : 100000);
                EXPECT_EQ(player().ruby, type == 0 ? 100000 : 5);
            }
    }
}

TEST_F(SkillRulesTest, StatSkillsRaiseTheirStatByTheListedPercentageAndAreSaved) {
    struct Case {
        const char* code;
        int game::PlayerData::*stat;
    };
    const Case cases[] = {{"ADD-HP", &game::PlayerData::hp},
                          {"ADD-ATK", &game::PlayerData::atk},
                          {"ADD-DEF", &game::PlayerData::def}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto effect =
            designerEntry("skills/SkillDefine.json", "skillPassives", c.code).at("effectValue");
        const int without = player().*c.stat;
        player().gold = 100000000;
        for (int level = 1; level <= 10; ++level) {
            skillUp().upgrade(openAt(c.code, level - 1), 0);
            EXPECT_EQ(player().*c.stat, without + without * effect.at(level).get<int>() / 100)
                << "level " << level;
        }
        restart();
        EXPECT_EQ(data().skillData->getASkill(c.code)->level, 10);
        EXPECT_EQ(player().*c.stat, without + without * effect.at(10).get<int>() / 100);
    }
}

}  // namespace
