/*
 * Assembles ready-made widgets out of child objects and components. The two node functions create
 * the object and place its RectTransform; panel and label add one graphic to it, and button,
 * slider and inputField combine those parts and link them into a controlling component on the
 * outer panel. Children are created from back to front, because at equal sorting a later sibling
 * draws over an earlier one.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

// Caps each channel at 255 before narrowing, so a factor above 1 brightens without wrapping round:
// at 1.3 a channel of 100 becomes 130, and 200 would be 260 but stays at 255. Alpha is kept.
Color shade(Color c, float k) {
    auto ch = [k](uint8_t v) { return static_cast<uint8_t>(std::min(255.f, v * k)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

}  // namespace

GameObject& node(GameObject& parent, const std::string& name, UiRect r) {
    GameObject& o = parent.createChild(name);
    // The zero anchor and the zero last argument make r.x and r.y the distance between the two top
    // left corners; the other overload leaves that argument out and places by the centre.
    o.addComponent<RectTransform>().place({0, 0}, {r.x, r.y}, {r.w, r.h}, {0, 0});
    return o;
}

GameObject& node(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = parent.createChild(name);
    o.addComponent<RectTransform>().place(anchor, position, size);
    return o;
}

Image& panel(GameObject& parent, const std::string& name, UiRect r, Color color) {
    auto& image = node(parent, name, r).addComponent<Image>();
    image.sprite = builtinSprite("panel");
    image.color = color;
    return image;
}

Text& label(GameObject& parent, const std::string& name, UiRect r, const std::string& text, float size,
            TextAnchor alignment, Color color) {
    auto& t = node(parent, name, r).addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = alignment;
    t.color = color;
    // UiInput collects raycast targets only, so a press on a caption lands on the graphic beneath
    // it.
    t.raycastTarget = false;
    return t;
}

Text& label(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
            float fontSize, const std::string& text, Color color) {
    auto& t = node(parent, name, anchor, position, size).addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

Button& button(GameObject& parent, const std::string& name, UiRect r, const std::string& caption, Color color,
               float textSize) {
    auto& face = panel(parent, name, r, color);
    auto& b = face.gameObject().addComponent<Button>();
    b.targetGraphic = &face;
    // The caption is a child of the face, so its rectangle starts at 0, 0 rather than at r.x, r.y.
    auto& text = label(face.gameObject(), "Label", {0, 0, r.w, r.h}, caption, textSize);
    text.bold = true;
    return b;
}

Slider& slider(GameObject& parent, const std::string& name, UiRect r, float value, Color fill) {
    auto& track = panel(parent, name, r, Color{40, 44, 58, 255});
    auto& fillImage = panel(track.gameObject(), "Fill", {0, 0, r.w, r.h}, fill);
    fillImage.raycastTarget = false;
    // The knob stands out above and below the track and takes presses there too.
    auto& handle = node(track.gameObject(), "Handle", {0, 0.5f}, {0, 0}, {r.h * 1.5f, r.h * 1.5f});
    // A press on the knob climbs from this object to the Slider on the track. For a track 20
    // pixels high the knob is 30 across, so 5 pixels stand out on either side.
    auto& knob = handle.addComponent<Image>();
    knob.sprite = builtinSprite("circle");
    knob.color = shade(fill, 1.3f);
    auto* handleRect = handle.getComponent<RectTransform>();

    auto& s = track.gameObject().addComponent<Slider>();
    s.targetGraphic = &track;
    s.fillRect = fillImage.gameObject().getComponent<RectTransform>();
    s.handleRect = handleRect;
    // Comes after the fill and the handle are linked, and does not notify, since building a screen
    // is no change of value.
    s.setValueWithoutNotify(value);
    return s;
}

InputField& inputField(GameObject& parent, const std::string& name, UiRect r, const std::string& placeholder,
                       float size) {
    auto& back = panel(parent, name, r, Color{235, 238, 245, 255});
    // Leaves 12 pixels free at the left and right: a field 300 wide has 276 for its text.
    const UiRect inner{12, 0, r.w - 24, r.h};
    auto& hint = label(back.gameObject(), "Placeholder", inner, placeholder, size, TextAnchor::MiddleLeft,
                       Color{130, 135, 150, 255});
    // The field places the selection and the caret over the text; the
    // selection draws below it.
    auto& selection = panel(back.gameObject(), "Selection", {}, Color{150, 190, 250, 255});
    auto& text =
        label(back.gameObject(), "Text", inner, "", size, TextAnchor::MiddleLeft, Color{30, 32, 40, 255});
    auto& caret = panel(back.gameObject(), "Caret", {}, Color{30, 32, 40, 255});
    auto& field = back.gameObject().addComponent<InputField>();
    field.targetGraphic = &back;
    field.textComponent = &text;
    field.placeholder = &hint;
    // Both marks were made with panel() for its placement and colour; here they lose its rounded
    // sprite, stop catching the pointer and start hidden.
    for (Image* mark : {&selection, &caret}) {
        mark->sprite = nullptr;
        mark->raycastTarget = false;
        mark->gameObject().setActive(false);
    }
    field.selectionHighlight = &selection;
    field.caret = &caret;
    field.setText("");
    return field;
}

}  // namespace engine::ui
