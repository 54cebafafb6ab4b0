#pragma once

#include <string>

#include "engine/platform/Platform.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

/// Text metrics of the window's real fonts, for laying out widgets.
class PlatformTextMeasure : public TextMeasure {
  public:
    explicit PlatformTextMeasure(Platform& platform) : platform_(platform) {}
    float width(std::string_view text, float size, bool bold) const override {
        return platform_.measureText(std::string(text), size, bold);
    }

  private:
    Platform& platform_;
};

}  // namespace engine
