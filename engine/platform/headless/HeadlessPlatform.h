#pragma once

#include "engine/platform/Platform.h"

namespace engine {

/// No window, no picture: events come only from the console, frames are
/// dropped, text is measured with a fixed advance so layouts stay
/// deterministic.
class HeadlessPlatform : public Platform {
  public:
    void pollEvents(Engine&) override {}
    void present(const RenderFrame&) override {}
    double lastShowMs() const override { return 0; }
    bool screenshot(const RenderFrame& frame, const std::filesystem::path& file) override;
    float measureText(const std::string& text, float size, bool bold) override;
};

}  // namespace engine
