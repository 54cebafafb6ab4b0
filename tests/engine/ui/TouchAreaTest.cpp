// A small button answers a fingertip around it, never through what covers
// it, and neighbours closer than a fingertip crowd each other.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

struct TouchAreaTest : test::UiFixture, ::testing::Test {
    UiInput ui{scene};
    TouchAreaTest() { ui.minTouchSize = 88; }

    Button& button(const std::string& name, UiRect r, GameObject& parent) {
        GameObject& o = widget(name, parent, r);
        o.addComponent<Image>();
        return o.addComponent<Button>();
    }
    Button& button(const std::string& name, UiRect r) { return button(name, r, canvas); }
    /// The button a press at `p` presses, or nullptr.
    const PointerHandler* pressedAt(Vec2 p) { return ui.pressHandlerAt(p); }
};

TEST_F(TouchAreaTest, ASmallButtonAnswersAroundItUpToTheTouchSize) {
    GameObject& panel = widget("Panel", {0, 0, 1280, 720});
    panel.addComponent<Image>();  // a popup's backdrop takes no press of its own
    Button& close = button("Close", {600, 300, 40, 40}, panel);
    struct Case {
        Vec2 p;
        bool presses;
    };
    // The 40 x 40 button grows to 88 x 88 around its centre (620, 320): 576..664.
    const Case cases[] = {
        {{620, 320}, true}, {{577, 277}, true}, {{663, 363}, true}, {{575, 320}, false}, {{620, 365}, false}};
    for (const Case& c : cases) EXPECT_EQ(pressedAt(c.p) == &close, c.presses) << c.p.x << "," << c.p.y;

    ui.minTouchSize = 0;
    EXPECT_EQ(pressedAt({590, 320}), nullptr) << "without a touch size only the drawn rectangle answers";
}

TEST_F(TouchAreaTest, ADirectHitWinsAndNothingReachesThroughACover) {
    Button& left = button("Left", {100, 100, 60, 60});
    Button& right = button("Right", {170, 100, 60, 60});
    EXPECT_EQ(pressedAt({164, 130}), &left) << "between the two, the nearer centre takes the press";
    EXPECT_EQ(pressedAt({166, 130}), &right);
    EXPECT_EQ(pressedAt({158, 130}), &left) << "a direct hit on a button is never taken by a neighbour";
    // A child is drawn above its parent: of two buttons on one spot, the
    // one drawn above takes the touch area too.
    GameObject& back = button("Back", {100, 300, 60, 60}).gameObject();
    Button& front = button("Front", {0, 0, 60, 60}, back);
    EXPECT_EQ(pressedAt({97, 330}), &front);

    GameObject& dimmer = widget("Dimmer", {0, 0, 1280, 720});
    dimmer.addComponent<Image>();
    EXPECT_EQ(pressedAt({95, 130}), nullptr) << "a cover drawn above hides the touch area";
    EXPECT_EQ(pressedAt({130, 130}), nullptr) << "and the button itself";
}

TEST_F(TouchAreaTest, NeighboursCloserThanAFingertipCrowdEachOther) {
    GameObject& row = widget("Row", {0, 0, 1280, 720});
    button("Near1", {100, 100, 76, 76}, row);
    button("Near2", {182, 100, 76, 76}, row);  // centres 82 apart
    button("Far1", {100, 300, 76, 76}, row);
    button("Far2", {190, 300, 76, 76}, row);     // centres 90 apart
    button("AtTheTop", {600, 0, 120, 56}, row);  // its area reaches above the canvas
    for (const char* name : {"Near1", "Near2", "Far1", "Far2", "AtTheTop"}) {
        const auto reach = touchReach(ui, *row.find(name));
        ASSERT_TRUE(reach) << name;
        EXPECT_EQ(reach->area.h, 88) << name;
        EXPECT_EQ(reach->owned, name[0] != 'N') << name;
    }
}

}  // namespace
}  // namespace engine
