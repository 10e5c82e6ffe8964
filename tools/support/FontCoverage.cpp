/*
 * Builds lists of required characters and reports which of them a font file lacks. A list from
 * spanish or spanishAndGrouping goes into missing, and its result can go through describe for a
 * message; no state is kept between calls.
 */
#include "support/FontCoverage.hpp"

#include "support/ToolError.hpp"

#include <cstdio>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace tools {

std::vector<char32_t> FontCoverage::spanish()
{
    std::vector<char32_t> out;
    // Stops before 0x7f, which is a control character, so this part gives 95 characters.
    for (char32_t c = 0x20; c < 0x7f; ++c) {
        out.push_back(c);
    }
    for (char32_t c :
         {0xe1, 0xe9, 0xed, 0xf3, 0xfa, 0xfc, 0xf1, 0xc1, 0xc9, 0xcd, 0xd3, 0xda, 0xdc, 0xd1, 0xa1, 0xbf}) {
        out.push_back(c);
    }
    return out;
}

std::vector<char32_t> FontCoverage::spanishAndGrouping()
{
    std::vector<char32_t> out = spanish();
    out.push_back(0xa0);
    out.push_back(0x202f);
    return out;
}

std::vector<char32_t> FontCoverage::missing(const std::string& fontPath, const std::vector<char32_t>& wanted)
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        throw ToolError(fontPath, "FreeType cannot start");
    }
    FT_Face face = nullptr;
    if (FT_New_Face(lib, fontPath.c_str(), 0, &face) != 0) {
        // The library handle has no owner object, so it must be released by hand before the throw.
        FT_Done_FreeType(lib);
        throw ToolError(fontPath, "FreeType cannot open it as a font");
    }
    std::vector<char32_t> out;
    for (char32_t c : wanted) {
        // Index 0 is FreeType's answer for a character without a glyph. The result keeps the order
        // of the wanted list, duplicates included.
        if (FT_Get_Char_Index(face, c) == 0) {
            out.push_back(c);
        }
    }
    // The face belongs to the library, so it goes first.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return out;
}

std::string FontCoverage::describe(const std::vector<char32_t>& chars)
{
    std::string out;
    for (char32_t c : chars) {
        char buf[16];
        // Pads to at least four digits: 0xa0 becomes U+00A0.
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
        out += out.empty() ? buf : std::string(" ") + buf;
    }
    return out;
}

} // namespace tools
