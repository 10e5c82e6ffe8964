/*
 * Loads the built assets from disk and holds them against the two catalogues and against the sizes
 * the game's code depends on. The catalogues turn keys into file paths, loadAtlas reads a picture
 * and its XML into a map of regions by name, and the tests pick regions from that map by exact
 * name or by prefix. A region keeps both its drawn rectangle and the frame it was trimmed from,
 * and it matters which of the two a check uses. loadAtlas makes checks of its own while reading,
 * so a test can fail before its own comparisons begin.
 */
#include "game/Assets_0_5x.hpp"
#include "game/Assets_1x.hpp"
#include "support/AssetChecks.hpp"
#include "support/AtlasContents.hpp"
#include "support/FontCoverage.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

fs::path assetDir()
{
    // The fallback is a relative path, so without the variable the tests must run from the folder
    // that holds build/.
    const char* dir = std::getenv("TOVI_ASSETS");
    return dir ? dir : "build/assets";
}

// One SubTexture of an atlas. x, y, w and h are the pixels stored in the picture; the f fields
// describe the untrimmed canvas and count only when frame is true. fx and fy are zero or negative:
// with fx = -10, w = 30 and fw = 50, the drawing has 10 empty pixels on its left and 10 on its
// right.
struct Region {
    int x, y, w, h;
    bool frame;
    double fx, fy, fw, fh;
    // The size the game sees: the frame when there is one.
    double logicalW() const { return frame ? fw : w; }
    double logicalH() const { return frame ? fh : h; }
};

struct LoadedAtlas {
    std::string imagePath;
    // Stays 0 when the picture can't be loaded, so the regions then fail the bounds check too.
    int pictureW = 0;
    int pictureH = 0;
    std::map<std::string, Region> regions;
};

// Lets a unique_ptr own a surface, so that it is freed even when a failed ASSERT returns early.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// The texture key that goes with an atlas XML key.
std::string textureOf(const std::string& xmlKey)
{
    // The one key without an underscore before XML; the general rule below would turn it into
    // "Botone_BMP".
    if (xmlKey == "BotonesXML") {
        return "Botones";
    }
    // Swaps a four-character ending, so the key must end in "_XML": "Cuadros_Sheet_XML" gives
    // "Cuadros_Sheet_BMP".
    return xmlKey.substr(0, xmlKey.size() - 4) + "_BMP";
}

// Reads an atlas and checks that each region fits its picture and its frame. It returns a value,
// which rules out the ASSERT macros, so after a failed check it carries on and returns whatever it
// could read.
LoadedAtlas loadAtlas(const fs::path& xml, const fs::path& png)
{
    LoadedAtlas a;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> picture(IMG_Load(png.c_str()));
    EXPECT_TRUE(picture) << png << ": " << IMG_GetError();
    if (picture) {
        a.pictureW = picture->w;
        a.pictureH = picture->h;
    }
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(xml.c_str())) << xml;
    pugi::xml_node root = doc.child("TextureAtlas");
    EXPECT_TRUE(root) << xml;
    a.imagePath = root.attribute("imagePath").value();
    for (pugi::xml_node s : root.children("SubTexture")) {
        // The values follow the order of Region's fields. A missing number reads as 0, which the w
        // > 0 and h > 0 checks catch for the size; the presence of frameWidth alone decides
        // whether the region has a frame.
        Region r{s.attribute("x").as_int(),
                 s.attribute("y").as_int(),
                 s.attribute("width").as_int(),
                 s.attribute("height").as_int(),
                 bool(s.attribute("frameWidth")),
                 s.attribute("frameX").as_double(),
                 s.attribute("frameY").as_double(),
                 s.attribute("frameWidth").as_double(),
                 s.attribute("frameHeight").as_double()};
        const std::string name = s.attribute("name").value();
        // Touching the picture's edge is allowed: in a picture 1024 wide, x = 1000 with w = 24
        // fits and w = 25 does not.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= a.pictureW &&
                    r.y + r.h <= a.pictureH)
            << xml << ": region " << name << " lies outside the " << a.pictureW << " x " << a.pictureH
            << " picture";
        if (r.frame) {
            // The offset and the drawn size together may not exceed the frame: fx = -10 and w = 30
            // fit fw = 40 but not fw = 39. The small margin absorbs rounding in fractional frame
            // values.
            EXPECT_TRUE(r.fx <= 0 && r.fy <= 0 && -r.fx + r.w <= r.fw + 1e-6 && -r.fy + r.h <= r.fh + 1e-6)
                << xml << ": region " << name << " does not lie inside its frame";
        }
        // A repeated name replaces the earlier region, so the map's size counts distinct names.
        a.regions[name] = r;
    }
    // Also catches a document without the expected root, where the loop above finds nothing.
    EXPECT_FALSE(a.regions.empty()) << xml;
    return a;
}

