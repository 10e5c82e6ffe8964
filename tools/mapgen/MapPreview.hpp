#pragma once

#include "StageMap.hpp"
#include "SvgPicture.hpp"

#include <string>

namespace mapgen {

// Draws a whole stage map to a PNG, to look at it as a player would: the
// backdrop where the camera shows it, every layer the game draws, and a
// labelled mark for each object and for the final view of the scroll.
class MapPreview final {
public:
    // `backdrop` may be null. Throws MapError naming the file it cannot write.
    static void save(const StageMap& map, const SvgPicture& tileset, const SvgPicture* backdrop,
                     const std::string& path);
};

} // namespace mapgen
