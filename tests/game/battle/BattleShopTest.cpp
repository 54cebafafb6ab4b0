// The battle's shop: a continue that costs more rubies than the player
// holds leads to the gem packs, and rubies the store delivers there pay
// the continue once the shop is closed.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTap.h"
#include "engine/ui/Text.h"
#include "game/menus/shell/NotificationPopup.h"
#include "game/menus/shop/ShopManager.h"
#include "game/menus/shop/StoreCheckout.h"
#include "game/player/PlayerData.h"
#include "game/services/purchase/LocalStoreService.h"
#include "game/shop/ShopDefine.h"

namespace {

class BattleShopTest : public BattleFixture {
  protected:
    /// A person's tap at the centre of `widget`, and the frame that routes it.
    void tap(const engine::GameObject& widget) {
        ASSERT_TRUE(engine::tapCentre(*game().engine().service<engine::Input>(), widget));
        game().run(engine::Time::fixedStep);
    }
    engine::GameObject& under(game::GameManager& gm, const std::string& path) {
        auto* found = gm.shop->find(path);
        if (!found) throw std::runtime_error("no object Shop/" + path);
        return *found;
    }
    game::NotificationPopup& popup(game::GameManager& gm) {
        return dynamic_cast<game::NotificationPopup&>(*gm.notice);
    }
    /// A lost battle whose ruby continue the player cannot pay, answered
    /// with the notice's Ok: the shop opens.
    game::GameManager& shopAfterADefeat(int rubies) {
        addLevel("9-5", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
        auto& gm = enter(5);
        data().playerData->ruby = rubies;
        gm.gameLose();
        game().run(8);
        gm.continueRuby();
        tap(popup(gm).okButton->gameObject());
        game().run(0.35);
        return gm;
    }
};

TEST_F(BattleShopTest, TooFewRubiesLeadToTheGemPacksAndBackToTheContinue) {
    auto& gm = shopAfterADefeat(29);
    ASSERT_TRUE(gm.shop->activeInHierarchy());
    EXPECT_EQ(gm.shop->getComponent<game::ShopManager>()->openTab(), game::ShopManager::Ruby);
    EXPECT_TRUE(under(gm, "Panels/Ruby").activeInHierarchy());

    // Over the result, its buy buttons take a tap; this version's store says no.
    tap(under(gm, "Panels/Ruby/Gem0/Buy"));
    ASSERT_TRUE(gm.notice->showing());
    EXPECT_EQ(popup(gm).content->text, game::StoreCheckout::notAvailable);
    EXPECT_EQ(data().playerData->ruby, 29);
    tap(popup(gm).okButton->gameObject());
    game().run(0.35);

    const auto& pack = data().shopDefine->rubys[0];
    game().engine().service<game::Services::Purchase::LocalStoreService>()->deliver(pack.code);
    EXPECT_EQ(data().playerData->ruby, 29 + pack.item.number);
    tap(under(gm, "Close"));
    EXPECT_FALSE(gm.shop->activeInHierarchy());
    gm.continueRuby();
    EXPECT_EQ(gm.countRuby_playAgain, 1);
    EXPECT_EQ(data().playerData->ruby, 29 + pack.item.number - 30);
}

TEST_F(BattleShopTest, ItsButtonsClickAtThePlayersSoundVolumeAndNotWhenMuted) {
    auto& gm = shopAfterADefeat(29);
    ASSERT_TRUE(gm.shop->activeInHierarchy());
    auto& volumes = game().session().volumes;
    for (const float volume : {0.6f, 0.0f}) {
        volumes.setSound(volume);
        soundRecorder().clearPlays();
        tap(under(gm, "Tabs/Stamina"));
        std::vector<float> clicks;
        for (const auto& play : soundRecorder().plays())
            if (play.clip == "buttonClick" && play.oneShot) clicks.push_back(play.volume);
        EXPECT_EQ(clicks, volume > 0 ? std::vector<float>{volume} : std::vector<float>{}) << volume;
    }
}

}  // namespace