// Starts SDL_ttf once for the whole suite, because TTF_OpenFont fails without it.
class BuiltAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

// Opens each file of one catalogue with the loader or checker that suits its extension. A failed
// ASSERT returns from this function only: the rest of this catalogue is skipped, but the caller
// still goes on to the other one.
template <typename Catalogue> void checkEveryKeyLoads(const char* scale)
{
    for (const auto& e : Catalogue::entries()) {
        const std::string key(e.key);
        const fs::path file = assetDir() / std::string(e.file);
        SCOPED_TRACE(std::string(scale) + " " + key + " -> " + file.string());
        ASSERT_TRUE(fs::exists(file));
        const std::string ext = file.extension().string();
        if (ext == ".png") {
            std::unique_ptr<SDL_Surface, SurfaceDeleter> s(IMG_Load(file.c_str()));
            ASSERT_TRUE(s) << IMG_GetError();
            EXPECT_GT(s->w, 0);
        } else if (ext == ".xml") {
            const std::string texture = textureOf(key);
            // Asked before file(), which throws for a key the catalogue doesn't hold.
            ASSERT_TRUE(Catalogue::has(texture));
            LoadedAtlas atlas = loadAtlas(file, assetDir() / std::string(Catalogue::file(texture)));
            // The XML names its picture without a scale folder, so the same name is expected at
            // both sizes.
            EXPECT_EQ(atlas.imagePath, texture + ".png");
        } else if (ext == ".tmx") {
            // The checkers report a bad file by throwing, so the exception is turned into a
            // failure here and the loop goes on.
            EXPECT_NO_THROW(tools::AssetChecks::checkMap(file.string()));
        } else if (ext == ".pex") {
            EXPECT_NO_THROW(tools::AssetChecks::checkParticles(file.string()));
        } else if (ext == ".ttf") {
            TTF_Font* font = TTF_OpenFont(file.c_str(), 25);
            ASSERT_TRUE(font) << TTF_GetError();
            if (key == "FUENTE_2") {
                for (char32_t c : tools::FontCoverage::spanishAndGrouping()) {
                    // Not an ASSERT, so that all missing characters are listed and the loop still
                    // reaches TTF_CloseFont.
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                        << "U+" << std::hex << static_cast<unsigned>(c);
                }
            }
            TTF_CloseFont(font);
        } else {
            // A new kind of asset needs its own branch above before it can join a catalogue.
            ADD_FAILURE() << "unexpected kind of file";
        }
    }
}

TEST_F(BuiltAssets, EveryKeyOfBothCataloguesResolvesToAFileThatLoads)
{
    checkEveryKeyLoads<game::Assets_1x>("1x");
    checkEveryKeyLoads<game::Assets_0_5x>("0_5x");
}

