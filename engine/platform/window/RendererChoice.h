#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How the window draws: on the graphics card through SDL's accelerated
/// renderer, or rasterised on the CPU and shown by SDL's software renderer.
enum class RendererKind { Gpu, Software };

/// What the player asked for with --renderer; Automatic lets the window decide.
enum class RendererRequest { Automatic, Gpu, Software };

/// What a look at the display's OpenGL found, without this process loading it.
enum class GlProbe {
    Gpu,       // OpenGL drawn by a graphics card
    OnTheCpu,  // OpenGL drawn by the CPU (llvmpipe and the like)
    Unusable,  // no accelerated renderer could be made, or the look failed
};

struct RendererChoice {
    RendererKind kind = RendererKind::Software;
    std::string reason;  // for the log: why this renderer
};

/// What the machine offers before anything is probed.
struct DisplayFacts {
    bool display = false;         // a real display, not an offscreen driver
    bool graphicsDevice = false;  // a graphics device node the GL drivers could use
};

/// Decides the renderer. A request is obeyed without a probe; otherwise a
/// window with no display or no graphics device draws in software without a
/// probe, and one with both keeps the graphics card only when the probe finds
/// it draws: OpenGL on the CPU costs more than our own rasteriser, and its
/// libraries, once loaded, stay in memory for the rest of the run.
RendererChoice chooseRenderer(RendererRequest request, DisplayFacts facts,
                              const std::function<GlProbe()>& probe);

/// "gpu" or "software"; nothing for any other word.
std::optional<RendererRequest> parseRendererRequest(std::string_view word);
const char* rendererName(RendererKind kind);

}  // namespace engine
