/*
 * Decides from text and from device files whether OpenGL drawing would be done by the CPU. There
 * are two independent routes: openGlOnCpu asks a live renderer for its GL_RENDERER string and
 * matches it against known rasteriser names, while gpuPresent looks only at the device folder and
 * so needs no renderer or GL context. Where a question cannot be answered, the functions return
 * false instead of throwing an error.
 */
#include "platform/app/RasteriserCheck.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include <SDL.h>

namespace platform {

namespace {

// No OpenGL header is included, so the enum's value and the function's signature are spelled out
// here.
constexpr unsigned GL_RENDERER_NAME = 0x1F01; // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);

std::string lowered(std::string_view text)
{
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The GL_RENDERER of renderer's context, empty when renderer does not draw through OpenGL.
std::string glRendererOf(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // Comparing six characters accepts each SDL driver whose name starts with "opengl", so
    // "opengles2" passes as well as "opengl".
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return {};
    }
    // Looked up at run time, so this code does not link against OpenGL. The function answers for
    // the context current on this thread and may return null without one.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) {
        return {};
    }
    const unsigned char* name = getString(GL_RENDERER_NAME);
    return name != nullptr ? reinterpret_cast<const char*>(name) : std::string();
}

} // namespace

bool RasteriserCheck::runsOnCpu(std::string_view glRenderer)
{
    // Mesa names its CPU drivers llvmpipe, softpipe and swrast ("Software Rasterizer"); a GPU's
    // name may carry "LLVM" (the shader compiler of AMD's drivers), which is not one of them.
    const std::string name = lowered(glRenderer);
    // Matches anywhere in the lowered name: "llvmpipe (LLVM 15.0.7, 256 bits)" contains "llvmpipe"
    // and gives true, while a Radeon name that merely mentions LLVM matches nothing and gives
    // false.
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer"}) {
        if (name.find(cpu) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool RasteriserCheck::openGlOnCpu(SDL_Renderer* renderer)
{
    const std::string name = glRendererOf(renderer);
    return !name.empty() && runsOnCpu(name);
}

bool RasteriserCheck::gpuPresent(const std::filesystem::path& dev)
{
    std::error_code failed;
    for (const char* node : {"nvidia0", "dxg"}) {
        if (std::filesystem::exists(dev / node, failed)) {
            return true;
        }
    }
    // The error_code forms keep a missing or unreadable folder from throwing: the loop then ends
    // and the answer is false. rfind with position 0 is a prefix test, so "card0" and "renderD128"
    // count but "by-path" does not.
    for (std::filesystem::directory_iterator it(dev / "dri", failed), end; !failed && it != end;
         it.increment(failed)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) {
            return true;
        }
    }
    return false;
}

bool RasteriserCheck::rendererChosenByUser()
{
    // SDL_GetHint also sees the environment variable of that name. An empty value counts as no
    // choice.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen != nullptr && *chosen != '\0';
}

} // namespace platform