// Every name and prefix the game reads from an atlas is there, a clip's frames share one frame size,
// and the half-size atlas shows the same logical sizes.
TEST_F(BuiltAssets, AtlasesHoldEveryNameAndPrefixTheGameReads)
{
    for (const tools::AtlasContent& content : tools::AtlasContents::all()) {
        SCOPED_TRACE(content.stem);
        const LoadedAtlas full = loadAtlas(assetDir() / std::string(game::Assets_1x::file(content.xml)),
                                           assetDir() / std::string(game::Assets_1x::file(content.texture)));
        const LoadedAtlas half =
            loadAtlas(assetDir() / std::string(game::Assets_0_5x::file(content.xml)),
                      assetDir() / std::string(game::Assets_0_5x::file(content.texture)));
        // With equal counts, finding each full-size name in the half-size map proves that both
        // hold the same names.
        ASSERT_EQ(full.regions.size(), half.regions.size());
        for (const auto& [name, r] : full.regions) {
            auto h = half.regions.find(name);
            ASSERT_NE(h, half.regions.end()) << name << " is missing at half size";
            // One pixel of slack allows for halving an odd size: 101 becomes 50 or 51, which
            // doubles to 100 or 102.
            EXPECT_NEAR(h->second.logicalW() * 2, r.logicalW(), 1.0) << name;
            EXPECT_NEAR(h->second.logicalH() * 2, r.logicalH(), 1.0) << name;
        }
        for (const tools::AtlasItem& item : content.items) {
            if (!item.checked) {
                continue;
            }
            // An image is looked up by its exact name; any other kind is treated as a clip, whose
            // name is a prefix.
            if (item.kind == tools::AtlasItem::Kind::Image) {
                auto it = full.regions.find(item.name);
                ASSERT_NE(it, full.regions.end()) << "no region named \"" << item.name << "\"";
                if (!item.trim) {
                    EXPECT_FALSE(it->second.frame) << item.name << " must be whole (\"trim\": false)";
                }
                continue;
            }
            // The pointers stay valid because the map they point into isn't changed while they are
            // in use.
            std::vector<const Region*> frames;
            for (const auto& [name, r] : full.regions) {
                if (name.rfind(item.name, 0) == 0) {
                    frames.push_back(&r);
                }
            }
            // A minimum, not an exact count. It doesn't stop the test, but with no frames the loop
            // below never runs, so front() is not called on an empty vector.
            EXPECT_GE(frames.size(), static_cast<std::size_t>(item.frames)) << "clip \"" << item.name << "\"";
            for (const Region* r : frames) {
                EXPECT_EQ(r->logicalW(), frames.front()->logicalW())
                    << "clip \"" << item.name << "\" frame sizes";
                EXPECT_EQ(r->logicalH(), frames.front()->logicalH())
                    << "clip \"" << item.name << "\" frame sizes";
            }
        }
    }
}

