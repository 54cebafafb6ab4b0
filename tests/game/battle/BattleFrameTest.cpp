// What a battle hands the window each frame: a steady picture keeps the same
// items and buffers, frame after frame.

#include <gtest/gtest.h>

#include "BattleFixture.h"

namespace {

class BattleFrameTest : public BattleFixture {
  protected:
    /// The items the frame keeps (drawn and spare) after `frames` collections
    /// of the same, unchanged scene.
    std::size_t keptAfter(int frames) {
        std::size_t kept = 0;
        for (int i = 0; i < frames; ++i) {
            const auto& frame = game().collectFrame();
            kept = frame.items().size() + frame.spareCount();
        }
        return kept;
    }
};

TEST_F(BattleFrameTest, AnUnchangedMenuFrameKeepsItsItems) {
    game().run(1);
    const std::size_t kept = keptAfter(2);
    ASSERT_GT(kept, 10u);
    EXPECT_EQ(keptAfter(50), kept);
}

// Coins, damage numbers and floating texts are on the field: every kind of
// battle drawing is in the frame.
TEST_F(BattleFrameTest, AnUnchangedBattleFrameKeepsItsItems) {
    addLevel("9-1", {"Grunt", "6", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    startTurn(gm);
    game().run(1.5);
    kill(3);
    const std::size_t kept = keptAfter(2);
    EXPECT_EQ(keptAfter(50), kept);
}

TEST_F(BattleFrameTest, AFightingBattleKeepsNoMoreItemsThanItsBiggestFrame) {
    addLevel("9-1", {"Grunt", "6", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    startTurn(gm);
    std::size_t biggest = 0, kept = 0;
    for (int frame = 0; frame < 600; ++frame) {
        game().run(engine::Time::fixedStep);
        if (frame % 60 == 30) kill(1);
        const auto& collected = game().collectFrame();
        biggest = std::max(biggest, collected.items().size());
        kept = collected.items().size() + collected.spareCount();
    }
    EXPECT_EQ(kept, biggest);
}

}  // namespace
