#pragma once

#include "StageMap.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace mapgen {

// Writes a stage map as TMX the way the Tiled editor saves it: orthogonal,
// one embedded tileset (spacing and margin 0), layers as one unbroken run of
// Base64 over zlib, objects as points with their properties.
class TmxWriter final {
public:
    // The TMX document as text.
    [[nodiscard]] static std::string write(const StageMap& map);
    // Writes the document to a file; throws MapError naming the file.
    static void save(const StageMap& map, const std::string& path);

    // Cell numbers of one layer as little-endian 32-bit gids (cell + first gid,
    // 0 for an empty cell), zlib-compressed and Base64-encoded.
    [[nodiscard]] static std::string encodeLayer(const std::vector<int>& cells, int firstGid);
    [[nodiscard]] static std::string base64(const std::vector<std::uint8_t>& bytes);
};

} // namespace mapgen
