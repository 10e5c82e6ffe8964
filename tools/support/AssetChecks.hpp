#pragma once

#include <string>
#include <vector>

namespace tools {

// Checks of the files the game loads as they stand (maps, particle configurations), so that a broken
// source stops the build instead of the game.
class AssetChecks final {
public:
    struct Tileset {
        std::string picture; // the image source after its last "/" without its last 4 characters
        int width = 0;       // the image's size, pixels
        int height = 0;
    };
    struct MapInfo {
        int width = 0; // cells
        int height = 0;
        std::vector<Tileset> tilesets;
        int layers = 0;
        int protas = 0; // objects named exactly "prota"
    };

    // A TMX map as the game reads it: orthogonal 32-pixel tiles, embedded tilesets with a picture, layers of
    // Base64 + zlib data with one cell per map cell, exactly one "prota". Throws ToolError naming the file.
    static MapInfo checkMap(const std::string& path);
    // A particle-designer emitter configuration with a texture and the values an emitter needs.
    static void checkParticles(const std::string& path);
    // Base64 (stopping at the first character outside the alphabet) then zlib; throws ToolError naming
    // `where`.
    static std::vector<unsigned char> inflateBase64(const std::string& text, const std::string& where);
};

} // namespace tools
