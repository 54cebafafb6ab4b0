#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A horizontal value control, left = minValue, right = maxValue.
/// `handleRect`, the knob, slides inside the slider's rectangle: its centre
/// runs from half a knob in from the left end to half a knob in from the
/// right, and `fillRect` is stretched from the left to that centre. A press
/// on the track sets the value there; a press on the knob (make its graphic
/// a raycast target: it may stand out of the track) grabs it where it was
/// pressed, and a drag from either moves the value with the pointer.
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
    float knobWidth() const;
    void setFromPointer(Vec2 p);
    void updateVisuals();
    float value_ = 0;
    float grab_ = 0;  // pointer x less the knob's centre x where the knob was pressed
};

}  // namespace engine
