/*
 * Opens a font file through SDL_ttf and caches one handle per pixel size. fromFile starts the
 * library and tries one size before handing the font out; atSize fills the cache, which the
 * destructor closes.
 */
#include "platform/display/Font.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <SDL_ttf.h>

namespace platform {

namespace {

void ensureTtf()
{
    // TTF_Init counts its calls, so it is called just when the library is not running yet.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

// The size used to check that a file is a font at all.
constexpr int PROBE_SIZE = 12;

} // namespace

std::shared_ptr<Font> Font::fromFile(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw std::runtime_error("cannot load font \"" + path + "\": file not found");
    }
    ensureTtf();
    std::shared_ptr<Font> font(new Font(path));
    // The handle opened by this probe stays in the cache for later use.
    if (font->atSize(PROBE_SIZE) == nullptr) {
        throw std::runtime_error("cannot load font \"" + path + "\": not a readable font (" +
                                 std::string(TTF_GetError()) + ")");
    }
    return font;
}

Font::~Font()
{
    for (auto& [size, font] : _sizes) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

TTF_Font* Font::atSize(int pixels)
{
    pixels = std::max(1, pixels);
    const auto it = _sizes.find(pixels);
    if (it != _sizes.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(_path.c_str(), pixels);
    // A failed open is stored as null too, so that size is not tried again. Sizes below 1 share
    // the entry for 1.
    _sizes.emplace(pixels, font);
    return font;
}

} // namespace platform
