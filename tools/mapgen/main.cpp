// tovi-mapgen: builds a stage map (TMX) from its source and the legend, and
// writes the tileset picture beside it so that the Tiled editor shows it.
//
//   tovi-mapgen --legend legend.json --source Mapa_1.txt --tileset tiles.svg
//               --name Mapa_1 --out DIR [--out DIR...] [--backdrop sky.svg --preview map.png]

#include "Legend.hpp"
#include "MapBuilder.hpp"
#include "MapError.hpp"
#include "MapPreview.hpp"
#include "MapSource.hpp"
#include "SvgPicture.hpp"
#include "TmxWriter.hpp"

#include <cairo.h>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

// Exit codes tell the caller what went wrong: 2 for a command line that cannot be used, 1 for an
// exception while loading, building or writing, 0 for success. The map is built and the tileset
// picture measured before the first file is written, so a wrong legend, source or picture leaves
// the output folders as they were.
int main(int argc, char** argv)
{
    std::string legendPath;
    std::string sourcePath;
    std::string tilesetPath;
    std::string backdropPath;
    std::string previewPath;
    std::string name;
    std::vector<std::string> outDirs;
    // Options come as key and value pairs, so the loop steps by two, and the i + 1 < argc test
    // keeps argv[i + 1] inside the arguments.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--legend") {
            legendPath = value;
        } else if (key == "--source") {
            sourcePath = value;
        } else if (key == "--tileset") {
            tilesetPath = value;
        } else if (key == "--backdrop") {
            backdropPath = value;
        } else if (key == "--preview") {
            previewPath = value;
        } else if (key == "--name") {
            name = value;
        } else if (key == "--out") {
            // Repeating --out adds a folder, whereas for the other options the last value given
            // wins.
            outDirs.push_back(value);
        } else {
            std::cerr << "tovi-mapgen: unknown option " << key << "\n";
            return 2;
        }
    }
    // --backdrop and --preview are absent from this test because the map can be written without
    // them.
    if (legendPath.empty() || sourcePath.empty() || tilesetPath.empty() || name.empty() || outDirs.empty()) {
        std::cerr << "usage: tovi-mapgen --legend FILE --source FILE --tileset SVG --name KEY --out DIR "
                     "[--out DIR] [--backdrop SVG --preview PNG]\n";
        return 2;
    }
    try {
        const auto legend = mapgen::Legend::load(legendPath);
        const auto source = mapgen::MapSource::load(sourcePath);
        const auto map = mapgen::MapBuilder(source, legend).build();
        const mapgen::SvgPicture tileset(tilesetPath);
        // The sizes must match exactly. With 8 columns of 32-pixel tiles the picture has to be 256
        // pixels wide; 255 or 257 would put the tile grid out of step with the cell numbers in the
        // map.
        if (tileset.width() != map.tilesetColumns * map.tileSize ||
            tileset.height() != map.tilesetRows * map.tileSize) {
            throw mapgen::MapError(tilesetPath + ": the tileset picture is " +
                                   std::to_string(tileset.width()) + " x " +
                                   std::to_string(tileset.height()) + " px, the legend expects " +
                                   std::to_string(map.tilesetColumns * map.tileSize) + " x " +
                                   std::to_string(map.tilesetRows * map.tileSize));
        }
        for (const auto& dir : outDirs) {
            const std::filesystem::path base(dir);
            // The picture's name may hold subfolders. For "img/tiles.png" the next call creates
            // both DIR and DIR/img, which also gives the .tmx file its folder.
            const auto picture = base / map.tilesetImage;
            std::filesystem::create_directories(picture.parent_path());
            tileset.savePng(picture.string());
            mapgen::TmxWriter::save(map, (base / (name + ".tmx")).string());
        }
        if (!previewPath.empty()) {
            // Stays null when there is no --backdrop, and the preview then receives a null
            // pointer. The picture is owned here and outlives the save call.
            std::unique_ptr<mapgen::SvgPicture> backdrop;
            if (!backdropPath.empty()) {
                backdrop = std::make_unique<mapgen::SvgPicture>(backdropPath);
            }
            std::filesystem::create_directories(std::filesystem::path(previewPath).parent_path());
            mapgen::MapPreview::save(map, tileset, backdrop.get(), previewPath);
        }
    } catch (const std::exception& e) {
        std::cerr << "tovi-mapgen: " << e.what() << "\n";
        return 1;
    }
    // The preview's labels fill cairo's and fontconfig's font caches; empty
    // them so that a sanitizer build does not count them as leaks.
    cairo_debug_reset_static_data();
    FcFini();
    return 0;
}
