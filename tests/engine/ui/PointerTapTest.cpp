// Where a widget shows on the canvas, and a person's taps on it.

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTap.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/VisibleRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Taps take two steps: tapCentre() puts events into input, and no button hears of them until
// route() passes them to ui. The UiFixture base is constructed before the members, so scene exists
// when ui is built on it.
struct PointerTapTest : test::UiFixture, ::testing::Test {
    UiInput ui{scene};
    Input input;

    Button& button(const std::string& name, UiRect r, GameObject& parent) {
        GameObject& o = widget(name, parent, r);
        o.addComponent<Image>();
        return o.addComponent<Button>();
    }
    /// Routes what `input` holds, as the frame's interface pump would.
    void route() {
        for (const auto& e : input.pointerEvents())
            e.kind == Input::PointerEvent::Kind::Down ? ui.pointerDown(e.position) : ui.pointerUp(e.position);
        // Ending the frame empties the events, so the next route() does not replay this tap.
        input.endFrame();
    }
};

TEST_F(PointerTapTest, VisibleRectIsTheLayoutCutByMasksAndTheCanvas) {
    // The mask shows x from 100 to 400 and y from 100 to 300 on the canvas.
    GameObject& view = widget("View", {100, 100, 300, 200});
    view.addComponent<RectMask>();
    struct Case {
        const char* name;
        GameObject* parent;
        UiRect layout;
        UiRect shown;
    };
    // Layouts are relative to the parent, shown rectangles to the canvas. HalfInTheView starts at
    // y = 100 + 150 = 250 and would end at 350; the mask ends at 300, leaving 50. BelowTheView
    // lies wholly past the mask and still yields a rectangle, with height 0.
    const Case cases[] = {
        {"Inside", &canvas, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"PastTheRightEdge", &canvas, {1200, 700, 200, 100}, {1200, 700, 80, 20}},
        {"HalfInTheView", &view, {0, 150, 300, 100}, {100, 250, 300, 50}},
        {"BelowTheView", &view, {0, 400, 300, 100}, {100, 500, 300, 0}},
    };
    for (const Case& c : cases) {
        const auto shown = visibleRect(widget(c.name, *c.parent, c.layout));
        ASSERT_TRUE(shown) << c.name;
        EXPECT_EQ(*shown, c.shown) << c.name;
    }
    EXPECT_FALSE(visibleRect(scene.createObject("World"))) << "no rect transform, no rectangle";
}

TEST_F(PointerTapTest, ATapReachesOnlyWhatIsOnTopAndTheCoverOffersItsButton) {
    Button& play = button("Play", {100, 100, 200, 80}, canvas);
    int plays = 0;
    play.whenClicked([&] { ++plays; });
    ASSERT_TRUE(tapCentre(input, play.gameObject()));
    route();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(coverButton(ui, play.gameObject()), nullptr) << "nothing covers it";

    // A popup over it: the tap lands on the popup, whose OK a person closes first.
    GameObject& popup = widget("Popup", {0, 0, 1280, 720});
    popup.addComponent<Image>();
    // The centre of Play, (200, 140), lies left of the panel, so the tap there meets the popup's
    // own image and neither of the panel's buttons.
    GameObject& panel = widget("Panel", popup, {400, 200, 480, 320});
    Button& disabled = button("Locked", {20, 20, 200, 60}, panel);
    // Locked is added before Ok, so coverButton() has to pass over a button that cannot be pressed
    // to find the one that can.
    disabled.interactable = false;
    Button& ok = button("Ok", {140, 240, 200, 60}, panel);
    int oks = 0;
    ok.whenClicked([&] {
        ++oks;
        popup.setActive(false);
    });
    EXPECT_FALSE(tapReaches(ui, play.gameObject()));
    ASSERT_TRUE(tapCentre(input, play.gameObject()));
    route();
    EXPECT_EQ(plays, 1) << "a covered button is not pressed";
    EXPECT_EQ(coverButton(ui, play.gameObject()), &ok);
    tapCentre(input, ok.gameObject());
    route();
    EXPECT_EQ(oks, 1);
    // The click on Ok hid the popup, so Play is on top again.
    EXPECT_TRUE(tapReaches(ui, play.gameObject()));

    play.gameObject().setActive(false);
    EXPECT_FALSE(tapCentre(input, play.gameObject())) << "a hidden widget cannot be tapped";
    // The route() above left input empty, so this shows that a refused tap adds no events.
    EXPECT_TRUE(input.pointerEvents().empty());
}

}  // namespace
}  // namespace engine
