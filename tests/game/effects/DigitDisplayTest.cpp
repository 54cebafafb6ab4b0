/*
 * These tests drive a number display, its digit palettes and a button picture switch on a small
 * scene built from an engine with a fixed clock. A setter on the display splits a value into
 * digits and puts one palette sprite in each image slot, and shown() turns those sprites back into
 * text by finding their place in a palette. The display depends on the palettes reached through
 * ResourceImage::ins, so one test destroys their object and checks that the display ends up
 * cleared. The last test needs no palettes and builds its own scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiShapes.h"
#include "game/effects/ButtonSpriteChange.h"
#include "game/effects/ResourceImage.h"
#include "game/effects/Set_number_show.h"

namespace game {
namespace {

// The members initialise in the order they are declared, and each builds on earlier ones: load()
// uses the engine, the objects need the scene, and the display goes on the number object.
// Reordering them would use a member before it exists.
struct Digits : ::testing::Test {
    engine::Engine engine{std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 1, 1)), 1};
    engine::Scene& scene = load();
    ResourceImage& resources = scene.createObject("Resources").addComponent<ResourceImage>();
    engine::GameObject& number = scene.createObject("Damage");
    Set_number_show& show = number.addComponent<Set_number_show>();

    // Five slots set the widest number that fits, which is why the cases below top out at 99999.
    Digits() {
        for (int i = 0; i < 5; ++i)
            show.Num.push_back(&number.createChild("d").addComponent<engine::Image>());
    }
    engine::Scene& load() {
        engine.scenes().registerScene("T", [](engine::Scene&) {});
        return engine.scenes().loadScene("T");
    }
    /// The digits shown, "-" for a cleared slot.
    std::string shown(const ResourceImage::Digits& palette) const {
        std::string out;
        for (auto* slot : show.Num) {
            // The position of a sprite in the palette is its digit, so the sprite at index 4 reads
            // as '4'. A sprite from another palette is not found and reads as "-", just like an
            // empty or disabled slot.
            auto it = std::find(palette.begin(), palette.end(), slot->sprite);
            bool visible = slot->enabled() && slot->sprite;
            out += visible && it != palette.end() ? char('0' + (it - palette.begin())) : '-';
        }
        return out;
    }
};

TEST_F(Digits, ShowsTheNumberFromTheFirstSlot) {
    EXPECT_EQ(ResourceImage::ins, &resources);
    struct Case {
        int value;
        const char* expect;
    };
    // Values too wide for five slots show as 99999 and negative ones as 0. Running 5 after 10000
    // also proves that slots left over from a longer number are cleared.
    for (auto c : {Case{407, "407--"}, Case{0, "0----"}, Case{123456, "99999"}, Case{99999, "99999"},
                   Case{10000, "10000"}, Case{5, "5----"}, Case{-3, "0----"}}) {
        show.set_num(c.value);
        EXPECT_EQ(shown(resources.numberWhite), c.expect) << c.value;
    }
    // The last case was -3, shown as the single digit 0, hence a length of 1.
    EXPECT_EQ(show.lengt_, 1);
}

TEST_F(Digits, EachSetterUsesItsPalette) {
    struct Case {
        std::function<void(int)> set;
        const ResourceImage::Digits& palette;
    };
    const Case cases[] = {{[this](int v) { show.set_numRed(v); }, resources.numberRed},
                          {[this](int v) { show.set_numGreen(v); }, resources.numberGreen},
                          {[this](int v) { show.set_numGold(v); }, resources.numberGold},
                          {[this](int v) { show.set_numPink(v); }, resources.numberPink}};
    for (auto& c : cases) {
        c.set(38);
        EXPECT_EQ(shown(c.palette), "38---");
        // The same slots read against the white palette give no match, so the setter's sprites are
        // not shared with white.
        EXPECT_EQ(shown(resources.numberWhite), "-----");
    }
}

TEST_F(Digits, FewerSlotsThanDigitsShowsTheLeadingDigits) {
    // With two slots, 4321 loses its tail and shows 43; it is not replaced by nines as a number
    // too wide for five slots is.
    show.Num.resize(2);
    show.set_numGold(4321);
    EXPECT_EQ(shown(resources.numberGold), "43");
}

TEST_F(Digits, PalettesDrawTenDistinctFigures) {
    for (auto* palette : {&resources.numberWhite, &resources.numberRed, &resources.numberGreen,
                          &resources.numberGold, &resources.numberPink}) {
        std::vector<engine::Vertex> one, eight;
        (*palette)[1]->draw(one, {0, 0, 36, 56}, {});
        (*palette)[8]->draw(eight, {0, 0, 36, 56}, {});
        // A figure 8 covers more than twice the area of a 1 in the same box, which tells the
        // drawings apart without fixing their exact shape.
        EXPECT_GT(engine::ui_shapes::area(eight), 2 * engine::ui_shapes::area(one));
    }
    std::vector<engine::Vertex> white, red;
    resources.numberWhite[3]->draw(white, {0, 0, 36, 56}, {});
    resources.numberRed[3]->draw(red, {0, 0, 36, 56}, {});
    // Equal vertex counts show that both palettes draw a 3 with the same amount of geometry, so
    // the colour is what is left to compare.
    ASSERT_EQ(white.size(), red.size());
    EXPECT_NE(white.back().color, red.back().color);
}

TEST_F(Digits, InstancePointerGoesWithItsObject) {
    show.set_num(12);
    // The palette is copied while its component still exists, because shown() needs one to compare
    // with after the object is destroyed.
    const auto white = resources.numberWhite;
    resources.gameObject().destroy();
    EXPECT_EQ(ResourceImage::ins, nullptr);
    show.set_num(12);  // logged, nothing drawn, no crash
    EXPECT_EQ(shown(white), "-----");
}

TEST(ButtonSpriteChange, SwapsThePictureOfTheButtonFoundOnce) {
    engine::Engine engine{std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 1, 1)), 1};
    engine.scenes().registerScene("T", [](engine::Scene&) {});
    engine::Scene& scene = engine.scenes().loadScene("T");
    auto& o = scene.createObject("Sound");
    auto& image = o.addComponent<engine::Image>();
    auto& button = o.addComponent<engine::Button>();
    auto& change = o.addComponent<ButtonSpriteChange>();
    change.sprites = {engine::builtinSprite("circle"), engine::builtinSprite("ring")};
    change.change(1);
    EXPECT_EQ(image.sprite, change.sprites[1]);
    // The first change() found the button on its own object and stored it in this field.
    EXPECT_EQ(change.button, &button);
    change.change(7);  // no such picture: unchanged
    EXPECT_EQ(image.sprite, change.sprites[1]);
    // Kept from the first use: a button set elsewhere is used as it is.
    auto& other = scene.createObject("Other");
    auto& otherImage = other.addComponent<engine::Image>();
    // Replacing the stored button redirects later changes: picture 0 goes to the other image, and
    // the first image keeps picture 1.
    change.button = &other.addComponent<engine::Button>();
    change.change(0);
    EXPECT_EQ(otherImage.sprite, change.sprites[0]);
    EXPECT_EQ(image.sprite, change.sprites[1]);
}

}  // namespace
}  // namespace game
