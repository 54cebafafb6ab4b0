#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A horizontal value control, left = minValue, right = maxValue. Pressing
/// or dragging sets the value from the pointer's x across the slider's
/// rectangle. `fillRect` is stretched from the left to the value and
/// `handleRect` anchored at it.
class Slider : public Selectable {
  public:
    float minValue = 0;
    float maxValue = 1;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    /// Raised with the new value whenever it changes through setValue or
    /// the pointer.
    Signal<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped to minValue..maxValue.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;

    bool takesDrag() const override { return true; }
    void pointerDown(const PointerEvent& e) override;
    void drag(const PointerEvent& e) override;

  protected:
    std::unique_ptr<Component> clone() const override { return std::make_unique<Slider>(*this); }
    void onCreate() override;

  private:
    void setFromPointer(Vec2 p);
    void updateVisuals();
    float value_ = 0;
};

}  // namespace engine
