#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// A "Tip: ..." line with one tip drawn at random when it is created (the
/// loading screen and the menu show one).
class TipController : public engine::Component {
  public:
    static const std::array<std::string, 17> tips;

    /// `label` null: the Text on the same object.
    explicit TipController(engine::Text* label = nullptr) : tipLabel(label) {}

    engine::Text* tipLabel = nullptr;  // not owned

    /// "Tip: " and the tip at `index`.
    static std::string tipText(size_t index);

  protected:
    void onCreate() override;
};

}  // namespace game
