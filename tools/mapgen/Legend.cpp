/*
 * Turns the JSON legend into a Legend that the map builder can index by character. load() reads
 * the whole file and hands the text to parse(), which first copies the fields and then checks
 * values that depend on each other, such as cell numbers against the tileset size. JSON errors are
 * rethrown as MapError with the path in front, so callers see one kind of error for a bad legend.
 */
#include "Legend.hpp"

#include "MapError.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace mapgen {

namespace {

using nlohmann::json;

// Length is counted in bytes, so an accented letter, two bytes in UTF-8, is refused as well as an
// empty key. The map grids are compared char by char, which needs one-byte keys.
char singleChar(const std::string& key, const std::string& path)
{
    if (key.size() != 1) {
        throw MapError(path + ": legend key '" + key + "' must be one character");
    }
    return key[0];
}

} // namespace

Legend Legend::load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw MapError(path + ": cannot open the legend");
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

Legend Legend::parse(const std::string& text, const std::string& path)
{
    Legend lg;
    lg.path = path;
    json j;
    // at() throws on an absent key and get() on a wrong type, and both end in the catch below.
    // Fields read with value() are optional and fall back to the default given.
    try {
        j = json::parse(text);
        lg.tileSize = j.at("tileSize").get<int>();
        lg.tilesetColumns = j.at("tilesetColumns").get<int>();
        lg.tilesetRows = j.at("tilesetRows").get<int>();
        // The array order is kept, and it becomes the layer order of the built map.
        for (const auto& l : j.at("layers")) {
            Layer layer;
            layer.name = l.at("name").get<std::string>();
            layer.grid = l.at("grid").get<std::string>();
            // The JSON library keeps object keys sorted, so properties come out in alphabetical
            // order, not in file order. Values must be strings: a bare true is a type error,
            // "true" is not.
            for (const auto& [k, v] : l.at("properties").items()) {
                layer.properties.emplace_back(k, v.get<std::string>());
            }
            layer.hiddenInEditor = l.value("hiddenInEditor", false);
            lg.layers.push_back(layer);
        }
        const auto& solid = j.at("solid");
        lg.solidChar = singleChar(solid.at("char").get<std::string>(), path);
        lg.solidLooks = solid.at("looks").get<std::vector<int>>();
        // JSON keys are text, so an exposure mask is written as "5" and converted to 5 here.
        for (const auto& [k, v] : solid.at("extras").items()) {
            lg.solidExtras[std::stoi(k)] = v.get<std::vector<int>>();
        }
        for (const auto& [k, v] : j.at("platforms").items()) {
            Platform p;
            p.left = v.at("left").get<int>();
            p.middle = v.at("middle").get<std::vector<int>>();
            p.right = v.at("right").get<int>();
            p.single = v.at("single").get<int>();
            p.caer = v.at("caer").get<std::string>();
            // The builder takes a random index modulo the size of middle, so an empty list would
            // divide by zero. The caer text is copied as it is into the tile properties.
            if (p.middle.empty() || (p.caer != "true" && p.caer != "false")) {
                throw MapError(path + ": platform '" + k +
                               "' needs middle cells and caer \"true\" or \"false\"");
            }
            lg.platforms[singleChar(k, path)] = p;
        }
        const auto& back = j.at("backwall");
        lg.backChar = singleChar(back.at("char").get<std::string>(), path);
        lg.backLooks = back.at("looks").get<std::vector<int>>();
        lg.backTop = back.at("top").get<std::vector<int>>();
        lg.darkChar = singleChar(back.at("dark").at("char").get<std::string>(), path);
        lg.darkTile = back.at("dark").at("tile").get<int>();
        lg.markerCaer = j.at("markers").at("caer").get<int>();
        lg.markerNoCaer = j.at("markers").at("noCaer").get<int>();
        for (const auto& [k, v] : j.at("pillars").items()) {
            lg.pillars[singleChar(k, path)] = {v.at("cap").get<int>(), v.at("shaft").get<int>(),
                                               v.at("base").get<int>()};
        }
        for (const auto& [k, v] : j.at("chains").items()) {
            lg.chains[singleChar(k, path)] = {v.at("link").get<int>(), v.at("end").get<int>()};
        }
        for (const auto& [k, v] : j.at("stamps").items()) {
            Stamp s;
            s.tile = v.at("tile").get<int>();
            s.w = v.at("w").get<int>();
            s.h = v.at("h").get<int>();
            s.platformTop = v.value("platformTop", false);
            lg.stamps[singleChar(k, path)] = s;
        }
        for (const auto& [k, v] : j.at("objects").items()) {
            lg.objects[singleChar(k, path)] = {v.at("kind").get<std::string>(),
                                               v.value("name", std::string())};
        }
        lg.walkerSpan = j.value("walkerSpan", 12);
    } catch (const json::exception& e) {
        throw MapError(path + ": " + e.what());
    }
    // These three lists are also indexed modulo their size, so each needs an entry.
    if (lg.solidLooks.empty() || lg.backLooks.empty() || lg.backTop.empty()) {
        throw MapError(path + ": solid and backwall need at least one look");
    }
    const int cells = lg.tilesetColumns * lg.tilesetRows;
    // Cells are numbered from 0: a 16 x 16 tileset has 256, and the last valid one is 255.
    auto check = [&](int cell, const std::string& what) {
        if (cell < 0 || cell >= cells) {
            throw MapError(path + ": " + what + " names cell " + std::to_string(cell) +
                           ", outside the tileset");
        }
    };
    for (int look : lg.solidLooks) {
        check(look, "solid look");
        // A look owns 16 cells in a row, one per exposure mask, so testing both ends covers them.
        // Look 240 ends at 255 and passes; look 241 would need cell 256 and throws.
        check(look + 15, "solid look");
    }
    for (const auto& [c, s] : lg.stamps) {
        const int col = s.tile % lg.tilesetColumns;
        // Cells are numbered row by row, so a stamp that is too wide would pick up cells from the
        // next row's left side. With 16 columns, tile 30 is in column 14: width 2 fits, width 3
        // does not.
        if (col + s.w > lg.tilesetColumns) {
            throw MapError(path + ": stamp '" + std::string(1, c) + "' runs past the tileset's right edge");
        }
        // The bottom-right cell has the stamp's highest number. For tile 30, 2 x 2, it is 30 + 16
        // + 1 = 47.
        check(s.tile + (s.h - 1) * lg.tilesetColumns + s.w - 1, std::string("stamp '") + c + "'");
    }
    return lg;
}

} // namespace mapgen
