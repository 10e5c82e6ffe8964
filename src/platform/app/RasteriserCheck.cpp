#include "platform/app/RasteriserCheck.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01; // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

bool RasteriserCheck::runsOnCpu(std::string_view glRenderer)
{
    // Mesa names its CPU drivers llvmpipe, softpipe and swrast ("Software Rasterizer"); a GPU's
    // name may carry "LLVM" (the shader compiler of AMD's drivers), which is not one of them.
    const std::string name = lowered(glRenderer);
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer"}) {
        if (name.find(cpu) != std::string::npos) {
            return true;
        }
    }
    return false;
}

namespace {

// The GL_RENDERER of renderer's context, empty when renderer does not draw through OpenGL.
std::string glRendererOf(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return {};
    }
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) {
        return {};
    }
    const unsigned char* name = getString(GL_RENDERER_NAME);
    return name != nullptr ? reinterpret_cast<const char*>(name) : std::string();
}

} // namespace

bool RasteriserCheck::openGlOnCpu(SDL_Renderer* renderer)
{
    const std::string name = glRendererOf(renderer);
    return !name.empty() && runsOnCpu(name);
}

bool RasteriserCheck::defaultOpenGlRunsOnCpu(const std::vector<std::string>& probe)
{
    if (probe.empty()) {
        return false;
    }
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& arg : probe) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string printed;
    if (spawned == 0) {
        char buffer[256];
        ssize_t n = 0;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
            printed.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        }
    }
    close(out[0]);
    int status = 0;
    const bool ended =
        spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return ended && runsOnCpu(printed);
}

std::string RasteriserCheck::defaultGlRenderer()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return {};
    }
    std::string name;
    if (SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN)) {
        SDL_Renderer* renderer = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED);
        name = glRendererOf(renderer);
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_DestroyWindow(probe);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return name;
}

bool RasteriserCheck::rendererChosenByUser()
{
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen != nullptr && *chosen != '\0';
}

} // namespace platform