// What the bosses' code assumes of their clips beyond names and sizes: a throw split after the fifth of
// exactly eight frames, frames tall (and for the necromancer and the Count wide) enough for the beam's
// hit box, a hover narrow enough for the ship's four points to fit the view, a bolt and a blast hung
// from their bottom edge, and no stray region joining a clip under a short prefix such as "ex".
TEST_F(BuiltAssets, BossClipsKeepTheGeometryTheirCodeAssumes)
{
    // What one clip must satisfy. The minimum sizes are held against the logical size, the maximum
    // width against the trimmed drawing.
    struct Rule {
        const char* sheet;
        const char* prefix;
        int exactFrames;  // 0: any number
        double minFrameW; // logical pixels, 0: any
        double minFrameH;
        double maxDrawnW; // widest drawn (trimmed) frame, full-size pixels, 0: any
        enum {
            Anywhere,
            FirstFrame,
            EveryFrame
        } onBottom; // the drawing reaches its canvas's bottom edge, centred
    };
    // For example, the first row accepts any number of "andar" frames at least 101 high, each
    // drawn at most 176 wide, wherever the drawing sits in its canvas.
    const Rule rules[] = {
        {"Monstruo_Final_1", "andar", 0, 0, 101, 176, Rule::Anywhere},
        {"Monstruo_Final_1", "atacar_a", 0, 0, 101, 0, Rule::Anywhere},
        {"Monstruo_Final_1", "atacar_b", 8, 0, 101, 0, Rule::Anywhere},
        {"Monstruo_Final_1", "morir", 0, 0, 101, 0, Rule::Anywhere},
        {"Monstruo_Final_2", "reposo", 0, 101, 230, 0, Rule::Anywhere},
        {"Monstruo_Final_2", "andar", 0, 101, 230, 0, Rule::Anywhere},
        {"Monstruo_Final_2", "atacar_a", 0, 101, 230, 0, Rule::Anywhere},
        {"Monstruo_Final_2", "atacar_b", 0, 101, 230, 0, Rule::Anywhere},
        {"Monstruo_Final_2", "morir", 0, 101, 230, 0, Rule::Anywhere},
        {"Monstruo_Final_2", "rayo", 0, 0, 0, 0, Rule::EveryFrame},
        {"Monstruo_Final_2", "ex", 0, 0, 0, 0, Rule::FirstFrame},
        {"Monstruo_Final_3", "andar", 0, 101, 250, 0, Rule::Anywhere},
        {"Monstruo_Final_3", "ataque_a", 0, 101, 250, 0, Rule::Anywhere},
        {"Monstruo_Final_3", "ataque_bucle", 0, 101, 250, 0, Rule::Anywhere},
        {"Monstruo_Final_3", "ataque_c", 0, 101, 250, 0, Rule::Anywhere},
        {"Monstruo_Final_3", "morir", 0, 101, 250, 0, Rule::Anywhere},
    };
    // Keeps each sheet once loaded, since several rows share one and loading decodes the whole
    // picture.
    std::map<std::string, LoadedAtlas> atlases;
    for (const Rule& rule : rules) {
        SCOPED_TRACE(std::string(rule.sheet) + " \"" + rule.prefix + "\"");
        auto it = atlases.find(rule.sheet);
        if (it == atlases.end()) {
            const tools::AtlasContent* content = tools::AtlasContents::find(rule.sheet);
            ASSERT_NE(content, nullptr);
            it = atlases
                     .emplace(rule.sheet,
                              loadAtlas(assetDir() / std::string(game::Assets_1x::file(content->xml)),
                                        assetDir() / std::string(game::Assets_1x::file(content->texture))))
                     .first;
        }
        const std::string prefix = rule.prefix;
        // Serves both as the count and as the position in the clip. The map runs in name order,
        // and with four-digit numbers that is also numeric order, so the frame seen at 1 is the
        // clip's first.
        int frames = 0;
        for (const auto& [name, r] : it->second.regions) {
            if (name.rfind(prefix, 0) != 0) {
                continue;
            }
            ++frames;
            const std::string number = name.substr(prefix.size());
            // Exactly four digits must follow the prefix: under "ex", a region "extra0001" leaves
            // "tra0001" and fails.
            EXPECT_TRUE(number.size() == 4 && number.find_first_not_of("0123456789") == std::string::npos)
                << name << " joins the clip but is not one of its numbered frames";
            EXPECT_GE(r.logicalW(), rule.minFrameW) << name;
            EXPECT_GE(r.logicalH(), rule.minFrameH) << name;
            if (rule.maxDrawnW > 0) {
                EXPECT_LE(r.w, rule.maxDrawnW) << name << " is drawn too wide";
            }
            if (rule.onBottom == Rule::EveryFrame || (rule.onBottom == Rule::FirstFrame && frames == 1)) {
                // The two checks below need real frame values, and those read as 0 when the
                // attributes are absent.
                ASSERT_TRUE(r.frame) << name;
                // The empty space above plus the drawn height must come to the canvas height: fy =
                // -20 and h = 80 reach the bottom of fh = 100.
                EXPECT_NEAR(-r.fy + r.h, r.fh, 1.0) << name << " does not reach its bottom edge";
                // The drawing's middle may be off by a quarter of the canvas width: with fw = 100
                // it may lie from 25 to 75, so fx = -30 and w = 40, with its middle at 50, passes.
                EXPECT_NEAR(-r.fx + r.w / 2.0, r.fw / 2.0, r.fw / 4.0) << name << " is not centred";
            }
        }
        // Without this, a prefix that matches nothing would pass, as the loop would have checked
        // no region.
        EXPECT_GT(frames, 0);
        if (rule.exactFrames > 0) {
            EXPECT_EQ(frames, rule.exactFrames);
        }
    }
}

