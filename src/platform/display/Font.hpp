#pragma once

#include <map>
#include <memory>
#include <string>

struct _TTF_Font;

namespace platform {

// A TrueType font file, opened at each size that text fields ask for. Share one Font between the
// text fields that use it.
class Font final {
public:
    // Opens the file; throws std::runtime_error naming the file and the fault when it is missing
    // or not a font SDL_ttf can read.
    static std::shared_ptr<Font> fromFile(const std::string& path);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& path() const { return _path; }
    // The font at a size in pixels (at least 1), opened at the first call; null if that fails.
    _TTF_Font* atSize(int pixels);

private:
    explicit Font(std::string path) : _path(std::move(path)) {}

    std::string _path;
    std::map<int, _TTF_Font*> _sizes;
};

} // namespace platform
