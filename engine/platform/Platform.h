#pragma once

#include <filesystem>

#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;

/// What the game needs from the machine it runs on: events in, frames out.
/// The SDL backend opens a window; the headless one has none. Main thread
/// only.
class Platform {
  public:
    virtual ~Platform() = default;

    /// Moves pending window and input events into the engine's Input and
    /// Application services. A closed window asks the Application to quit.
    virtual void pollEvents(Engine& engine) = 0;
    /// Shows a frame.
    virtual void present(const RenderFrame& frame) = 0;
    /// Of the last present, the milliseconds spent handing the picture to
    /// the display (the rest of it was drawing); 0 when nothing was shown.
    virtual double lastShowMs() const = 0;
    /// Draws `frame` and writes the picture as a PNG; false (with a log line)
    /// when there is no picture to write.
    virtual bool screenshot(const RenderFrame& frame, const std::filesystem::path& file) = 0;
    /// Width of `text` in pixels at `size`, for laying out text.
    virtual float measureText(const std::string& text, float size, bool bold) = 0;
};

}  // namespace engine
