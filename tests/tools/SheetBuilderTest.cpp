/*
 * Runs the sheet builder on real files and judges it by what it leaves on disk. One test builds
 * the example sheet, reads the atlas XML of both scales back into maps and checks names, sizes and
 * trimming, then builds it again to compare bytes. The other writes small faulty sources into a
 * scratch folder and expects errors that name the file at fault. The tests need write access to
 * the temporary directory, and the first also needs the fixtures folder.
 */
#include "support/SheetBuilder.hpp"

#include "support/SheetManifest.hpp"
#include "support/ToolError.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string fixtures()
{
    // Without the variable the path is relative, so the tests must then be started from the folder
    // that holds tests/fixtures.
    const char* dir = std::getenv("TOVI_FIXTURES");
    return dir ? dir : "tests/fixtures";
}

fs::path scratch(const std::string& name)
{
    // The process id keeps test runs that overlap in time apart, and the name keeps the folders of
    // one run apart. Leftovers under the same path are wiped first, so a test starts from an empty
    // folder, which it removes itself at the end.
    fs::path p = fs::temp_directory_path() / ("tovi_sheet_test_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string slurp(const fs::path& p)
{
    // Binary mode matters because the contents are compared byte for byte.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write(const fs::path& p, const std::string& text)
{
    // The stream is a temporary, so it is closed and flushed at the end of this statement and the
    // builder can read the file straight away.
    std::ofstream(p, std::ios::binary) << text;
}

// One atlas entry. The f fields describe the untrimmed frame. They read as 0 when their attributes
// are absent, so the frame flag records whether a frame was given at all.
struct Sub {
    double x, y, w, h, fx, fy, fw, fh;
    bool frame;
};

std::map<std::string, Sub> readAtlas(const fs::path& xml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(xml.c_str())) << xml;
    // The map sorts by name, which is why the expected list further down is alphabetical. A name
    // that occurred twice would keep only its last entry.
    std::map<std::string, Sub> out;
    for (pugi::xml_node s : doc.child("TextureAtlas").children("SubTexture")) {
        out[s.attribute("name").value()] = {
            s.attribute("x").as_double(),          s.attribute("y").as_double(),
            s.attribute("width").as_double(),      s.attribute("height").as_double(),
            s.attribute("frameX").as_double(),     s.attribute("frameY").as_double(),
            s.attribute("frameWidth").as_double(), s.attribute("frameHeight").as_double(),
            bool(s.attribute("frameWidth"))};
    }
    return out;
}

TEST(SheetBuilder, BuildsTheExampleSheetAtBothScales)
{
    const fs::path out = scratch("example");
    const auto inputs = tools::SheetBuilder::build(fixtures() + "/sheets/Ejemplo/sheet.json", out.string(),
                                                   (out / "c.png").string(), 4);
    EXPECT_EQ(inputs.size(), 8u); // manifest, three SVGs, and an animation with its rig for each of two clips
    auto full = readAtlas(out / "1x/Ejemplo_Sheet_XML.xml");
    auto half = readAtlas(out / "0_5x/Ejemplo_Sheet_XML.xml");
    std::vector<std::string> names;
    for (auto& [name, sub] : full) {
        names.push_back(name);
    }
    // The guide layer "#guia" makes no frame; runs are numbered from 0000.
    const std::vector<std::string> expected = {
        "ex0000",     "ex0001",     "ex0002",     "normal0000", "normal0001", "normal0002", "normal0003",
        "saludo0000", "saludo0001", "saludo0002", "saludo0003", "saludo0004", "sombra",     "tiles_prueba"};
    EXPECT_EQ(names, expected);
    // Fatal on purpose, since the loop below compares the two maps entry by entry. A name absent
    // from half would be created there with zeros and fail the size checks.
    ASSERT_EQ(half.size(), full.size());
    for (auto& [name, f] : full) {
        const Sub& h = half[name];
        EXPECT_EQ(f.frame, name != "tiles_prueba") << name;
        // Frame offsets are zero or negative, so -fx is the empty margin on the left. A picture
        // 100 wide with fx = -10 ends at 110 and fits a frame of 120.
        if (f.frame) {
            EXPECT_DOUBLE_EQ(h.fw * 2, f.fw) << name;
            EXPECT_DOUBLE_EQ(h.fh * 2, f.fh) << name;
            // The trimmed picture lies inside its frame.
            EXPECT_LE(-f.fx + f.w, f.fw) << name;
            EXPECT_LE(-f.fy + f.h, f.fh) << name;
        }
    }
    // Guide layers ("#" labels) are dropped from every kind of source, so the drawings still trim.
    EXPECT_LT(full["normal0000"].w, 120);
    EXPECT_LT(full["sombra"].w, 132);
    // The frame keeps the full drawing size although the picture inside it was trimmed to less.
    EXPECT_EQ(full["normal0000"].fw, 120);
    EXPECT_EQ(full["normal0000"].fh, 160);
    EXPECT_EQ(full["tiles_prueba"].w, 64);
    EXPECT_EQ(half["tiles_prueba"].w, 32);
    EXPECT_LT(full["ex0000"].w, full["ex0002"].w); // the layers differ, so each frame shows only its own
    EXPECT_TRUE(fs::exists(out / "c.png"));
    EXPECT_TRUE(fs::exists(out / "0_5x/Ejemplo_Sheet_BMP.png"));

    // The same sources give the same bytes.
    const fs::path again = scratch("again");
    // The last two arguments differ from those of the first build, and the atlas files must still
    // come out identical.
    tools::SheetBuilder::build(fixtures() + "/sheets/Ejemplo/sheet.json", again.string(), "", 2);
    for (const char* f :
         {"1x/Ejemplo_Sheet_BMP.png", "1x/Ejemplo_Sheet_XML.xml", "0_5x/Ejemplo_Sheet_BMP.png"}) {
        EXPECT_EQ(slurp(out / f), slurp(again / f)) << f;
    }
    fs::remove_all(out);
    fs::remove_all(again);
}

TEST(SheetBuilder, BrokenSourcesFailNamingTheFile)
{
    const fs::path dir = scratch("broken");
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="5" height="5"/></svg>)";
    write(dir / "ok.svg", svg);
    write(dir / "broken.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect></svg>");
    write(dir / "mm.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="210mm" height="297mm"/>)");
    // The same valid drawing under a second name, so that the error about layers can be traced to
    // this file.
    write(dir / "nolayers.svg", svg);
    write(dir / "ok.anim.json", R"({"rig": "ok.svg", "clips": {"c": {"frames": 2, "keys": [{"at": 0}]}}})");
    write(dir / "bad.anim.json", "{ \"rig\": \"ok.svg\", ");
    // The animation is well formed, but its pose moves a part that ok.svg does not have, which
    // shows only once the pose meets the rig. The same file also serves the case of the unknown
    // clip.
    write(
        dir / "ghost.anim.json",
        R"({"rig": "ok.svg", "clips": {"c": {"frames": 1, "keys": [{"at": 0, "pose": {"nada": {"dx": 1}}}]}}})");
    struct Case {
        std::string regions;
        std::string file;
        std::string message;
    };
    // Each fault is blamed on the file that holds it. The prefix clash lies between two regions,
    // so there sheet.json is named although both of their sources are good.
    const Case cases[] = {
        {R"({"name": "a", "svg": "missing.svg"})", "missing.svg", "not found"},
        {R"({"name": "a", "svg": "broken.svg"})", "broken.svg", "not valid XML"},
        {R"({"name": "a", "svg": "mm.svg"})", "mm.svg", "pixel sizes"},
        {R"({"prefix": "a", "layers": "nolayers.svg"})", "nolayers.svg", "no Inkscape layer"},
        {R"({"prefix": "a", "rig": "bad.anim.json", "clip": "c"})", "bad.anim.json", "not valid JSON"},
        {R"({"prefix": "a", "rig": "ghost.anim.json", "clip": "c"})", "ghost.anim.json", "part \"nada\""},
        {R"({"prefix": "a", "rig": "ghost.anim.json", "clip": "otro"})", "ghost.anim.json",
         "no clip \"otro\""},
        {R"({"name": "ex_a", "svg": "ok.svg"}, {"prefix": "ex", "rig": "ok.anim.json", "clip": "c"})",
         "sheet.json", "begins with the prefix \"ex\""},
        {R"({"name": "a"})", "sheet.json", "needs \"name\" + \"svg\""},
    };
    for (const Case& c : cases) {
        // The manifest is rewritten for each case. The regions text goes inside the brackets as it
        // is, so one case can hold several regions separated by commas.
        write(dir / "sheet.json", R"({"texture": "T", "xml": "X", "regions": [)" + c.regions + "]}");
        try {
            tools::SheetBuilder::build((dir / "sheet.json").string(), (dir / "out").string(), "", 1);
            ADD_FAILURE() << c.regions;
        } catch (const tools::ToolError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.file + ":"), std::string::npos) << c.regions << " -> " << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    write(dir / "sheet.json", "{ \"texture\": ");
    EXPECT_THROW(tools::SheetManifest::load((dir / "sheet.json").string()), tools::ToolError);
    fs::remove_all(dir);
}

} // namespace
