/*
 * Tests the helpers that check and pack game assets: map and particle files, font coverage and the
 * rectangle packer. The file checks are fed generated placeholders, first intact and then with one
 * fault per case, through scratch files because the checks take a path. A broken file must give a
 * ToolError whose message starts with that path and names the rule.
 */
#include "support/AssetChecks.hpp"

#include "support/FontCoverage.hpp"
#include "support/MaxRectsPacker.hpp"
#include "support/Placeholders.hpp"
#include "support/ToolError.hpp"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test processes that run at the same time from overwriting each
// other's files. The caller removes the file.
fs::path scratchFile(const std::string& name, const std::string& text)
{
    fs::path p = fs::temp_directory_path() / ("tovi_check_" + std::to_string(::getpid()) + "_" + name);
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

std::string replace(std::string s, const std::string& from, const std::string& to)
{
    // Only the first match is replaced. A missing pattern is reported here, because the text would
    // come back unedited and the case would no longer test its rule.
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

TEST(AssetChecks, PlaceholderMapIsWhatTheLoaderReads)
{
    const std::string tmx = tools::Placeholders::map(2, "tiles_pantalla2", 256, 128);
    fs::path p = scratchFile("ok.tmx", tmx);
    auto info = tools::AssetChecks::checkMap(p.string());
    EXPECT_EQ(info.width, 402);
    EXPECT_EQ(info.height, 27);
    ASSERT_EQ(info.tilesets.size(), 1u);
    EXPECT_EQ(info.tilesets[0].picture, "tiles_pantalla2");
    EXPECT_EQ(info.tilesets[0].width, 256);

    // The floor row is tile 1 (its top is a platform), everything above it is empty.
    pugi::xml_document doc;
    doc.load_string(tmx.c_str());
    auto cells =
        tools::AssetChecks::inflateBase64(doc.child("map").child("layer").child("data").text().get(), "t");
    // A cell takes four bytes and this reads the first, the low byte of the tile id, which is
    // enough for ids under 256. Row 22, column 401 is cell 22 * 402 + 401 = 9245, at byte 36980.
    auto cell = [&](int row, int col) { return cells[(static_cast<std::size_t>(row) * 402 + col) * 4]; };
    EXPECT_EQ(cell(21, 100), 0);
    EXPECT_EQ(cell(22, 0), 1);
    EXPECT_EQ(cell(22, 401), 1);
    EXPECT_EQ(cell(26, 7), 2);
    fs::remove(p);
}

TEST(AssetChecks, BrokenMapsAndParticleFilesFailNamingTheFile)
{
    const std::string tmx = tools::Placeholders::map(1, "tiles", 64, 32);
    struct Case {
        std::string text;
        const char* message;
    };
    // The patterns carry neighbouring text to pick the right element. AAAA is still valid Base64,
    // three zero bytes, so that case gets as far as zlib and fails there. The last case changes
    // only the declared width: 400 * 27 is 10800, while the data still holds 402 * 27 = 10854
    // cells.
    const Case maps[] = {
        {"<map", "not valid XML"},
        {replace(tmx, "name=\"prota\"", "name=\"heroe\""), "exactly one object named \"prota\""},
        {replace(tmx, "compression=\"zlib\">", "compression=\"zlib\">AAAA"), "not Base64 + zlib"},
        {replace(tmx, "tilewidth=\"32\" tileheight=\"32\" infinite",
                 "tilewidth=\"16\" tileheight=\"16\" infinite"),
         "32 x 32"},
        {replace(tmx, "<tileset firstgid=\"1\"", "<tileset source=\"x.tsx\" firstgid=\"1\""),
         "external tileset"},
        {replace(tmx, "width=\"402\" height=\"27\" tilewidth", "width=\"400\" height=\"27\" tilewidth"),
         "holds 10854 cells"},
    };
    for (const Case& c : maps) {
        fs::path p = scratchFile("Mapa_9.tmx", c.text);
        try {
            tools::AssetChecks::checkMap(p.string());
            ADD_FAILURE() << c.message;
        } catch (const tools::ToolError& e) {
            // Searching from position 0 with rfind can match only at the very start, so the
            // message must begin with the path.
            EXPECT_EQ(std::string(e.what()).rfind(p.string(), 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        fs::remove(p);
    }

    const std::string pex = tools::Placeholders::particleConfig("BolaVerdeConfig", "BolaVerdeParticle.png");
    fs::path good = scratchFile("ok.pex", pex);
    // The unedited file has to pass, or the failures below would prove nothing about the edits.
    EXPECT_NO_THROW(tools::AssetChecks::checkParticles(good.string()));
    fs::remove(good);
    const Case particles[] = {
        {"<particleEmitterConfig>", "not valid XML"},
        {"<emitter/>", "not <particleEmitterConfig>"},
        {replace(pex, "<texture name=\"BolaVerdeParticle.png\"/>", ""), "no <texture>"},
        {replace(pex, "<maxParticles value=\"50\"/>", "<maxParticles value=\"0\"/>"), "above 0"},
    };
    for (const Case& c : particles) {
        fs::path p = scratchFile("Bola.pex", c.text);
        try {
            tools::AssetChecks::checkParticles(p.string());
            ADD_FAILURE() << c.message;
        } catch (const tools::ToolError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(p.string(), 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        fs::remove(p);
    }
}

TEST(FontCoverage, FindsTheCharactersAFontLacks)
{
    const std::string comic = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
    const std::string andika = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
    ASSERT_TRUE(fs::exists(comic) && fs::exists(andika)) << "run scripts/install-deps.sh";
    EXPECT_TRUE(tools::FontCoverage::missing(comic, tools::FontCoverage::spanish()).empty());
    // U+202F is the narrow no-break space. The Spanish set alone is fully covered, so the gap
    // comes from the grouping characters.
    EXPECT_EQ(tools::FontCoverage::missing(comic, tools::FontCoverage::spanishAndGrouping()),
              std::vector<char32_t>{0x202f});
    EXPECT_TRUE(tools::FontCoverage::missing(andika, tools::FontCoverage::spanishAndGrouping()).empty());
    EXPECT_EQ(tools::FontCoverage::describe({0xa0, 0x202f}), "U+00A0 U+202F");
    EXPECT_THROW(tools::FontCoverage::missing("/nonexistent.ttf", {0x41}), tools::ToolError);
}

TEST(MaxRectsPacker, PlacesWithoutOverlapUntilFull)
{
    tools::MaxRectsPacker packer(100, 100);
    std::vector<tools::MaxRectsPacker::Rect> placed;
    // The sizes vary without a random source: widths stay within 7 to 29 and heights within 5 to
    // 23, so i = 1 gives 20 x 12. The loop ends at the first refusal.
    for (int i = 0; i < 40; ++i) {
        auto r = packer.insert(7 + (i * 13) % 23, 5 + (i * 7) % 19);
        if (!r) {
            break;
        }
        EXPECT_LE(r->x + r->w, 100);
        EXPECT_LE(r->y + r->h, 100);
        for (const auto& o : placed) {
            const bool apart =
                r->x + r->w <= o.x || o.x + o.w <= r->x || r->y + r->h <= o.y || o.y + o.h <= r->y;
            EXPECT_TRUE(apart);
        }
        placed.push_back(*r);
    }
    EXPECT_GT(placed.size(), 20u);
    // Two 32 x 32 squares use up all of 64 x 32, so even a single pixel must be refused.
    tools::MaxRectsPacker exact(64, 32);
    EXPECT_TRUE(exact.insert(32, 32));
    EXPECT_TRUE(exact.insert(32, 32));
    EXPECT_FALSE(exact.insert(1, 1));
}

} // namespace
