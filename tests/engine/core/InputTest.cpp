/*
 * Feeds key changes and typed text into Input and checks its two views of them: actions and
 * presses for the game, and an ordered list of strokes for text fields. Presses, releases and
 * strokes last until endFrame, while a held key stays held across frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"

namespace engine {
namespace {

// Typed text has an empty key, so it is shown in quotes to tell it from key names: 'ab' against A.
std::vector<std::string> strokes(const Input& input) {
    std::vector<std::string> out;
    for (const auto& e : input.textEdits()) out.push_back(e.key.empty() ? "'" + e.text + "'" : e.key);
    return out;
}

TEST(Input, HeldKeyRepeatsForTextButIsOnePressForTheGame) {
    Input input;
    input.bind("Space", "Jump");
    input.setKey("Backspace", true);
    input.setKey("Space", true);
    EXPECT_EQ(strokes(input), (std::vector<std::string>{"Backspace", "Space"}));
    input.endFrame();
    // Space is already held, so this adds neither a stroke nor a press; only the two Backspace
    // repeats are listed below.
    input.setKey("Space", true);  // a window may send the press again
    input.repeatKey("Backspace");
    input.repeatKey("Backspace");
    input.repeatKey("Delete");  // not held: no stroke
    EXPECT_EQ(strokes(input), (std::vector<std::string>{"Backspace", "Backspace"}));
    EXPECT_FALSE(input.keyPressed("Backspace"));
    EXPECT_FALSE(input.actionPressed("Jump"));
    EXPECT_TRUE(input.actionHeld("Jump"));
    input.endFrame();
    EXPECT_TRUE(input.textEdits().empty());
}

TEST(Input, AnActionIsHeardThroughEveryKeyBoundToItUntilTheTableIsCleared) {
    Input input;
    input.bind("Space", "Attack");
    input.bind("GamepadX", "Attack");
    input.setKey("GamepadX", true);
    EXPECT_TRUE(input.actionPressed("Attack"));
    input.endFrame();
    input.setKey("GamepadX", false);
    EXPECT_TRUE(input.actionReleased("Attack"));
    EXPECT_FALSE(input.actionReleased("Jump"));
    input.endFrame();
    input.clearBindings();
    input.bind("F", "Attack");
    input.setKey("Space", true);
    EXPECT_FALSE(input.actionPressed("Attack")) << "the old key is no longer the action's";
    input.setKey("F", true);
    EXPECT_TRUE(input.actionPressed("Attack"));
}

TEST(Input, TextAndStrokesKeepTheirOrderAndCtrl) {
    Input input;
    input.pushText("ab");
    input.setKey("Backspace", true);
    input.setKey("Left Ctrl", true);
    input.setKey("A", true);
    input.pushText("c");
    EXPECT_EQ(strokes(input), (std::vector<std::string>{"'ab'", "Backspace", "Left Ctrl", "A", "'c'"}));
    // Each stroke keeps the Ctrl state of its own moment: Backspace came before Ctrl went down, A
    // after.
    EXPECT_FALSE(input.textEdits()[1].ctrl);
    EXPECT_TRUE(input.textEdits()[3].ctrl);
}

}  // namespace
}  // namespace engine
