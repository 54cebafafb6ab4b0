#pragma once

#include <memory>

#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace game {

/// A number drawn in the world in seven-segment digits that rises from its
/// object and fades: the floating damage numbers and the amounts shown
/// where a pickup was collected. Draws nothing until shown and after its
/// lifetime; showing again restarts the rise.
class FloatingNumber : public engine::Renderer {
  public:
    static constexpr engine::Color white{255, 255, 255, 255};
    static constexpr engine::Color red{255, 70, 60, 255};
    static constexpr engine::Color green{110, 240, 90, 255};
    static constexpr engine::Color gold{255, 206, 64, 255};
    static constexpr engine::Color pink{255, 110, 190, 255};

    FloatingNumber() { orderInLayer = 20; }
    FloatingNumber(const FloatingNumber&) = default;

    /// Digit height in world units.
    float height = 0.32f;
    /// World units per second upwards while showing.
    float riseSpeed = 1.2f;
    /// Seconds until it is gone.
    float lifetime = 0.8f;

    void show(int value, engine::Color color);
    int value() const { return value_; }
    bool showing() const { return showing_; }

    void draw(engine::RenderFrame& frame) const override;

  protected:
    void onUpdate(float dt) override;
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<FloatingNumber>(*this);
    }

  private:
    int value_ = 0;
    engine::Color color_ = white;
    float age_ = 0;
    bool showing_ = false;
};

}  // namespace game
