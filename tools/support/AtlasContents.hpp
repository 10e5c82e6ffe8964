#pragma once

#include <string>
#include <vector>

namespace tools {

// What the game reads from one atlas: the exact texture names and the clip prefixes. The placeholder
// atlases are made from this table and the asset tests check every built atlas against it, so it holds
// for stand-ins and real art alike.
struct AtlasItem {
    enum class Kind {
        Image, // a region with exactly this name
        Clip,  // regions beginning with this prefix, all of one frame size
    };
    Kind kind = Kind::Image;
    std::string name;
    int frames = 1; // clips: the fewest frames the game needs (also what a placeholder draws)
    int width = 0;  // placeholder canvas, logical pixels; 0 = the atlas's default
    int height = 0;
    bool trim = true;        // false: the game needs the picture whole (tiles, backdrop)
    bool placeholder = true; // false: only checked (covered by the regions of other items)
    bool checked = true;     // false: only in placeholders (a stage's tileset picture is named by its map)
};

struct AtlasContent {
    std::string stem;    // the source folder under assets/sheets/
    std::string texture; // catalogue keys
    std::string xml;
    int width = 0; // default placeholder canvas, logical pixels
    int height = 0;
    std::vector<AtlasItem> items;
};

class AtlasContents final {
public:
    // All 24 atlases of the game, in catalogue order.
    static const std::vector<AtlasContent>& all();
    // The atlas of that folder name, or nullptr.
    static const AtlasContent* find(const std::string& stem);
};

} // namespace tools
