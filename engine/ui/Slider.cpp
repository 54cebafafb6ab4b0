/*
 * Keeps a value within its limits and mirrors it in the anchors of the fill and knob rectangles. A
 * press or drag turns pointer x into a fraction of the knob's travel, and setValue clamps it,
 * redraws and signals. The press comes first, since it sets the grab offset that drags reuse.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::onCreate() {
    Selectable::onCreate();
    updateVisuals();
}

float Slider::normalizedValue() const {
    // Equal or reversed limits give 0, which avoids dividing by zero.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
}

void Slider::setValueWithoutNotify(float v) {
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    updateVisuals();
}

void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    // Compared after clamping, so pushing past a limit already reached raises nothing.
    if (value_ != before) onValueChanged(value_);
}

float Slider::knobWidth() const {
    return handleRect ? handleRect->sizeDelta.x : 0;
}

void Slider::updateVisuals() {
    const float t = normalizedValue(), knob = knobWidth();
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {t, 1};
        // Moves the fill's end to the knob's centre: slider 200 wide, knob 20, t 0.25 gives 50 + 5
        // = 55, which is 10 + 0.25 * 180.
        fillRect->sizeDelta = {(0.5f - t) * knob, 0};
        fillRect->anchoredPosition = {};
        fillRect->pivot.x = 0;
    }
    if (handleRect) {
        handleRect->anchorMin.x = handleRect->anchorMax.x = t;
        handleRect->anchoredPosition.x = (handleRect->pivot.x - t) * knob;
    }
}

void Slider::setFromPointer(Vec2 p) {
    if (!usable()) return;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    const UiRect r = rt->rect();
    const float knob = knobWidth(), travel = r.w - knob;
    const float t = travel > 0 ? std::clamp((p.x - grab_ - r.x - knob / 2) / travel, 0.f, 1.f) : 0;
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::pointerDown(const PointerEvent& e) {
    Selectable::pointerDown(e);
    const bool onKnob = handleRect && handleRect->rect().contains(e.position);
    // Measured before the value moves the knob; 0 centres the knob on the pointer.
    grab_ = onKnob ? e.position.x - handleRect->rect().center().x : 0;
    setFromPointer(e.position);
}

void Slider::drag(const PointerEvent& e) {
    setFromPointer(e.position);
}

}  // namespace engine
