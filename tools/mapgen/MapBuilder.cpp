/*
 * Turns a parsed map source and its legend into a StageMap. build() copies the sizes, gives the
 * tileset cells their properties, fills one layer per legend entry from the grid it names, and
 * places the objects last. The fill methods write cell numbers row by row, with -1 for an empty
 * cell, and read neighbours from the source grids, not from layers already built. solid() and
 * floorAt() are the shared tests for ground. Bad input raises a MapError that names the place, so
 * no half-built map is returned.
 */
#include "MapBuilder.hpp"

#include "MapError.hpp"

#include <algorithm>
#include <cstdint>
#include <map>

namespace mapgen {

namespace {

// A fixed, well-mixed hash of a cell, so that looks vary over the map but
// the same source always builds the same map.
std::uint64_t cellHash(int row, int col, std::uint64_t salt)
{
    // Row and column fill separate halves of the 64 bits, so different cells start from different
    // values. The salt shifts the whole pattern, which lets one cell make several unrelated draws.
    // Unsigned arithmetic wraps, so overflow is well defined.
    std::uint64_t z = (static_cast<std::uint64_t>(row) << 32) ^ static_cast<std::uint64_t>(col) ^
                      (salt * 0x9e3779b97f4a7c15ULL);
    // The shifts bring high bits down to the low ones. Callers take the result modulo a small
    // number, and without this the row, kept in the upper half, would hardly count.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The list must not be empty, since its size is the divisor. Changing a salt or the length of a
// list redraws the looks across the map.
int pick(const std::vector<int>& cells, int row, int col, std::uint64_t salt)
{
    return cells[cellHash(row, col, salt) % cells.size()];
}

// An existing key is changed in place, so it keeps its position and does not appear twice; a new
// key goes to the end.
void setProperty(Properties& props, const std::string& key, const std::string& value)
{
    for (auto& [k, v] : props) {
        if (k == key) {
            v = value;
            return;
        }
    }
    props.emplace_back(key, value);
}

} // namespace

MapBuilder::MapBuilder(const MapSource& source, const Legend& legend) : src_(source), lg_(legend)
{
}

// Arguments come as row, column, but the text gives the column first: where(3, 7) reads "col 7,
// row 3". Both count from 0.
std::string MapBuilder::where(int row, int col) const
{
    return src_.path + ": cell (col " + std::to_string(col) + ", row " + std::to_string(row) + ")";
}

// Everything off the map counts as solid. Ground at the border therefore shows no open edge there,
// and head room does not extend above the top row.
bool MapBuilder::solid(int row, int col) const
{
    if (row < 0 || col < 0 || row >= src_.height || col >= src_.width) {
        return true;
    }
    return src_.at("principal", row, col) == lg_.solidChar;
}

// Off the map there is no floor, the opposite of solid(). Platforms count here but not in solid(),
// so one can stand on them while the ground beside them still shows an open edge.
bool MapBuilder::floorAt(int row, int col) const
{
    if (row < 0 || col < 0 || row >= src_.height || col >= src_.width) {
        return false;
    }
    const char c = src_.at("principal", row, col);
    return c == lg_.solidChar || lg_.platforms.count(c) != 0;
}

// The search starts one row below the marker and returns the floor's own row, whose top edge is at
// row * tileSize. A marker on row 5 above ground on row 8 gives 8, or 256 px with 32 px tiles. The
// bottom of the map is no floor, so a marker over a pit throws.
int MapBuilder::floorBelow(int row, int col) const
{
    for (int r = row + 1; r < src_.height; ++r) {
        if (floorAt(r, col)) {
            return r;
        }
    }
    throw MapError(where(row, col) + ": the object marker has no floor below it");
}

// One bit is set for each side without solid ground, so a buried cell gives 0 and a flat ground
// top gives kUp alone. fillMain adds the mask to a look's first cell, so these bit values must
// match the order of the tiles in the tileset.
int MapBuilder::exposure(int row, int col) const
{
    int mask = 0;
    if (!solid(row - 1, col)) {
        mask |= kUp;
    }
    if (!solid(row, col + 1)) {
        mask |= kRight;
    }
    if (!solid(row + 1, col)) {
        mask |= kDown;
    }
    if (!solid(row, col - 1)) {
        mask |= kLeft;
    }
    return mask;
}

StageMap MapBuilder::build() const
{
    StageMap map;
    map.width = src_.width;
    map.height = src_.height;
    map.tileSize = lg_.tileSize;
    map.tilesetName = src_.tilesetName;
    map.tilesetImage = src_.tilesetImage;
    map.tilesetColumns = lg_.tilesetColumns;
    map.tilesetRows = lg_.tilesetRows;
    map.scrollLimit = src_.scrollLimit;
    tileProperties(map);
    for (const auto& def : lg_.layers) {
        StageMap::Layer layer;
        layer.name = def.name;
        layer.properties = def.properties;
        layer.hiddenInEditor = def.hiddenInEditor;
        // Cells lie row by row, at row * width + column.
        layer.cells.assign(static_cast<std::size_t>(map.width * map.height), -1);
        if (def.grid == "fondo") {
            fillBack(layer);
        } else if (def.grid == "principal") {
            fillMain(layer);
        } else if (def.grid == "colision") {
            fillCollision(layer);
        } else {
            // Any other grid name is treated as decoration, so a new furniture layer needs only a
            // legend entry.
            fillDecoration(layer, def.grid);
        }
        map.layers.push_back(std::move(layer));
    }
    placeObjects(map);
    return map;
}

// Roles belong to tileset cells, not to map positions, so a cell has the same edges wherever it is
// drawn. Later writes replace earlier ones: a platform cell that is also a ground cell ends up
// one-way.
void MapBuilder::tileProperties(StageMap& map) const
{
    auto edges = [](int mask) {
        Properties p;
        if (mask & kUp) {
            p.emplace_back("up", "true");
        }
        if (mask & kRight) {
            p.emplace_back("right", "true");
        }
        if (mask & kDown) {
            p.emplace_back("down", "true");
        }
        if (mask & kLeft) {
            p.emplace_back("left", "true");
        }
        return p;
    };
    for (int look : lg_.solidLooks) {
        // Mask 0 is left out because a cell with no open side has no edge to mark. With look 32,
        // cells 33 to 47 get entries.
        for (int mask = 1; mask < 16; ++mask) {
            map.tileProperties[look + mask] = edges(mask);
        }
    }
    // A rare cell gets the same edges as the plain cell whose place it takes, so the variation
    // changes only the picture.
    for (const auto& [mask, cells] : lg_.solidExtras) {
        for (int cell : cells) {
            if (mask != 0) {
                map.tileProperties[cell] = edges(mask);
            }
        }
    }
    auto oneWay = [](const std::string& caer) {
        return Properties{{"oneside", "true"}, {"up", "true"}, {"caer", caer}};
    };
    for (const auto& [c, p] : lg_.platforms) {
        for (int cell : p.middle) {
            map.tileProperties[cell] = oneWay(p.caer);
        }
        // A platform's end and single pieces carry the same roles as its middle, so it behaves
        // alike over its whole length.
        map.tileProperties[p.left] = oneWay(p.caer);
        map.tileProperties[p.right] = oneWay(p.caer);
        map.tileProperties[p.single] = oneWay(p.caer);
    }
    map.tileProperties[lg_.markerCaer] = oneWay("true");
    map.tileProperties[lg_.markerNoCaer] = oneWay("false");
}

void MapBuilder::fillBack(StageMap::Layer& layer) const
{
    for (int r = 0; r < src_.height; ++r) {
        for (int c = 0; c < src_.width; ++c) {
            const char ch = src_.at("fondo", r, c);
            int cell = -1;
            if (ch == lg_.backChar) {
                const char above = src_.at("fondo", r - 1, c);
                // The top-edge look is used only where the wall really ends: not on row 0, nor
                // below more wall, a dark cell or solid ground, which would hide or contradict the
                // edge.
                const bool open = r > 0 && above != lg_.backChar && above != lg_.darkChar && !solid(r - 1, c);
                cell = open ? pick(lg_.backTop, r, c, 1) : pick(lg_.backLooks, r, c, 2);
            } else if (ch == lg_.darkChar) {
                cell = lg_.darkTile;
            } else if (ch != '.' && ch != ' ') {
                throw MapError(where(r, c) + ": unknown character '" + std::string(1, ch) + "' in [fondo]");
            }
            layer.cells[static_cast<std::size_t>(r * src_.width + c)] = cell;
        }
    }
}

void MapBuilder::fillMain(StageMap::Layer& layer) const
{
    for (int r = 0; r < src_.height; ++r) {
        for (int c = 0; c < src_.width; ++c) {
            const char ch = src_.at("principal", r, c);
            int cell = -1;
            if (ch == lg_.solidChar) {
                const int mask = exposure(r, c);
                // One draw from 0 to 99 picks the band. With extras for this mask, 0-3 gives a
                // rare cell, 4-69 the first look and 70-99 any look; without extras the first look
                // has 0-69. With two looks and no extras, the first is used for about 70 + 15 = 85
                // cells in 100.
                const std::uint64_t h = cellHash(r, c, 3) % 100;
                auto extra = lg_.solidExtras.find(mask);
                if (extra != lg_.solidExtras.end() && h < 4) {
                    cell = pick(extra->second, r, c, 4);
                } else {
                    // The mask is added after the look is chosen, so each variant shows the right
                    // edges for its place.
                    cell = (h < 70 ? lg_.solidLooks.front() : pick(lg_.solidLooks, r, c, 5)) + mask;
                }
            } else if (auto p = lg_.platforms.find(ch); p != lg_.platforms.end()) {
                // These tell whether the neighbour continues the platform, so a cell with only a
                // right neighbour is the left end. A run of three gives left, middle, right, and a
                // lone cell gives single. A different platform character ends the run.
                const bool left = src_.at("principal", r, c - 1) == ch;
                const bool right = src_.at("principal", r, c + 1) == ch;
                if (left && right) {
                    cell = pick(p->second.middle, r, c, 6);
                } else if (right) {
                    cell = p->second.left;
                } else if (left) {
                    cell = p->second.right;
                } else {
                    cell = p->second.single;
                }
            } else if (ch != '.' && ch != ' ') {
                throw MapError(where(r, c) + ": unknown character '" + std::string(1, ch) +
                               "' in [principal]");
            }
            layer.cells[static_cast<std::size_t>(r * src_.width + c)] = cell;
        }
    }
}

void MapBuilder::fillDecoration(StageMap::Layer& layer, const std::string& grid) const
{
    // Decoration is written through this check, because one marker can cover cells far from its
    // own. Both errors name the cell that failed, not the marker.
    auto put = [&](int r, int c, int cell, char ch) {
        if (r < 0 || c < 0 || r >= src_.height || c >= src_.width) {
            throw MapError(where(r, c) + ": '" + std::string(1, ch) + "' in [" + grid + "] runs off the map");
        }
        auto& slot = layer.cells[static_cast<std::size_t>(r * src_.width + c)];
        // -1 means still empty. Overlap is refused within one layer only; pieces that should cover
        // each other belong in separate grids.
        if (slot != -1) {
            throw MapError(where(r, c) + ": '" + std::string(1, ch) + "' in [" + grid +
                           "] overlaps another piece");
        }
        slot = cell;
    };
    for (int r = 0; r < src_.height; ++r) {
        for (int c = 0; c < src_.width; ++c) {
            const char ch = src_.at(grid, r, c);
            if (ch == '.' || ch == ' ') {
                continue;
            }
            // The character marks the stamp's top-left cell, and the rest grows right and down.
            // Stamps are looked up before pillars and chains, so they win if a character is used
            // twice.
            if (auto s = lg_.stamps.find(ch); s != lg_.stamps.end()) {
                for (int dy = 0; dy < s->second.h; ++dy) {
                    for (int dx = 0; dx < s->second.w; ++dx) {
                        // One row down in the stamp is one tileset row further on: tile 40 with 16
                        // columns, dy 1 and dx 2 gives 40 + 16 + 2 = 58.
                        put(r + dy, c + dx, s->second.tile + dy * lg_.tilesetColumns + dx, ch);
                    }
                }
            } else if (auto p = lg_.pillars.find(ch); p != lg_.pillars.end()) {
                put(r, c, p->second.cap, ch);
                int y = r + 1;
                // Only the top is marked; the shaft grows until the next row is floor or the map
                // ends. With the marker on row 2 and floor on row 8, the cap is on 2, shafts on 3
                // to 6 and the base on 7.
                while (y + 1 < src_.height && !floorAt(y + 1, c)) {
                    put(y, c, p->second.shaft, ch);
                    ++y;
                }
                put(y, c, p->second.base, ch);
            } else if (auto k = lg_.chains.find(ch); k != lg_.chains.end()) {
                // Unlike a pillar, a chain is drawn out in the source one character per cell; the
                // lowest one becomes the end piece.
                put(r, c, src_.at(grid, r + 1, c) == ch ? k->second.link : k->second.end, ch);
            } else {
                throw MapError(where(r, c) + ": unknown character '" + std::string(1, ch) + "' in [" + grid +
                               "]");
            }
        }
    }
}

void MapBuilder::fillCollision(StageMap::Layer& layer) const
{
    // The tops of furniture are one-way platforms that can be dropped through;
    // they live on this hidden layer so that the furniture art carries no roles.
    for (const auto& def : lg_.layers) {
        // The main grid already gets its roles from its own tiles, and the back wall has none, so
        // only decoration grids are searched.
        if (def.grid == "colision" || def.grid == "principal" || def.grid == "fondo") {
            continue;
        }
        for (int r = 0; r < src_.height; ++r) {
            for (int c = 0; c < src_.width; ++c) {
                auto s = lg_.stamps.find(src_.at(def.grid, r, c));
                if (s == lg_.stamps.end() || !s->second.platformTop) {
                    continue;
                }
                // Only the stamp's top row is marked, over its full width: a stamp 3 cells wide at
                // column 5 marks 5, 6 and 7. Crossing tops write the same value, so their order
                // does not matter.
                for (int dx = 0; dx < s->second.w; ++dx) {
                    layer.cells[static_cast<std::size_t>(r * src_.width + c + dx)] = lg_.markerCaer;
                }
            }
        }
    }
}

void MapBuilder::placeObjects(StageMap& map) const
{
    const int ts = lg_.tileSize;
    std::map<std::string, int> counts;
    std::vector<std::pair<int, int>> spots2;
    std::vector<std::pair<int, int>> spots3;
    // Mage spots are gathered before any object is placed, since they lie to the right of their
    // mage and would not have been reached yet. Each entry is (column, row).
    for (int c = 0; c < src_.width; ++c) {
        for (int r = 0; r < src_.height; ++r) {
            const char ch = src_.at("objetos", r, c);
            auto k = lg_.objects.find(ch);
            if (k != lg_.objects.end() && k->second.kind == "mageSpot2") {
                spots2.emplace_back(c, r);
            }
            if (k != lg_.objects.end() && k->second.kind == "mageSpot3") {
                spots3.emplace_back(c, r);
            }
        }
    }
    // Takes the nearest spot strictly to the right, at most 40 columns away, and removes it so
    // that no other mage can use it. For a mage in column 10, spots in 14 and 30 give 14, and one
    // in 51 is out of reach. In a shared column the upper spot wins, because it was collected
    // first.
    auto takeSpot = [&](std::vector<std::pair<int, int>>& spots, int col, int row) {
        auto best = spots.end();
        for (auto it = spots.begin(); it != spots.end(); ++it) {
            if (it->first > col && it->first - col <= 40 &&
                (best == spots.end() || it->first < best->first)) {
                best = it;
            }
        }
        if (best == spots.end()) {
            throw MapError(where(row, col) + ": a mage needs its second and third spots to its right");
        }
        auto spot = *best;
        spots.erase(best);
        return spot;
    };
    // Walking range on the floor row under a marker: the run of floor cells
    // with head room, as far as walkerSpan cells to each side.
    auto span = [&](int floorRow, int col) {
        // Three open cells are needed above the floor. On floor row 2 or higher up, the third lies
        // off the map and counts as solid, so nothing is free there.
        auto free = [&](int c) {
            return floorAt(floorRow, c) && !solid(floorRow - 1, c) && !solid(floorRow - 2, c) &&
                   !solid(floorRow - 3, c);
        };
        int lo = col;
        int hi = col;
        while (lo - 1 >= 0 && col - (lo - 1) <= lg_.walkerSpan && free(lo - 1)) {
            --lo;
        }
        while (hi + 1 < src_.width && (hi + 1) - col <= lg_.walkerSpan && free(hi + 1)) {
            ++hi;
        }
        // The upper bound stops one cell short of the run but never goes below lo. From column 20
        // with a span of 12 on open floor, the run is 8 to 32 and the result (8, 31); a boxed-in
        // walker gets (20, 20).
        return std::pair<int, int>(lo, std::max(lo, hi - 1));
    };
    auto num = [](int v) { return std::to_string(v); };

    // Column by column, top to bottom: this sets the order of the objects and their numbers, and
    // lets the leftmost mage choose its spots first.
    for (int c = 0; c < src_.width; ++c) {
        for (int r = 0; r < src_.height; ++r) {
            const char ch = src_.at("objetos", r, c);
            if (ch == '.' || ch == ' ') {
                continue;
            }
            auto k = lg_.objects.find(ch);
            if (k == lg_.objects.end()) {
                throw MapError(where(r, c) + ": unknown object marker '" + std::string(1, ch) + "'");
            }
            const std::string& kind = k->second.kind;
            // Spots are no objects of their own; they only supply positions to a mage.
            if (kind == "mageSpot2" || kind == "mageSpot3") {
                continue;
            }
            // Only solid ground is refused; a marker may share its cell with a platform.
            if (solid(r, c)) {
                throw MapError(where(r, c) + ": object marker '" + std::string(1, ch) +
                               "' sits inside solid ground");
            }
            StageMap::Object o;
            const int cx = c * ts + ts / 2;
            const int cy = r * ts + ts / 2;
            // Each base name has its own count, raised before use, so the first object ends in _1.
            // Adding a marker further left renumbers those after it.
            auto numbered = [&](const std::string& base) { return base + "_" + num(++counts[base]); };
            if (kind == "prota") {
                // The old count is tested and then raised, so one hero leaves 1 for the check at
                // the end.
                if (counts["prota"]++ > 0) {
                    throw MapError(where(r, c) + ": a second hero marker");
                }
                o.name = "prota";
                o.x = cx;
                o.y = floorBelow(r, c) * ts - 10;
            } else if (kind == "boss") {
                if (src_.bossName.empty()) {
                    throw MapError(where(r, c) + ": a boss marker, but no 'boss' header line");
                }
                if (counts["boss"]++ > 0) {
                    throw MapError(where(r, c) + ": a second boss marker");
                }
                const int f = floorBelow(r, c) * ts;
                o.name = src_.bossName;
                // The arena: from 100 px inside the final view to 110 px before its
                // right edge, so that summoned minions land inside the view.
                const int minCol = (src_.scrollLimit + 100) / ts;
                // Pixels become columns by integer division. With scrollLimit 3200 and 32 px
                // tiles, min is 3300 / 32 = 103 and max is 3900 / 32 - 1 = 120. The - 1 keeps the
                // whole last column left of the limit.
                const int maxCol = (src_.scrollLimit + 700) / ts - 1;
                if (src_.bossName == "monstruo_final_1") {
                    // Hover points 630 px apart must all be on screen: point 1 at
                    // screen x 715, point 3 at 85; the upper points 285 px above the floor.
                    o.x = src_.scrollLimit + 715;
                    o.y = f - 285;
                } else if (src_.bossName == "monstruo_final_2") {
                    o.x = cx;
                    o.y = f - 100; // the bolt lands 100 px below the boss: on the floor
                    o.properties = {{"min", num(minCol)}, {"max", num(maxCol)}};
                } else if (src_.bossName == "monstruo_final_3") {
                    o.x = cx;
                    o.y = f - 110; // feet on the floor; the second level 150 px higher
                    o.properties = {{"min", num(minCol)}, {"max", num(maxCol)}};
                } else {
                    throw MapError(src_.path + ": unknown boss '" + src_.bossName + "'");
                }
            } else {
                o.name = numbered(k->second.name);
                // Needed before the kind is known, so even a heart or a painting, placed by its
                // own cell, must have floor somewhere below it.
                const int fr = floorBelow(r, c);
                const int f = fr * ts;
                if (kind == "walker" || kind == "vampire" || kind == "goblins") {
                    auto [lo, hi] = span(fr, c);
                    o.x = kind == "goblins" ? cx - 30 : cx;
                    o.y = f - 65;
                    // Limits are in cells while x and y are in pixels.
                    o.properties = {{"min", num(lo)}, {"max", num(hi)}};
                    if (kind == "vampire") {
                        // Rows grow downwards, so minY is the highest point. Floor row 10 gives
                        // rows 3 to 8, and near the top of the map the value stops at 0.
                        o.properties.emplace_back("minY", num(std::max(0, fr - 7)));
                        o.properties.emplace_back("maxY", num(fr - 2));
                    }
                } else if (kind == "imps") {
                    // Three imps 50 px apart: the lowest one runs on the floor.
                    o.x = cx;
                    o.y = f - 125;
                } else if (kind == "ghost" || kind == "gargoyle" || kind == "witch") {
                    const int half = kind == "witch" ? 4 : 6;
                    o.x = cx;
                    o.y = cy;
                    // The range is centred on the marker and cut at the map's sides, but walls do
                    // not shorten it. A ghost at column 3, row 5 over floor row 9 gets columns 0
                    // to 9 and rows 3 to 7 on a wide map.
                    o.properties = {{"min", num(std::max(0, c - half))},
                                    {"max", num(std::min(src_.width - 1, c + half))},
                                    {"minY", num(std::max(0, r - 2))},
                                    {"maxY", num(fr - (kind == "witch" ? 3 : 2))}};
                    if (kind == "gargoyle") {
                        // A statue on the floor, facing the hero who comes from the left;
                        // facing left draws it 70 px right of its x.
                        o.x = cx - 70;
                        o.y = f - 100;
                        // Assigning replaces the whole list set above. The range reaches 8 cells
                        // to the left and 4 to the right, and its height is measured from the
                        // floor instead of the marker.
                        o.properties = {{"min", num(std::max(0, c - 8))},
                                        {"max", num(std::min(src_.width - 1, c + 4))},
                                        {"minY", num(std::max(0, fr - 8))},
                                        {"maxY", num(fr - 2)},
                                        {"lado", "izquierda"}};
                    }
                } else if (kind == "mage") {
                    // Each spot is searched from the mage's own column, so the third may lie left
                    // of the second.
                    auto s2 = takeSpot(spots2, c, r);
                    auto s3 = takeSpot(spots3, c, r);
                    o.x = cx;
                    o.y = cy;
                    // Positions are cells two rows above the floor under each spot. The pairs hold
                    // (column, row) while floorBelow takes the row first, hence second before
                    // first.
                    o.properties = {
                        {"pos1X", num(c)},        {"pos1Y", num(fr - 2)},
                        {"pos2X", num(s2.first)}, {"pos2Y", num(floorBelow(s2.second, s2.first) - 2)},
                        {"pos3X", num(s3.first)}, {"pos3Y", num(floorBelow(s3.second, s3.first) - 2)}};
                } else if (kind == "spider") {
                    // Looks for the nearest solid cell above; platforms do not stop the search.
                    // Without a ceiling the row just above the marker is kept.
                    int top = r - 1;
                    for (int y = r - 1; y >= 0; --y) {
                        if (solid(y, c)) {
                            top = y;
                            break;
                        }
                    }
                    o.x = cx;
                    o.y = cy;
                    // Here min and max are rows, not columns. A ceiling on row 1 and floor on row
                    // 12 give 1 to 9.
                    o.properties = {{"min", num(top)}, {"max", num(fr - 3)}};
                } else if (kind == "worm") {
                    o.x = cx;
                    o.y = f - 32;
                    // These are rows too, from five to two above the floor.
                    o.properties = {{"min", num(fr - 5)}, {"max", num(fr - 2)}};
                } else if (kind == "cup") {
                    o.x = cx;
                    o.y = cy - 30;
                } else if (kind == "painting") {
                    o.x = c * ts + 20;
                    o.y = r * ts - 10;
                } else if (kind == "heart") {
                    o.x = cx;
                    o.y = cy;
                } else if (kind == "jar") {
                    o.x = cx - 14;
                    o.y = f - 65;
                } else {
                    // The legend loader accepts any kind, so a wrong one is found only when a map
                    // uses its marker. The message names the legend because the mistake is there.
                    throw MapError(lg_.path + ": unknown object kind '" + kind + "'");
                }
            }
            // Applied after the computed properties, so a value from the map source replaces the
            // one worked out here, and other keys are added. The lookup key is column first.
            if (auto ov = src_.overrides.find({c, r}); ov != src_.overrides.end()) {
                for (const auto& [key, value] : ov->second) {
                    setProperty(o.properties, key, value);
                }
            }
            map.objects.push_back(std::move(o));
        }
    }
    // Catches properties aimed at an empty cell, for example after a marker was moved; the loop
    // above looks only at cells with markers and would pass over them.
    for (const auto& [cell, props] : src_.overrides) {
        const char ch = src_.at("objetos", cell.second, cell.first);
        if (ch == '.' || ch == ' ') {
            throw MapError(where(cell.second, cell.first) +
                           ": properties given for a cell without an object marker");
        }
    }
    // A second hero has already thrown, so this catches a map with none; reading an absent count
    // gives 0.
    if (counts["prota"] != 1) {
        throw MapError(src_.path + ": the map needs exactly one hero marker '@'");
    }
    // The counterpart of the test at the boss marker: a name without a marker is refused as well.
    if (!src_.bossName.empty() && counts["boss"] != 1) {
        throw MapError(src_.path + ": the map names a boss but has no boss marker 'X'");
    }
    // takeSpot removes what it hands out, so anything left was claimed by no mage.
    if (!spots2.empty() || !spots3.empty()) {
        throw MapError(src_.path + ": a mage spot 'n' or 'o' belongs to no mage 'm'");
    }
}

} // namespace mapgen
