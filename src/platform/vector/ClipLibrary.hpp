#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::vector {

class ClipSymbol;
class MovieClip;

// The library of clips: one clip per SVG file of a folder, by file name ("MCMenu" is MCMenu.svg).
// A file is read the first time its clip is asked for and kept.
class ClipLibrary final {
public:
    explicit ClipLibrary(std::filesystem::path folder);
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    const std::filesystem::path& folder() const { return _folder; }

    // The symbol of a library clip, for screen classes that derive from MovieClip. Throws
    // std::runtime_error naming the clip and the folder when there is no such file, and naming
    // the file and the fault when it breaks the clip conventions.
    std::shared_ptr<const ClipSymbol> symbol(std::string_view name);
    // A new instance of a library clip, on its frame 1; throws as symbol does.
    std::shared_ptr<MovieClip> create(std::string_view name);
    // Whether the folder has the clip's file (it may still fail to load).
    bool has(std::string_view name) const;

    // Adds a clip from a document in memory, replacing one of the same name (tests, clips made
    // by code). Throws as symbol does.
    void add(const std::string& name, const std::string& svg);

private:
    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<const ClipSymbol>, std::less<>> _symbols;
};

} // namespace platform::vector
