#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform::vector {

class ClipSymbol;

// Reads a clip file of the conventions in assets/clips/README.md into its library clip's symbol:
// the top-level layers are frames, named groups, symbol placements and texts are child instances,
// a named group's "@" groups are its frames, and every run of drawing between named children
// becomes one piece drawn by librsvg.
class ClipParser final {
public:
    ClipParser() = delete;

    // source names the file in errors; name is the library name. Throws std::runtime_error naming
    // the file and the fault: not XML, not SVG, a bad transform, a placement of a symbol the file
    // lacks, frames out of order, a name used twice in a frame, a forbidden element, a piece that
    // librsvg refuses.
    static std::shared_ptr<const ClipSymbol> parse(const std::string& svg, const std::string& source,
                                                   const std::string& name);
    // Reads the file first; a file that cannot be read fails the same way.
    static std::shared_ptr<const ClipSymbol> parseFile(const std::filesystem::path& file,
                                                       const std::string& name);
};

} // namespace platform::vector
