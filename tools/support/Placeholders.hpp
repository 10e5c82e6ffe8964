#pragma once

#include "support/AtlasContents.hpp"
#include "support/SheetBuilder.hpp"

#include <string>
#include <vector>

namespace tools {

// Stand-ins for assets whose sources are not drawn yet: plainly marked, but loadable and shaped like the
// real thing (same names, prefixes, frame counts), so that the game can already use them.
class Placeholders final {
public:
    // One frame per placeholder item (clips get their minimum frame count), named as the game reads them.
    static std::vector<FrameJob> sheetJobs(const AtlasContent& atlas);
    // A playable map: a floor across the whole stage on the tileset picture `tileset` (a region of the
    // stage atlas, `tilesetWidth` x `tilesetHeight` pixels, cells of 32), a "prota" and the stage's boss.
    static std::string map(int stage, const std::string& tileset, int tilesetWidth, int tilesetHeight);
    // A particle-designer emitter configuration using the picture `textureFile`.
    static std::string particleConfig(const std::string& key, const std::string& textureFile);
    // The particle picture of a ...Particle key, as SVG.
    static std::string particlePicture(const std::string& key);
    // A printable template page for Plantilla1 to 3, as SVG.
    static std::string templatePicture(const std::string& key);
    // The particle picture a ...Config key uses.
    static std::string particleTextureOf(const std::string& configKey);
};

} // namespace tools
