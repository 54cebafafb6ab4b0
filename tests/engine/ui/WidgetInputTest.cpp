#include <gtest/gtest.h>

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

struct Widgets : test::UiFixture, ::testing::Test {
    UiInput input{scene};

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
    b.interactable = false;
    EXPECT_EQ(b.state(), Selectable::State::Disabled);
}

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
    engine::Connection first = b.onClick.add([&] { ++a; });
    b.whenClicked([&] { ++c; });
    first.disconnect();
    click({150, 120});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(c, 1);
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
    top.addComponent<Canvas>().setSorting(0, 5);
    Button& lifted = button("Lifted", {100, 100, 200, 80}, &top);
    int liftedClicks = 0;
    lifted.whenClicked([&] { ++liftedClicks; });
    click({150, 120});
    EXPECT_EQ(liftedClicks, 1);
    EXPECT_EQ(input.raycast({150, 120}), lifted.targetGraphic);
}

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
    ASSERT_EQ(frame.items().size(), 1u);
    EXPECT_EQ(frame.items()[0].clipY, 100);
    EXPECT_EQ(frame.items()[0].clipH, 200);
}

TEST_F(Widgets, SmallContentStaysAtTheTop) {
    GameObject& view = widget("View", {100, 100, 300, 200});
    auto& scroll = view.addComponent<ScrollView>();
    scroll.content = widget("Content", view, {0, 0, 300, 50}).getComponent<RectTransform>();
    scroll.scrollBy({0, -80});
    EXPECT_FLOAT_EQ(scroll.content->rect().y, 100);
}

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

struct Field : Widgets {
    GameObject& o = widget("Name", {100, 100, 300, 40});
    Text& shown = widget("Text", o, {0, 0, 300, 40}).addComponent<Text>();
    Text& hint = widget("Placeholder", o, {0, 0, 300, 40}).addComponent<Text>();
    std::vector<std::string> ended;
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

TEST_F(Field, PressElsewhereEndsTheEdit) {
    click({150, 120});
    input.textInput("ab");
    click({900, 600});
    EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(input.focused(), nullptr);
    field.setText("");
    EXPECT_TRUE(hint.enabled());
}

}  // namespace
}  // namespace engine
