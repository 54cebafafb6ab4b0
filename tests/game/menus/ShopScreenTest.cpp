/*
 * Runs the shop through its buttons, found by their paths in the scene, and checks labels, popups,
 * sounds and what the player ends up with. Offers and player values are altered before the shop is
 * opened, so that the cards are drawn from them. Ruby offers are paid on the spot. Money offers go
 * to a store that is not available here, so deliver() stands in for a completed purchase.
 * Ownership is kept partly in the player's data and partly in the property service, and the tests
 * look at both.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ShopObtain.h"
#include "game/effects/ButtonSpriteChange.h"
#include "game/effects/GoldLettering.h"
#include "game/items/Inventory.h"
#include "game/menus/shell/UIController.h"
#include "game/menus/shop/PackagesController.h"
#include "game/menus/shop/ShopManager.h"
#include "game/menus/shop/StoreCheckout.h"
#include "game/services/property/PropertyManager.h"
#include "game/services/purchase/LocalStoreService.h"
#include "game/session/GameSession.h"
#include "game/shop/ShopDefine.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::ShopManager;
using game::UIController;
using game::Shop::EProductType;
using Key = game::Services::Property::IPropertyService::Key;

const std::string shopRoot = "Canvas/Shop";
const std::string carousel = "Canvas/Shop/Panels/Package";
// The names serve both the tab buttons and their panels, and their order gives the indices passed
// to chosen(): 0 is Package and 4 is NoAds.
const std::string tabs[] = {"Package", "Ruby", "Items", "Stamina", "NoAds"};

class ShopScreenTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        player().name = "Ayla";
    }
    game::Shop::ShopDefine& shop() { return *data().shopDefine; }
    // A failed assertion in here leaves this helper but not the test that called it.
    void openShop() {
        openMenu();
        ASSERT_TRUE(press("Canvas/Menu/Shop"));
        step();
    }
    // Hands over the product with this id as the store would after payment, without a press on a
    // buy button. The step afterwards gives the screens a frame to follow.
    void deliver(const std::string& id) {
        game().engine().service<game::Services::Purchase::LocalStoreService>()->deliver(id);
        step();
    }
    game::Services::Property::IPropertyService& property() {
        return game::PropertyManager::Instance()->PropertyService();
    }
    // Numbers count from zero in the path but from one on screen, so gemPath(3) is the card named
    // Gem pack 4.
    std::string gemPath(size_t i) { return "Canvas/Shop/Panels/Ruby/Gem" + std::to_string(i); }
    std::string staminaPath(size_t i) { return "Canvas/Shop/Panels/Stamina/Stamina" + std::to_string(i); }
    /// Whether tab `i` shows picture 0 (chosen) and its panel alone.
    bool chosen(size_t i) {
        // Looks at the button and panel of one tab. That the other tabs are off is shown by asking
        // for each index in turn.
        const auto& look = *object(shopRoot + "/Tabs/" + tabs[i]).getComponent<game::ButtonSpriteChange>();
        const auto& image = *object(shopRoot + "/Tabs/" + tabs[i]).getComponent<engine::Image>();
        return image.sprite == look.sprites[0] && shown(shopRoot + "/Panels/" + tabs[i]);
    }
    /// The colours the label at `path` draws its letters in, in drawing order
    /// (a glyph under a gradient draws as an upper and a lower band).
    std::vector<engine::Color> letterColours(const std::string& path) {
        engine::RenderFrame frame;
        // Draws into a frame of its own, so what is collected comes from this label alone. For
        // gold lettering, entries 0 and 1 are the upper and lower band of the first letter.
        object(path).getComponent<engine::Text>()->draw(frame);
        std::vector<engine::Color> colours;
        for (auto& item : frame.items()) colours.push_back(item.text.color);
        return colours;
    }
};

TEST_F(ShopScreenTest, EachTabShowsItsPanelAndMarksOnlyItsButton) {
    openShop();
    EXPECT_TRUE(chosen(0));
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(press(shopRoot + "/Tabs/" + tabs[i]));
        // Asks all five tabs after each press, so a tab that stays marked next to the new one is
        // caught.
        for (size_t k = 0; k < 5; ++k) EXPECT_EQ(chosen(k), k == i) << tabs[i] << " pressed, " << tabs[k];
    }
    ASSERT_TRUE(press(shopRoot + "/Close"));
    EXPECT_FALSE(shown(shopRoot));
}

TEST_F(ShopScreenTest, EveryButtonSoundsThroughTheShopsPlayerAtThePlayersVolume) {
    struct Case {
        const char* tab;     // opened before the press
        std::string button;  // pressed
        const char* clip;    // what the press plays
    };
    const Case cases[] = {{"Package", shopRoot + "/Tabs/Ruby", "buttonClick"},
                          {"Package", carousel + "/Next", "buttonClick"},
                          {"Ruby", gemPath(0) + "/Buy", "buttonClick"},
                          {"Stamina", staminaPath(0) + "/Buy", "payRuby"},
                          {"Items", shopRoot + "/Close", "buttonClick"}};
    // Enough for the stamina purchase in both volume rounds. Without the rubies payRuby would not
    // be the sound to expect.
    player().ruby = 10000;
    openShop();
    auto& volumes = game().session().volumes;
    for (const float volume : {0.5f, 0.0f})
        for (const auto& c : cases) {
            volumes.setSound(volume);
            // The last case closes the shop, so the second round has to open it again.
            if (!shown(shopRoot)) {
                ASSERT_TRUE(press("Canvas/Menu/Shop"));
            }
            ASSERT_TRUE(press(shopRoot + "/Tabs/" + c.tab));
            // Cleared after the tab press, whose own click would otherwise be counted with the
            // button's.
            soundRecorder().clearPlays();
            ASSERT_TRUE(press(c.button)) << c.button;
            std::vector<float> heard;
            for (const auto& play : soundRecorder().plays())
                if (play.clip == c.clip && play.oneShot) heard.push_back(play.volume);
            // The shop's player plays at the sound volume itself (the menu's
            // player would take 0.8 of it for a click); muted, nothing.
            EXPECT_EQ(heard, volume > 0 ? std::vector<float>{volume} : std::vector<float>{})
                << c.button << " at volume " << volume;
            step();
            // Buying a gem pack without a store raises the notification. It is closed here, with
            // half a second to go away, before the next case presses a button.
            if (shown("Canvas/Notification/Panel")) {
                ASSERT_TRUE(press("Canvas/Notification/Panel/Ok"));
                step(0.5);
            }
        }
}

TEST_F(ShopScreenTest, PackagesShowTheirPricesAndTheSaleOffOfADiscount) {
    auto& first = shop().packages[0];
    // Prices are shown one cent below the whole number, so 10 appears as 9.99$ and 4 as 3.99$. The
    // sale is (10 - 4) / 10, which is 60%.
    first.realPrice = 10;
    first.realDiscountPrice = 4;
    first.isDiscount = true;
    shop().packages[1].isDiscount = false;
    shop().packages[1].realPrice = 5;
    openShop();
    const std::string card = carousel + "/View/Holder/Package";
    EXPECT_EQ(text(card + "0/Title"), "STARTER PACKAGE");
    EXPECT_EQ(text(card + "0/SaleOff/Text"), "Sale off\n60%");
    EXPECT_EQ(text(card + "0/OldPrice"), "9.99$");
    EXPECT_EQ(text(card + "0/Buy/Price"), "3.99$");
    EXPECT_EQ(text(card + "1/Title"), "MATERIAL PACKAGE");
    EXPECT_FALSE(object(card + "1/SaleOff").activeSelf());
    EXPECT_FALSE(object(card + "1/OldPrice").activeSelf());
    EXPECT_EQ(text(card + "1/Buy/Price"), "4.99$");
    EXPECT_EQ(text(card + "1/Items/Item0/Tile/Amount"),
              "x" + std::to_string(shop().packages[1].items[0].number));
    // A package of two items shows two tiles.
    ASSERT_EQ(shop().packages[2].items.size(), 2u);
    // The tile behind the last item exists in the card but is switched off.
    EXPECT_TRUE(object(card + "2/Items/Item1").activeSelf());
    EXPECT_FALSE(object(card + "2/Items/Item2").activeSelf());
}

TEST_F(ShopScreenTest, CarouselSlidesFiftyAFrameAndHidesTheButtonAtEachEnd) {
    openShop();
    auto& slides = *object(carousel).getComponent<game::PackagesController>();
    const int last = static_cast<int>(slides.packages.size()) - 1;
    ASSERT_EQ(last, 5);  // the six carousel kinds
    EXPECT_FALSE(shown(carousel + "/Back"));
    EXPECT_TRUE(shown(carousel + "/Next"));
    const float width = slides._itemWidth;
    // Package i is centred at -(i + 0.5) widths: -0.5 for the first package and -1.5 for the
    // second.
    EXPECT_EQ(slides.holder->anchoredPosition.x, -0.5f * width);

    ASSERT_TRUE(press(carousel + "/Next"));
    // The holder has already moved when press() returns, so the step of 50 is measured from here
    // and not from the resting place.
    const float afterPress = slides.holder->anchoredPosition.x;
    EXPECT_LT(afterPress, -0.5f * width);
    step();
    EXPECT_EQ(slides.holder->anchoredPosition.x, afterPress - 50);
    // Long enough for the slide to end. It has to stop exactly on the centre of the second
    // package, even where the way left is not a multiple of 50.
    step(1);
    EXPECT_EQ(slides.holder->anchoredPosition.x, -1.5f * width);
    EXPECT_TRUE(shown(carousel + "/Back"));
    // The second package is already in view, so four more presses lead to index 5.
    for (int i = 1; i < last; ++i) {
        ASSERT_TRUE(press(carousel + "/Next"));
        step(1);
    }
    EXPECT_EQ(slides._currID, last);
    EXPECT_FALSE(shown(carousel + "/Next"));
    EXPECT_TRUE(shown(carousel + "/Back"));
    ASSERT_TRUE(press(carousel + "/Back"));
    step(1);
    EXPECT_EQ(slides._currID, last - 1);
    EXPECT_TRUE(shown(carousel + "/Next"));
}

// Follows one pack through its first purchase. The bonus is a percentage: 100% of 500 adds 500, so
// 1000 rubies arrive, and afterwards the card promises the plain 500.
TEST_F(ShopScreenTest, GemPackBannerAndBonusGoOnceItsPackIsObtained) {
    auto& pack = shop().rubys[3];
    pack.item.number = 500;
    pack.firstTimeBonus = 100;
    openShop();
    ASSERT_TRUE(press(shopRoot + "/Tabs/Ruby"));
    EXPECT_EQ(text(gemPath(3) + "/Name"), "Gem pack 4");
    EXPECT_EQ(text(gemPath(3) + "/Amount"), "500<color=#28FF00FF> +500</color>");
    EXPECT_EQ(text(gemPath(3) + "/Banner/Text"), "First time buy \n<color=#28FF00FF>+100%</color>");
    // Guards the price in the shop data, from which the 19.99$ below follows.
    ASSERT_EQ(pack.realPrice, 20);
    EXPECT_EQ(text(gemPath(3) + "/Buy/Price"), "19.99$");
    const int ruby = player().ruby;
    deliver(pack.code);
    EXPECT_EQ(player().ruby, ruby + 1000);
    EXPECT_EQ(text(gemPath(3) + "/Amount"), "500");
    EXPECT_FALSE(shown(gemPath(3) + "/Banner"));
    // The bonus is used up for each pack separately, so the next pack keeps its banner.
    EXPECT_TRUE(shown(gemPath(4) + "/Banner"));
    // A pack without a first-time bonus never shows the banner.
    ASSERT_EQ(shop().rubys[0].firstTimeBonus, 0);
    EXPECT_FALSE(shown(gemPath(0) + "/Banner"));
}

TEST_F(ShopScreenTest, TitlesAndAmountsAreLetteredInGoldWhileBonusesKeepTheirGreen) {
    shop().rubys[3].firstTimeBonus = 100;
    shop().staminas[1].bonusValue = 20;
    openShop();
    // The gradient's colours are turned into bytes because the drawn letters carry byte colours.
    const engine::Color top = game::GoldLettering::top.toBytes();
    const engine::Color bottom = game::GoldLettering::bottom.toBytes();
    const engine::Color bonusGreen{0x28, 0xFF, 0x00, 0xFF};
    // Each path is paired with the tab that has to be pressed to bring its label into view.
    const std::pair<std::string, std::string> lettered[] = {
        {"Package", shopRoot + "/Title"},        {"Package", carousel + "/View/Holder/Package0/Title"},
        {"Ruby", gemPath(3) + "/Name"},          {"Ruby", gemPath(3) + "/Amount"},
        {"Stamina", staminaPath(1) + "/Amount"}, {"NoAds", "Canvas/Shop/Panels/NoAds/Offer/Title"}};
    for (const auto& [tab, path] : lettered) {
        ASSERT_TRUE(press(shopRoot + "/Tabs/" + tab));
        const auto colours = letterColours(path);
        ASSERT_GE(colours.size(), 2u) << path;
        EXPECT_EQ(colours[0], top) << path;
        EXPECT_EQ(colours[1], bottom) << path;
        if (path.ends_with("Amount")) {
            // The bonus stands at the end of the amount, so the last letter shows that the colour
            // in the markup wins over the gold.
            EXPECT_EQ(colours.back(), bonusGreen) << path;
        }
    }
    ASSERT_TRUE(press(shopRoot + "/Tabs/Ruby"));
    // Prices and banners stay plain white.
    for (const auto& path : {gemPath(3) + "/Buy/Price", gemPath(3) + "/Banner/Text"})
        EXPECT_EQ(letterColours(path)[0], (engine::Color{255, 255, 255, 255})) << path;
}

TEST_F(ShopScreenTest, StaminaShowsItsBonusAndPaysItForItsRubies) {
    auto& offer = shop().staminas[1];
    // 20% of 50 is 10, shown as +10. One purchase gives 60 energy and takes 40 of the 100 rubies.
    offer.item.number = 50;
    offer.bonusValue = 20;
    offer.price = 40;
    player().ruby = 100;
    openShop();
    ASSERT_TRUE(press(shopRoot + "/Tabs/Stamina"));
    EXPECT_EQ(text(staminaPath(1) + "/Amount"), "50<color=#28FF00FF>+10</color>");
    EXPECT_EQ(text(staminaPath(1) + "/Banner/Text"), "Bonus: <color=#28FF00FF>20%</color>");
    EXPECT_EQ(text(staminaPath(1) + "/Buy/Price"), "40");
    const int energy = player().energy;
    ASSERT_TRUE(press(staminaPath(1) + "/Buy"));
    EXPECT_EQ(player().energy, energy + 60);
    EXPECT_EQ(player().ruby, 60);

    // One ruby short of the price of 40, so the purchase is refused with neither energy nor rubies
    // changed.
    player().ruby = 39;
    ASSERT_TRUE(press(staminaPath(1) + "/Buy"));
    EXPECT_TRUE(shown(shopRoot + "/NotEnoughRuby"));
    EXPECT_EQ(player().energy, energy + 60);
    EXPECT_EQ(player().ruby, 39);
}

TEST_F(ShopScreenTest, AMoneyOfferWithoutAStoreSaysSoAndGivesNothing) {
    openShop();
    // The player's whole data is compared afterwards, so a change to any value written there is
    // noticed.
    const auto before = player().toJson();
    const std::string buttons[] = {carousel + "/View/Holder/Package0/Buy", gemPath(0) + "/Buy",
                                   "Canvas/Shop/Panels/Items/Item1/Buy",
                                   "Canvas/Shop/Panels/NoAds/Offer/Buy"};
    // Runs parallel to the buttons above: entry i is the tab that holds button i.
    const std::string tabFor[] = {"Package", "Ruby", "Items", "NoAds"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(press(shopRoot + "/Tabs/" + tabFor[i]));
        ASSERT_TRUE(press(buttons[i])) << buttons[i];
        step();
        EXPECT_TRUE(shown("Canvas/Notification/Panel")) << buttons[i];
        EXPECT_EQ(text("Canvas/Notification/Panel/Content"), game::StoreCheckout::notAvailable);
        ASSERT_TRUE(press("Canvas/Notification/Panel/Ok"));
        step(0.5);
    }
    EXPECT_EQ(player().toJson(), before);
    // The mark of a bought gem pack and the no-ads flag are kept outside the player's data, so the
    // comparison above would miss them.
    EXPECT_FALSE(store().hasKey("boughtGemPackage1"));
    EXPECT_FALSE(property().GetBool(Key::NoAdsBool));
}

TEST_F(ShopScreenTest, AnOfferWithoutRoomInTheInventoryShowsTheOutOfSlotPopup) {
    auto& inventory = *data().inventory;
    // The limit equals the number of items held, so not one more piece of equipment fits.
    inventory.currentOpenSlotMainItem = static_cast<int>(inventory.mainItems.size());
    openShop();
    ASSERT_TRUE(press(carousel + "/View/Holder/Package0/Buy"));  // armour in the starter package
    step();
    EXPECT_TRUE(shown("Canvas/OutOfSlot"));
    // Room is checked before the store is asked, otherwise the notice that the store is not
    // available would be up.
    EXPECT_FALSE(shown("Canvas/Notification/Panel"));
}

TEST_F(ShopScreenTest, ObtainingNoAdsHidesItsTabAndButtonsAndLeavesItsPanel) {
    // An end one hour ahead keeps the starter offer running, so that its menu button is there to
    // disappear later.
    property().Set(Key::EndDiscountStarterPackageWithNoAdsDateTime,
                   game().engine().clock().now().addSeconds(3600));
    openMenu();
    EXPECT_TRUE(shown("Canvas/Menu/StarterPack"));
    // The menu's own button opens the shop directly on the NoAds tab.
    ASSERT_TRUE(press("Canvas/Menu/NoAds"));
    step();
    EXPECT_TRUE(chosen(4));
    deliver("NoAds");
    EXPECT_FALSE(shown(shopRoot + "/Tabs/NoAds"));
    // The panel in view belonged to the tab that has gone, so the shop falls back to the first
    // one.
    EXPECT_TRUE(chosen(0));
    EXPECT_FALSE(shown("Canvas/Menu/NoAds"));
    EXPECT_FALSE(shown("Canvas/Menu/StarterPack"));
    ASSERT_TRUE(press(shopRoot + "/Close"));
    // Opened afresh to show that the tab stays away and was not just hidden for that visit.
    openShop();
    EXPECT_FALSE(shown(shopRoot + "/Tabs/NoAds"));
}

TEST_F(ShopScreenTest, StarterOfferBuysItsPackThroughTheStore) {
    openMenu();
    UIController::Instance()->showStarterPack();
    step();
    const std::string offer = "Canvas/StarterPack/Panel/Offer";
    EXPECT_EQ(text(offer + "/Title"), "STARTER PACKAGE + NO ADS");
    EXPECT_EQ(text(offer + "/SaleOff/Text"), "Sale off\n60%");
    ASSERT_TRUE(press(offer + "/Buy"));
    step();
    EXPECT_EQ(text("Canvas/Notification/Panel/Content"), game::StoreCheckout::notAvailable);
    // The delivery itself closes the offer and grants freedom from ads. The press before it
    // changed nothing but the notice.
    deliver("StarterPackageAndNoAds");
    EXPECT_FALSE(shown("Canvas/StarterPack"));
    EXPECT_TRUE(property().GetBool(Key::NoAdsBool));
}

TEST_F(ShopScreenTest, AStoredStarterEndMoreThanADayAheadIsDropped) {
    // Three days, or 259200 seconds, is beyond the one day allowed. It is stored before the menu
    // opens, because opening it is what drops the date and its key.
    property().Set(Key::EndDiscountStarterPackageWithNoAdsDateTime,
                   game().engine().clock().now().addSeconds(3 * 24 * 3600.0));
    openMenu();
    EXPECT_FALSE(shown("Canvas/Menu/StarterPack"));
    EXPECT_FALSE(property().HasKey(Key::EndDiscountStarterPackageWithNoAdsDateTime));
}

}  // namespace
