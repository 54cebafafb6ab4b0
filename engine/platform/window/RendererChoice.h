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

/// Decides the renderer. A request is obeyed without a probe; otherwise a
/// window with no display draws in software without a probe, and a display
/// keeps the graphics card only when the probe finds one: OpenGL on the CPU
/// costs more than our own rasteriser, and its libraries, once loaded,
/// stay in memory for the rest of the run.
RendererChoice chooseRenderer(RendererRequest request, bool display, const std::function<GlProbe()>& probe);

/// "gpu" or "software"; nothing for any other word.
std::optional<RendererRequest> parseRendererRequest(std::string_view word);
const char* rendererName(RendererKind kind);

}  // namespace engine
