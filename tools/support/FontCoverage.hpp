#pragma once

#include <string>
#include <vector>

namespace tools {

// Which characters a font file maps to a glyph (read through FreeType).
class FontCoverage final {
public:
    // Printable ASCII and the Spanish letters and marks: á é í ó ú ü ñ Á É Í Ó Ú Ü Ñ ¡ ¿.
    static std::vector<char32_t> spanish();
    // spanish() plus what locale digit grouping writes: no-break space and narrow no-break space.
    static std::vector<char32_t> spanishAndGrouping();

    // The characters of `wanted` that the font has no glyph for; throws ToolError naming the file when
    // FreeType cannot open it.
    static std::vector<char32_t> missing(const std::string& fontPath, const std::vector<char32_t>& wanted);
    // "U+202F" and the like, for messages.
    static std::string describe(const std::vector<char32_t>& chars);
};

} // namespace tools
