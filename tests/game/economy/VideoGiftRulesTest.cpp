// What each rewarded video of the daily video chain pays: the gift the
// designer lists for its step, once.

#include <gtest/gtest.h>

#include <string>

#include "game/economy/GiftClaims.h"
#include "game/event/VideoGiftData.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/session/GameSession.h"
#include "tests/game/DesignerData.h"
#include "tests/game/GameFixture.h"

namespace {

class VideoGiftRulesTest : public GameFixture {
  protected:
    /// How much of a gift's kind the player holds (the kinds of
    /// content/event/VideoGifts.json: 0 gold, 1 rubies, 2 a material,
    /// 3 skip tickets, 4 a key, 5 energy).
    int holding(const nlohmann::json& gift) {
        const auto& player = *data().playerData;
        const std::string code = gift.at("code");
        switch (gift.at("type").get<int>()) {
            case 0:
                return player.gold;
            case 1:
                return player.ruby;
            case 2:
                return data().inventory->getAllResByCode(code);
            case 3:
                return player.skip;
            case 4:
                return data().inventory->getAllAttrByCode(code);
            case 5:
                return player.energy;
        }
        ADD_FAILURE() << "a gift of kind " << gift.at("type") << " has no measure here";
        return 0;
    }
};

TEST_F(VideoGiftRulesTest, EachStepPaysTheGiftListedForIt) {
    const auto gifts = designerData("event/VideoGifts.json").at("gifts");
    auto& claims = game::GameSession::current().giftClaims();
    ASSERT_EQ(gifts.size(), static_cast<size_t>(game::VideoGiftData::stepCount));
    for (int step = 0; step < game::VideoGiftData::stepCount; ++step) {
        const auto& gift = gifts.at(static_cast<size_t>(step));
        SCOPED_TRACE("step " + std::to_string(step) + ": " + gift.dump());
        const int before = holding(gift);
        claims.claimVideoGift(step);
        EXPECT_EQ(holding(gift), before + gift.at("number").get<int>());
    }
    restart();
    EXPECT_FALSE(data().videoGiftData->haveAReward()) << "every step claimed, as saved";
}

}  // namespace
