/*
 * Picks a renderer by a chain of tests in which the first that answers wins, and gives the reason
 * with it. The probe comes last, so it runs at most once and only when the request and the facts
 * leave the choice open.
 */
#include "engine/platform/window/RendererChoice.h"

namespace engine {

RendererChoice chooseRenderer(RendererRequest request, DisplayFacts facts,
                              const std::function<GlProbe()>& probe) {
    if (request == RendererRequest::Gpu) return {RendererKind::Gpu, "asked for with --renderer gpu"};
    if (request == RendererRequest::Software)
        return {RendererKind::Software, "asked for with --renderer software"};
    if (!facts.display) return {RendererKind::Software, "no display"};
    if (!facts.graphicsDevice) return {RendererKind::Software, "no graphics device"};
    switch (probe()) {
        case GlProbe::Gpu:
            return {RendererKind::Gpu, "OpenGL is drawn by a graphics card"};
        case GlProbe::OnTheCpu:
            return {RendererKind::Software, "OpenGL here is drawn by the CPU"};
        // Leaves the switch for the software fallback below.
        case GlProbe::Unusable:
            break;
    }
    return {RendererKind::Software, "no accelerated renderer"};
}

// The match is exact, so "GPU" gives nothing, and no word stands for Automatic.
std::optional<RendererRequest> parseRendererRequest(std::string_view word) {
    if (word == "gpu") return RendererRequest::Gpu;
    if (word == "software") return RendererRequest::Software;
    return std::nullopt;
}

const char* rendererName(RendererKind kind) {
    return kind == RendererKind::Gpu ? "gpu" : "software";
}

}  // namespace engine
