#pragma once

#include <SDL.h>

#include "engine/platform/window/RendererChoice.h"

namespace engine {

/// Whether SDL's accelerated renderer would draw with OpenGL carried out by
/// the CPU (Mesa's llvmpipe and the like): there, drawing through it costs
/// more than our own rasteriser. Call it with the renderer current.
bool openGlOnTheCpu(const SDL_RendererInfo& info);

/// Whether the machine has a graphics device node (/dev/dri, NVIDIA's or
/// WSL's): without one OpenGL can only be drawn by the CPU, and there is
/// nothing to look at.
bool graphicsDevicePresent();

/// Looks at the display's OpenGL in a short-lived child process, so that
/// this one never maps the GL libraries (some 70 MB, with threads of their
/// own) only to find them drawn by the CPU. Starts the look at once: call it
/// before SDL is started in this process (the child starts its own), and
/// ask for the answer when the renderer is to be made.
class SdlGlProbe {
  public:
    SdlGlProbe();
    ~SdlGlProbe();
    SdlGlProbe(const SdlGlProbe&) = delete;
    SdlGlProbe& operator=(const SdlGlProbe&) = delete;

    /// Waits for the child's answer (a few seconds at most: a child that
    /// hangs is ended and counts as Unusable).
    GlProbe answer();

  private:
    int pid_ = -1;
    int pipe_ = -1;  // the read end; the child writes one byte
};

}  // namespace engine
