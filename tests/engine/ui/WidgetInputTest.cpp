/*
 * Drives UI widgets with synthetic pointer, wheel, text and key events and checks how they
 * respond. Events enter through one `UiInput` built on the fixture's scene, which picks the widget
 * under the point and remembers the hovered, pressed and focused ones between calls, so the order
 * of calls within a test matters. Derived fixtures add a slider with a knob, a text field, and a
 * field with caret and selection marks. Widgets sit on a root canvas placed at the origin, so a
 * widget at (100, 100) is hit with those same numbers. Caret blinking additionally needs the
 * engine to be stepped.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// `UiFixture` is the first base and `input` is a member, so the scene exists before `UiInput` is
// bound to it.
struct Widgets : test::UiFixture, ::testing::Test {
    UiInput input{scene};

    // Without a `parent` the button goes directly on the root canvas. The `Image` gives it
    // something to draw and to hit; the tests read `targetGraphic` straight from the result,
    // without assigning it themselves.
    Button& button(const std::string& name, UiRect r, GameObject* parent = nullptr) {
        GameObject& o = parent ? widget(name, *parent, r) : widget(name, r);
        o.addComponent<Image>();
        return o.addComponent<Button>();
    }
    void click(Vec2 p) {
        input.pointerDown(p);
        input.pointerUp(p);
    }
};

// The button covers x 100..300 and y 100..180, so (150, 120) is inside and (500, 500) is outside.
// The count stays at 1 through both half-inside gestures, which shows that press and release must
// both land on the button.
TEST_F(Widgets, ButtonClicksOnlyWhenPressAndReleaseAreInside) {
    Button& b = button("Play", {100, 100, 200, 80});
    int clicks = 0;
    b.whenClicked([&] { ++clicks; });
    click({150, 120});
    EXPECT_EQ(clicks, 1);
    input.pointerDown({150, 120});
    input.pointerUp({500, 500});  // dragged off: no click
    input.pointerDown({500, 500});
    input.pointerUp({150, 120});  // pressed elsewhere: no click
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ButtonLooksFollowHoverPressAndInteractable) {
    Button& b = button("Play", {100, 100, 200, 80});
    Graphic& g = *b.targetGraphic;
    EXPECT_EQ(b.state(), Selectable::State::Normal);
    input.pointerMove({150, 120});
    EXPECT_EQ(b.state(), Selectable::State::Highlighted);
    EXPECT_EQ(g.tint, b.colors.highlighted);
    input.pointerDown({150, 120});
    EXPECT_EQ(b.state(), Selectable::State::Pressed);
    EXPECT_EQ(g.tint, b.colors.pressed);
    input.pointerUp({150, 120});
    input.pointerMove({600, 600});
    EXPECT_EQ(b.state(), Selectable::State::Normal);
    // No pointer event follows this change, so `state()` has to reflect `interactable` at once
    // rather than at the next move.
    b.interactable = false;
    EXPECT_EQ(b.state(), Selectable::State::Disabled);
}

// Pointer clicks and direct `press()` calls must obey the same conditions. The two blocked states
// are tried one at a time: first not interactable but active, then interactable but inactive. The
// final count of 1 comes from the last `press()` alone, so none of the four refused attempts
// reached the listener.
TEST_F(Widgets, NonInteractableOrHiddenButtonIgnoresClicks) {
    Button& b = button("Play", {100, 100, 200, 80});
    int clicks = 0;
    b.whenClicked([&] { ++clicks; });
    b.interactable = false;
    click({150, 120});
    EXPECT_FALSE(b.press());
    b.interactable = true;
    b.gameObject().setActive(false);
    click({150, 120});
    EXPECT_FALSE(b.press());
    b.gameObject().setActive(true);
    EXPECT_TRUE(b.press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, RemovedListenerIsNotCalled) {
    Button& b = button("Play", {100, 100, 200, 80});
    int a = 0, c = 0;
    // The connection is kept because it is the handle for removing this one listener; the second
    // listener, added through `whenClicked`, must survive its removal.
    engine::Connection first = b.onClick.add([&] { ++a; });
    b.whenClicked([&] { ++c; });
    first.disconnect();
    click({150, 120});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(c, 1);
}

// A handler that counts what reaches it.
struct CountingHandler : Component, PointerHandler {
    // `takesPress` returns true so that the input keeps this component as the pressed handler and
    // owes it a release. `pointerUp` ignores its arguments, so a release counts whatever flag
    // comes with it.
    int exits = 0, ups = 0;
    bool takesPress() const override { return true; }
    void pointerExit() override { ++exits; }
    void pointerUp(const PointerEvent&, bool) override { ++ups; }
};

// The input keeps the pressed and the hovered handler from one event to the
// next; one gone in between hears no release and no exit (a freed one would
// be a use after free).
TEST_F(Widgets, HandlerGoneBetweenPressAndReleaseHearsNoMore) {
    struct Case {
        const char* name;
        std::function<void(GameObject& panel, CountingHandler&)> change;
        // Releases and exits are compared with this number separately: 1 means one of each, not
        // one in total.
        int heard;  // the releases and the exits it hears; -1: freed
    };
    const Case cases[] = {
        {"kept", [](GameObject&, CountingHandler&) {}, 1},
        {"hidden and shown again",
         [](GameObject& panel, CountingHandler&) {
             // No input event falls between hiding and showing, so the handler is live again when
             // the release arrives and still hears it. A handler is judged by its condition at the
             // next event, not by having been hidden in the meantime.
             panel.setActive(false);
             panel.setActive(true);
         },
         1},
        {"disabled", [](GameObject&, CountingHandler& h) { h.setEnabled(false); }, 0},
        {"deactivated", [](GameObject& panel, CountingHandler&) { panel.setActive(false); }, 0},
        {"parent deactivated", [](GameObject& panel, CountingHandler&) { panel.parent()->setActive(false); },
         0},
        {"destroyed", [](GameObject& panel, CountingHandler&) { panel.destroy(); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own holder, so that "parent deactivated" has a parent to switch off
        // without touching the root canvas. The holder starts at (0, 0), which leaves the panel at
        // x 100..300, y 100..180 on screen.
        GameObject& holder = widget(std::string("Holder ") + c.name, {0, 0, 1280, 720});
        GameObject& panel = widget("Panel", holder, {100, 100, 200, 80});
        panel.addComponent<Image>();
        auto& handler = panel.addComponent<CountingHandler>();
        input.pointerDown({150, 120});
        c.change(panel, handler);
        input.pointerUp({150, 120});
        // The exit can only be caused by leaving the panel, so this move comes after the release
        // and goes to a point outside it.
        input.pointerMove({900, 600});  // off the panel
        // In the destroyed case `handler` refers to a freed component, so its counts must not be
        // read. That case checks just that the release and the move get through without touching
        // it.
        if (c.heard >= 0) {
            EXPECT_EQ(handler.ups, c.heard);
            EXPECT_EQ(handler.exits, c.heard);
        }
        // Removes the whole branch, so that the panel of one case does not lie over the panel of
        // the next at the same place.
        holder.destroy();
    }
}

TEST_F(Widgets, TopmostWidgetTakesThePointerAndBlocksWhatIsBelow) {
    Button& below = button("Below", {100, 100, 200, 80});
    int clicks = 0;
    below.whenClicked([&] { ++clicks; });
    // A later sibling draws on top: a plain panel blocks the button.
    widget("Panel", {0, 0, 1280, 720}).addComponent<Image>();
    click({150, 120});
    EXPECT_EQ(clicks, 0);
    // A canvas with a higher order draws above the panel.
    GameObject& top = scene.createObject("Top");
    // The second argument is the order, 5, which lifts this canvas above the full-screen panel on
    // the root canvas. The panel is still there for the click below, so sorting alone decides who
    // gets it.
    top.addComponent<Canvas>().setSorting(0, 5);
    Button& lifted = button("Lifted", {100, 100, 200, 80}, &top);
    int liftedClicks = 0;
    lifted.whenClicked([&] { ++liftedClicks; });
    click({150, 120});
    EXPECT_EQ(liftedClicks, 1);
    EXPECT_EQ(input.raycast({150, 120}), lifted.targetGraphic);
}

// The view spans y 100..300 and its content is 1000 high, so the content's top may run from 100
// down to 100 - (1000 - 200) = -700. The press lands on the item button inside the content, so the
// drag has to reach the scroll view through a child that also takes presses. A normalized position
// of 1 is the top and 0 the end.
TEST_F(Widgets, ScrollViewDragsAndWheelsWithinLimits) {
    GameObject& view = widget("View", {100, 100, 300, 200});
    view.addComponent<RectMask>();
    view.addComponent<Image>();
    auto& scroll = view.addComponent<ScrollView>();
    scroll.viewport = view.getComponent<RectTransform>();
    GameObject& content = widget("Content", view, {0, 0, 300, 1000});
    scroll.content = content.getComponent<RectTransform>();
    Button& inner = button("Item", {0, 0, 300, 100}, &content);
    int clicks = 0;
    inner.whenClicked([&] { ++clicks; });

    // A function rather than a stored value, because the content's rectangle changes with each
    // scroll.
    auto top = [&] { return scroll.content->rect().y; };
    input.pointerDown({200, 150});
    input.pointerMove({200, 50});  // drag up 100 px
    input.pointerUp({200, 50});
    EXPECT_FLOAT_EQ(top(), 0);
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
    input.wheel({200, 150}, -100);  // far past the end
    EXPECT_FLOAT_EQ(top(), 100 - (1000 - 200));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
    input.wheel({200, 150}, 100);
    EXPECT_FLOAT_EQ(top(), 100);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
}

// The button lies at y 600..700 on screen, while the view ends at 300. The click at (200, 650) is
// inside the button's own rectangle, so only the mask can reject it.
TEST_F(Widgets, ScrollViewClipsItsContent) {
    GameObject& view = widget("View", {100, 100, 300, 200});
    view.addComponent<RectMask>();
    auto& scroll = view.addComponent<ScrollView>();
    GameObject& content = widget("Content", view, {0, 0, 300, 1000});
    scroll.content = content.getComponent<RectTransform>();
    Button& hidden = button("Far", {0, 500, 300, 100}, &content);  // below the viewport
    int clicks = 0;
    hidden.whenClicked([&] { ++clicks; });
    click({200, 650});
    EXPECT_EQ(clicks, 0);
    RenderFrame frame;
    hidden.targetGraphic->draw(frame);
    // The clipped graphic still adds its item to the frame; the mask shows up as the item's clip
    // rectangle, here the view's y 100 and height 200.
    ASSERT_EQ(frame.items().size(), 1u);
    EXPECT_EQ(frame.items()[0].clipY, 100);
    EXPECT_EQ(frame.items()[0].clipH, 200);
}

// Content of 50 in a view of 200 has no distance to scroll, so the request for -80 leaves its top
// at the view's top, 100.
TEST_F(Widgets, SmallContentStaysAtTheTop) {
    GameObject& view = widget("View", {100, 100, 300, 200});
    auto& scroll = view.addComponent<ScrollView>();
    scroll.content = widget("Content", view, {0, 0, 300, 50}).getComponent<RectTransform>();
    scroll.scrollBy({0, -80});
    EXPECT_FLOAT_EQ(scroll.content->rect().y, 100);
}

// With no handle set, the value is the pointer's place along the full track: (150 - 100) / 200 =
// 0.25. The move to x 400 is past the right end at 300 and is held at 1. The release at that same
// point changes nothing, so exactly two values are reported.
TEST_F(Widgets, SliderFollowsTheDrag) {
    GameObject& o = widget("Volume", {100, 100, 200, 20});
    auto& slider = o.addComponent<Slider>();
    slider.fillRect = widget("Fill", o, {0, 0, 0, 0}).getComponent<RectTransform>();
    std::vector<float> seen;
    const Connection seeing = slider.onValueChanged.add([&](float v) { seen.push_back(v); });
    o.addComponent<Image>();
    input.pointerDown({150, 110});
    input.pointerMove({400, 110});
    input.pointerUp({400, 110});
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.f}));
    EXPECT_FLOAT_EQ(slider.fillRect->rect().w, 200);
}

// A track of 200 x 20 at (100, 100) with a knob of 30 x 30 centred on it
// vertically: at value 0 the knob covers x 100..130, y 95..125.
struct KnobSlider : Widgets {
    // `track` must be declared before `slider`, because `make()` runs as the initializer of
    // `slider` and already uses `track`.
    GameObject& track = widget("Volume", {100, 100, 200, 20});
    Slider& slider = make();

    Slider& make() {
        track.addComponent<Image>();
        GameObject& handle = track.createChild("Handle");
        // The anchor's 0.5 puts the knob at the track's mid-height, 110, so its 30 pixels reach 5
        // above and 5 below the 20 pixel track. `widget()` anchors at the top left, so it cannot
        // be used here.
        handle.addComponent<RectTransform>().place({0, 0.5f}, {0, 0}, {30, 30});
        handle.addComponent<Image>();
        GameObject& fill = widget("Fill", track, {0, 0, 0, 0});
        auto& s = track.addComponent<Slider>();
        s.fillRect = fill.getComponent<RectTransform>();
        s.handleRect = handle.getComponent<RectTransform>();
        // Comes after both rectangles are assigned, so that the knob and the fill start out laid
        // out for value 0.
        s.setValueWithoutNotify(0);
        return s;
    }
};

// The knob's left edge travels 200 - 30 = 170 pixels. At 0.5 it stands at 185, its centre is at
// 200, and the fill must end there too.
TEST_F(KnobSlider, KnobStaysInsideTheTrackAndTheFillEndsAtItsCentre) {
    for (float v : {0.f, 0.5f, 1.f}) {
        slider.setValue(v);
        const UiRect knob = slider.handleRect->rect();
        EXPECT_FLOAT_EQ(knob.x, 100 + 170 * v) << v;
        EXPECT_FLOAT_EQ(knob.y, 95) << v;
        EXPECT_FLOAT_EQ(slider.fillRect->rect().right(), knob.center().x) << v;
    }
}

// At value 0 the knob's centre is at 115, and 170 pixels of travel make the full range, so 85
// pixels are 0.5. Gripped at 125, the pointer is 10 right of the centre, and dragging to 210 still
// gives (210 - 10 - 115) / 170 = 0.5. The press at y 97 is above the track but on the knob; y 130
// misses both, so that drag does nothing.
TEST_F(KnobSlider, PressAndDragMoveTheValueFromTheKnobOrTheTrack) {
    struct Case {
        const char* what;
        Vec2 press, dragTo;
        float value;
    };
    const Case cases[] = {
        {"a press on the knob does not move it", {115, 110}, {115, 110}, 0},
        {"the knob dragged by its centre", {115, 110}, {200, 110}, 0.5f},
        {"the knob dragged by its part above the track", {115, 97}, {200, 97}, 0.5f},
        {"the knob dragged by its right edge keeps the grip", {125, 110}, {210, 110}, 0.5f},
        {"a press on the track puts the knob's centre there", {200, 110}, {200, 110}, 0.5f},
        {"dragged past the right end", {115, 110}, {900, 110}, 1},
        {"a press below the knob and the track", {115, 130}, {200, 130}, 0},
    };
    for (const auto& c : cases) {
        // The press points assume the knob is at x 100..130, so the value left by the previous
        // case has to be cleared first.
        slider.setValueWithoutNotify(0);
        input.pointerDown(c.press);
        input.pointerMove(c.dragTo);
        input.pointerUp(c.dragTo);
        EXPECT_NEAR(slider.value(), c.value, 1e-5) << c.what;
    }
}

struct Field : Widgets {
    GameObject& o = widget("Name", {100, 100, 300, 40});
    Text& shown = widget("Text", o, {0, 0, 300, 40}).addComponent<Text>();
    Text& hint = widget("Placeholder", o, {0, 0, 300, 40}).addComponent<Text>();
    std::vector<std::string> ended;
    // Must stay declared before `field`: `make()` runs while `field` is being initialized and
    // assigns this member, which has to be constructed by then. The same holds for `o`, `shown`,
    // `hint` and `ended`.
    Connection endEdits;  // set by make()
    InputField& field = make();

    InputField& make() {
        o.addComponent<Image>();
        auto& f = o.addComponent<InputField>();
        f.textComponent = &shown;
        f.placeholder = &hint;
        f.characterLimit = 5;
        f.setText("");
        endEdits = f.onEndEdit.add([this](const std::string& s) { ended.push_back(s); });
        return f;
    }
};

// The limit of 5 counts characters, not bytes: "Zoë" uses three, so only "<b" of the next input
// fits. Three Backspaces then remove "b", "<" and the two-byte "ë" whole, leaving "Zo". Return
// ends the edit, and the text typed after it is dropped just like the text typed before the first
// click.
TEST_F(Field, TypingNeedsFocusAndRespectsTheLimit) {
    input.textInput("ignored");
    EXPECT_EQ(field.text(), "");
    click({150, 120});
    EXPECT_EQ(input.focused(), &field);
    input.textInput("Zoë");
    EXPECT_FALSE(hint.enabled());
    input.textInput("<b>xyz");
    EXPECT_EQ(field.text(), "Zoë<b");
    EXPECT_EQ(shown.plainText(), "Zoë<b") << "typed markup is shown as typed";
    input.key("Backspace");
    input.key("Backspace");
    input.key("Backspace");
    EXPECT_EQ(field.text(), "Zo");
    input.key("Return");
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo"}));
    input.textInput("more");
    EXPECT_EQ(field.text(), "Zo");
}

// The field covers x 100..400 and y 100..140, so (900, 600) is outside it. Losing focus this way
// reports the edit once, as a key would.
TEST_F(Field, PressElsewhereEndsTheEdit) {
    click({150, 120});
    input.textInput("ab");
    click({900, 600});
    EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(input.focused(), nullptr);
    field.setText("");
    EXPECT_TRUE(hint.enabled());
}

// A field of ten characters that has focus, its caret at the end of
// `start`; each step is typed text or a [Key] stroke ([Ctrl+A] with Ctrl).
struct Edit {
    const char* what;
    const char* start;
    std::vector<std::string> steps;
    const char* text;
    size_t caret;
    const char* selected = "";
};

TEST_F(Field, EditingKeysWorkAtTheCaretAndOnTheSelection) {
    // For the "Zoë!" row: Left puts the caret before "!", Backspace removes "ë", Left steps before
    // "o", and Delete removes it, which leaves "Z!" with the caret at 1. In the row about the
    // limit, the ten selected characters leave as "xyz" arrives, so a full field still accepts it.
    const Edit edits[] = {
        {"Home, then typing inserts at the start", "bcd", {"[Home]", "a"}, "abcd", 1},
        {"End goes back to the end", "abc", {"[Home]", "[End]", "d"}, "abcd", 4},
        {"Left and Right move by one", "ac", {"[Left]", "[Left]", "[Right]", "b"}, "abc", 2},
        {"Backspace removes before the caret", "abc", {"[Left]", "[Backspace]"}, "ac", 1},
        {"Backspace at the start keeps the text", "abc", {"[Home]", "[Backspace]"}, "abc", 0},
        {"Delete removes after the caret", "abc", {"[Home]", "[Delete]"}, "bc", 0},
        {"Delete at the end keeps the text", "abc", {"[Delete]"}, "abc", 3},
        {"Ctrl+A selects everything", "abc", {"[Ctrl+A]"}, "abc", 3, "abc"},
        {"A without Ctrl selects nothing", "abc", {"[A]"}, "abc", 3},
        {"typing replaces the selection", "abc", {"[Ctrl+A]", "Zo"}, "Zo", 2},
        {"Backspace clears the selection", "abc", {"[Ctrl+A]", "[Backspace]"}, "", 0},
        {"Delete clears the selection", "abc", {"[Ctrl+A]", "[Delete]"}, "", 0},
        {"Left leaves a selection at its start", "abc", {"[Ctrl+A]", "[Left]", "x"}, "xabc", 1},
        {"Right leaves a selection at its end", "abc", {"[Home]", "[Ctrl+A]", "[Right]", "x"}, "abcx", 4},
        {"a whole character goes at a time",
         "Zoë!",
         {"[Left]", "[Backspace]", "[Left]", "[Delete]"},
         "Z!",
         1},
        {"the limit counts what replaces the selection", "abcdefghij", {"[Ctrl+A]", "xyz"}, "xyz", 3},
        {"a full field takes nothing more", "abcdefghij", {"[Home]", "x"}, "abcdefghij", 0},
    };
    for (const auto& e : edits) {
        field.characterLimit = 10;
        field.setText(e.start);
        click({150, 120});
        // The click puts the caret near x 150, which in a ten-character text is after the fourth
        // character. End makes the start the same for every row.
        input.key("End");
        for (const auto& step : e.steps) {
            // "[Ctrl+A]" has to be tested before the general key branch, which would strip the
            // brackets and send "Ctrl+A" as a key name. `front()` needs a step that is not empty.
            if (step.front() != '[')
                input.textInput(step);
            else if (step == "[Ctrl+A]")
                input.key("A", true);
            else
                input.key(step.substr(1, step.size() - 2));
        }
        EXPECT_EQ(field.text(), e.text) << e.what;
        EXPECT_EQ(shown.plainText(), e.text) << e.what;
        EXPECT_EQ(field.caretPosition(), e.caret) << e.what;
        EXPECT_EQ(field.selectedText(), e.selected) << e.what;
        // Gives up focus, so that the next row's click starts a new edit.
        input.key("Escape");
    }
}

TEST_F(Field, ClickIntoThePrefilledTextSelectsItSoTypingReplacesIt) {
    // The suggested text has eight characters, more than the fixture's limit of 5.
    field.characterLimit = 10;
    field.setDefaultText("Guest123");
    click({150, 120});
    EXPECT_EQ(field.selectedText(), "Guest123");
    input.textInput("Zo");
    EXPECT_EQ(field.text(), "Zo");
    input.key("Escape");
    click({150, 120});
    EXPECT_EQ(field.selectedText(), "") << "only the untouched suggestion is selected";
    // The same string set through `setText` is ordinary text, not a suggestion, so later clicks
    // must not select it.
    field.setText("Guest123");
    click({150, 120});
    input.key("End");
    click({150, 120});
    EXPECT_EQ(field.selectedText(), "") << "a click inside the field being edited only moves the caret";
}

TEST_F(Field, ClickPutsTheCaretAtTheNearestCharacter) {
    field.setText("abcd");
    // The fallback font: 24 px text, 13.2 px a character, from the left edge.
    for (auto [x, caret] : {std::pair{101.f, 0u}, {120.f, 2u}, {129.f, 2u}, {140.f, 3u}, {290.f, 4u}}) {
        click({x, 120});
        EXPECT_EQ(field.caretPosition(), caret) << x;
    }
}

// The text is not cleared between rounds, so it grows by one "a" each time. Escape comes first
// with "a", which appears in `ended` but not in `submitted`.
TEST_F(Field, ReturnSubmitsAndEscapeOnlyEndsTheEdit) {
    std::vector<std::string> submitted;
    const Connection submits = field.onSubmit.add([&](const std::string& s) { submitted.push_back(s); });
    for (const char* key : {"Escape", "Return", "KeypadEnter"}) {
        click({150, 120});
        input.textInput("a");
        EXPECT_TRUE(input.key(key)) << key;
        EXPECT_EQ(input.focused(), nullptr) << key;
    }
    EXPECT_EQ(submitted, (std::vector<std::string>{"aa", "aaa"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"a", "aa", "aaa"}));
}

// The marks are children of the field's object `o`, which the base `Field` has already built. They
// start inactive and without a size, since the field is expected to show and place them.
struct FieldMarks : Field {
    Image& caret = mark("Caret");
    Image& selection = mark("Selection");

    Image& mark(const std::string& name) {
        auto& image = widget(name, o, {}).addComponent<Image>();
        image.gameObject().setActive(false);
        return image;
    }
    // Separate from construction, so that a test decides when the field gets its marks; both tests
    // call it first.
    void marked() {
        field.caret = &caret;
        field.selectionHighlight = &selection;
    }
    void frames(float seconds) {
        // Counts 60 steps to the second. Adding 0.5 rounds to the nearest whole step, so that 1 /
        // 60.f cannot fall just short of 1 and run no step at all.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) engine.step();
    }
};

// The click lands past the short text, so the caret is at 2, and Left moves it to 1, between "a"
// and "b". An empty span such as `spanRect(1, 1)` gives the place of that gap: 100 + 13.2. Typing
// "x" makes "axb" and moves the caret to 2, hence the later comparison with `spanRect(2, 2)`.
TEST_F(FieldMarks, CaretBlinksWhereTheNextCharacterGoes) {
    marked();
    field.setText("ab");
    EXPECT_FALSE(caret.gameObject().activeSelf()) << "no caret without focus";
    click({150, 120});
    input.key("Left");
    frames(0.1f);
    EXPECT_TRUE(caret.gameObject().activeSelf());
    const UiRect before = shown.spanRect(1, 1);
    EXPECT_FLOAT_EQ(caret.rect().center().x, before.x);
    EXPECT_FLOAT_EQ(caret.rect().h, before.h);
    EXPECT_FLOAT_EQ(before.x, 100 + 13.2f) << "after the first character";
    frames(0.5f);
    EXPECT_FALSE(caret.gameObject().activeSelf()) << "blinked off";
    frames(0.5f);
    EXPECT_TRUE(caret.gameObject().activeSelf()) << "and on again";
    frames(0.3f);
    input.textInput("x");
    frames(1 / 60.f);
    EXPECT_TRUE(caret.gameObject().activeSelf()) << "typing shows it at once";
    EXPECT_FLOAT_EQ(caret.rect().center().x, shown.spanRect(2, 2).x);
    input.key("Escape");
    frames(0.1f);
    EXPECT_FALSE(caret.gameObject().activeSelf());
}

TEST_F(FieldMarks, SelectionCoversTheSelectedTextInsteadOfTheCaret) {
    marked();
    field.setText("abc");
    click({150, 120});
    input.key("A", true);
    frames(0.1f);
    EXPECT_FALSE(caret.gameObject().activeSelf());
    ASSERT_TRUE(selection.gameObject().activeSelf());
    const UiRect all = shown.spanRect(0, 3);
    EXPECT_FLOAT_EQ(selection.rect().x, all.x);
    EXPECT_FLOAT_EQ(selection.rect().w, all.w);
    // No frame is stepped after this key, so the key itself must hide the highlight and bring the
    // caret back.
    input.key("Right");
    EXPECT_FALSE(selection.gameObject().activeSelf());
    EXPECT_TRUE(caret.gameObject().activeSelf());
}

}  // namespace
}  // namespace engine