// Frame sizes the game's geometry depends on. An ordinary monster's hit box is its frame less 25 px
// across and 100 px down, so a smaller frame can never be lit by the beam; a painting is removed once its
// left edge passes 150 px left of the screen, so a wider one would vanish while still in view.
struct FrameLimits {
    const char* stem;
    const char* prefix;
    // Exclusive because a frame of exactly 25 by 100 would leave a hit box of no size; 26 by 101
    // leaves one pixel each way.
    double minW, minH; // exclusive lower bounds, logical pixels
    double maxW;       // inclusive upper bound, logical pixels (0: none)
};

// The monster rows set only lower bounds. The "Cuadros" row sets the upper one, and its zero
// minimums merely ask for a size above nothing.
constexpr FrameLimits frameLimits[] = {
    {"Fantasma", "andar", 25, 100, 0}, {"Fantasma", "atacar", 25, 100, 0}, {"Fantasma", "morir", 25, 100, 0},
    {"Gargola", "salir", 25, 100, 0},  {"Gargola", "andar", 25, 100, 0},   {"Gargola", "atacar", 25, 100, 0},
    {"Gargola", "morir", 25, 100, 0},  {"Vampiro", "andar_", 25, 100, 0},  {"Vampiro", "atacar_", 25, 100, 0},
    {"Vampiro", "morir_", 25, 100, 0}, {"Vampiro", "trans_", 25, 100, 0},  {"Mago", "", 25, 100, 0},
    {"Bruja", "", 25, 100, 0},         {"Aracnido", "andar", 25, 100, 0},  {"Aracnido", "atacar", 25, 100, 0},
    {"Aracnido", "morir", 25, 100, 0}, {"Gusano", "", 25, 100, 0},         {"Cuadros", "cuadro_", 0, 0, 150},
};

TEST_F(BuiltAssets, MonsterFramesCanBeHitAndPaintingsLeaveOffScreen)
{
    for (const FrameLimits& row : frameLimits) {
        const std::string stem = row.stem;
        SCOPED_TRACE(stem + " " + row.prefix);
        const tools::AtlasContent* content = tools::AtlasContents::find(stem);
        ASSERT_NE(content, nullptr);
        const LoadedAtlas atlas =
            loadAtlas(assetDir() / std::string(game::Assets_1x::file(content->xml)),
                      assetDir() / std::string(game::Assets_1x::file(content->texture)));
        int seen = 0;
        for (const auto& [name, r] : atlas.regions) {
            if (name.rfind(row.prefix, 0) != 0) {
                continue;
            }
            ++seen;
            EXPECT_GT(r.logicalW(), row.minW) << name;
            EXPECT_GT(r.logicalH(), row.minH) << name;
            if (row.maxW > 0) {
                EXPECT_LE(r.logicalW(), row.maxW) << name;
            }
        }
        EXPECT_GT(seen, 0) << "no region begins with \"" << row.prefix << "\"";
    }
}

// Each tileset of a stage map is a whole region of that stage's atlas, exactly the size the map gives.
TEST_F(BuiltAssets, MapTilesetsAreWholeRegionsOfTheirStageAtlas)
{
    for (int stage = 1; stage <= 3; ++stage) {
        const std::string n = std::to_string(stage);
        SCOPED_TRACE("Mapa_" + n);
        // The map's checker also returns its tilesets, with the picture name and size that the
        // atlas is compared with below.
        auto info = tools::AssetChecks::checkMap(
            (assetDir() / std::string(game::Assets_1x::file("Mapa_" + n))).string());
        const LoadedAtlas atlas =
            loadAtlas(assetDir() / std::string(game::Assets_1x::file("Pantalla" + n + "_XML")),
                      assetDir() / std::string(game::Assets_1x::file("Pantalla" + n + "_BMP")));
        for (const auto& ts : info.tilesets) {
            auto it = atlas.regions.find(ts.picture);
            ASSERT_NE(it, atlas.regions.end())
                << "tileset picture \"" << ts.picture << "\" is not in the atlas";
            // An untrimmed region's w and h are its whole size, which is what makes the two
            // comparisons below meaningful.
            EXPECT_FALSE(it->second.frame) << ts.picture << " is trimmed";
            EXPECT_EQ(it->second.w, ts.width) << ts.picture;
            EXPECT_EQ(it->second.h, ts.height) << ts.picture;
        }
    }
}

} // namespace
