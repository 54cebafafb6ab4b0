/*
 * Keeps a value within its limits and mirrors it in the anchors of the fill and handle. Pointer
 * input becomes a fraction of the slider's width and goes through setValue, which notifies;
 * setValueWithoutNotify does the clamping and redrawing for both paths.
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
    // std::clamp needs its lower bound first, so the limits are sorted in case minValue exceeds
    // maxValue.
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    updateVisuals();
}

void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    // Compares after clamping: asking for 5 when the value already sits at a maximum of 1 raises
    // nothing.
    if (value_ != before) onValueChanged(value_);
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {t, 1};
        fillRect->sizeDelta = {};
        fillRect->anchoredPosition = {};
    }
    if (handleRect) {
        handleRect->anchorMin = {t, 0};
        handleRect->anchorMax = {t, 1};
        // The handle's sizeDelta is left alone, so it keeps its own width around the value.
        handleRect->anchoredPosition = {};
    }
}

void Slider::setFromPointer(Vec2 p) {
    if (!usable()) return;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    UiRect r = rt->rect();
    // For a slider at x = 100, 200 wide, a pointer at 150 gives 0.25, or 2.5 on a range of 0 to
    // 10.
    float t = r.w > 0 ? std::clamp((p.x - r.x) / r.w, 0.f, 1.f) : 0;
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::pointerDown(const PointerEvent& e) {
    Selectable::pointerDown(e);
    setFromPointer(e.position);
}

void Slider::drag(const PointerEvent& e) {
    setFromPointer(e.position);
}

}  // namespace engine
