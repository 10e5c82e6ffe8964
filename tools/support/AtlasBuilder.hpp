#pragma once

#include "support/MaxRectsPacker.hpp"
#include "support/Raster.hpp"

#include <string>
#include <vector>

namespace tools {

// One picture to go into an atlas: the whole canvas as rendered at the atlas's scale.
struct AtlasFrame {
    std::string name;
    Raster canvas{1, 1};
    double frameWidth = 0; // the canvas at this scale, in atlas pixels (may be fractional at half size)
    double frameHeight = 0;
    bool trim = true; // cut transparent borders and record the canvas as the region's frame
    int pad = 2;      // transparent gap to the neighbours, atlas pixels
    int extrude = 1;  // edge pixels repeated around the region, atlas pixels
};

// One region of a built atlas, as its XML gives it (atlas pixels).
struct AtlasRegion {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool hasFrame = false;
    double frameX = 0; // minus the offset of the region inside its frame
    double frameY = 0;
    double frameWidth = 0;
    double frameHeight = 0;
};

struct Atlas {
    Raster picture{1, 1};
    std::vector<AtlasRegion> regions; // in name order
};

// Packs frames into one picture with padding and extruded edges, and writes the usual atlas XML.
class AtlasBuilder final {
public:
    // Largest atlas side, pixels.
    static constexpr int kMaxSide = 4096;

    // Packs the frames (consumed); `where` names the sheet in the error thrown when they do not fit in
    // kMaxSide x kMaxSide or two frames share a name.
    static Atlas build(std::vector<AtlasFrame> frames, const std::string& where);

    // The bounding box of the pixels with any alpha; an empty picture gives a 1 x 1 box at (0, 0).
    static MaxRectsPacker::Rect opaqueBounds(const Raster& picture);

    // <TextureAtlas imagePath="..."> with one <SubTexture> per region.
    static std::string xml(const Atlas& atlas, const std::string& imagePath);
};

} // namespace tools
