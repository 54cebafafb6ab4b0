#include "engine/platform/sdl/SdlGlProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

// How long the look may take: loading and starting a GL driver on a slow
// machine takes well under a second.
constexpr int probeTimeoutMs = 5000;

// The child: makes a hidden window and an accelerated renderer, and tells
// what draws it.
GlProbe lookAtOpenGl() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return GlProbe::Unusable;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name) == "software")
        return GlProbe::Unusable;
    return openGlOnTheCpu(info) ? GlProbe::OnTheCpu : GlProbe::Gpu;
}

}  // namespace

bool graphicsDevicePresent() {
    std::error_code error;
    for (const char* node : {"/dev/nvidiactl", "/dev/dxg"})
        if (std::filesystem::exists(node, error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return false;
}

bool openGlOnTheCpu(const SDL_RendererInfo& info) {
    if (!info.name || !std::string_view(info.name).starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int glRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(glRenderer)) : nullptr;
    if (!name) return false;
    const std::string_view renderer(name);
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
        if (renderer.find(cpu) != std::string_view::npos) return true;
    return false;
}

SdlGlProbe::SdlGlProbe() {
    int ends[2];
    if (pipe(ends) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(ends[0]);
        // What the GL drivers print while they start is not the game's to show.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        const auto answer = static_cast<unsigned char>(lookAtOpenGl());
        // Nothing of this process's exit runs in the child: it shares the
        // parent's files and owes nothing to its destructors.
        _exit(write(ends[1], &answer, 1) == 1 ? 0 : 1);
    }
    close(ends[1]);
    if (pid_ < 0) {
        close(ends[0]);
        return;
    }
    pipe_ = ends[0];
}

GlProbe SdlGlProbe::answer() {
    if (pipe_ < 0) return GlProbe::Unusable;
    unsigned char answer = static_cast<unsigned char>(GlProbe::Unusable);
    pollfd readable{pipe_, POLLIN, 0};
    if (poll(&readable, 1, probeTimeoutMs) != 1 || read(pipe_, &answer, 1) != 1) {
        kill(pid_, SIGKILL);
        answer = static_cast<unsigned char>(GlProbe::Unusable);
    }
    close(pipe_);
    pipe_ = -1;
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return answer <= static_cast<unsigned char>(GlProbe::Unusable) ? static_cast<GlProbe>(answer)
                                                                   : GlProbe::Unusable;
}

SdlGlProbe::~SdlGlProbe() {
    if (pipe_ < 0) return;
    close(pipe_);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

}  // namespace engine
