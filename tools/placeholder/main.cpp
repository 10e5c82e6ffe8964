// tovi-placeholder: marked stand-ins for assets whose sources are not drawn yet.
//   tovi-placeholder sheet <stem> <asset-dir> [--contact <png>]
//   tovi-placeholder map <stage> <stage-atlas.xml> <out.tmx>...
//   tovi-placeholder particle-config <key> <out.pex>...
//   tovi-placeholder picture <key> <out.png> <scale> [<out.png> <scale>]...
#include "support/AtlasContents.hpp"
#include "support/CommandLine.hpp"
#include "support/Placeholders.hpp"
#include "support/SheetBuilder.hpp"
#include "support/SvgDocument.hpp"
#include "support/TextFile.hpp"
#include "support/ToolError.hpp"

#include <pugixml.hpp>

namespace {

// The stage atlas's tileset picture: its first whole (untrimmed) region, other than the backdrop, whose
// sides are whole numbers of 32-pixel cells.
void findTileset(const std::string& xmlPath, std::string& name, int& w, int& h)
{
    pugi::xml_document doc;
    if (!doc.load_file(xmlPath.c_str())) {
        throw tools::ToolError(xmlPath, "cannot read the stage atlas");
    }
    // If the root element is missing, pugixml gives an empty node with no children, and the search
    // ends in the error below.
    for (pugi::xml_node s : doc.child("TextureAtlas").children("SubTexture")) {
        const std::string n = s.attribute("name").value();
        // w and h are overwritten for each region tried, so they can be used only once the
        // function has returned normally. A missing attribute reads as 0 and fails the size test.
        w = s.attribute("width").as_int();
        h = s.attribute("height").as_int();
        // A frameWidth attribute marks a trimmed region, whose sides no longer follow the tile
        // grid. A 256 x 128 region passes as 8 x 4 cells, while 250 x 30 fails. The backdrop is
        // excluded by name because it sorts before "tiles_..." in an atlas in name order and would
        // be taken first if its sides happened to be multiples of 32.
        if (n != "fondo_trasero01" && !s.attribute("frameWidth") && w >= 64 && h >= 32 && w % 32 == 0 &&
            h % 32 == 0) {
            name = n;
            return;
        }
    }
    throw tools::ToolError(xmlPath,
                           "has no whole region of 32-pixel cells (at least 2 x 1) to use as a tileset");
}

} // namespace

// The first word picks the kind and the second its key: an atlas stem, a stage number, or a
// particle or picture name. Failures leave the lambda as exceptions, so each branch only has to
// deal with the normal course.
int main(int argc, char** argv)
{
    return tools::CommandLine::run("tovi-placeholder", [&] {
        tools::CommandLine cl(argc, argv, "tovi-placeholder sheet|map|particle-config|picture ...");
        const auto& p = cl.positional();
        // p[0] to p[2] are indexed below on the strength of this test. It looks only for too few
        // words because three of the kinds take a list of outputs.
        if (p.size() < 3) {
            cl.expect(3);
        }
        const std::string& what = p[0];
        if (what == "sheet") {
            cl.expect(3);
            // Points into the static table of AtlasContents, so it is not owned here and must not
            // be deleted.
            const tools::AtlasContent* atlas = tools::AtlasContents::find(p[1]);
            if (!atlas) {
                throw tools::ToolError(p[1], "is not an atlas of the game");
            }
            tools::SheetBuilder::writeSheet(tools::Placeholders::sheetJobs(*atlas), atlas->texture,
                                            atlas->xml, p[2], cl.option("contact"), "placeholder " + p[1],
                                            cl.threads());
        } else if (what == "map") {
            std::string name;
            int w = 0;
            int h = 0;
            findTileset(p[2], name, w, h);
            // The map is made once and the same text goes to each path from p[3] on, so the copies
            // cannot differ.
            const std::string tmx = tools::Placeholders::map(std::stoi(p[1]), name, w, h);
            for (std::size_t i = 3; i < p.size(); ++i) {
                tools::TextFile::write(p[i], tmx);
            }
        } else if (what == "particle-config") {
            const std::string pex = tools::Placeholders::particleConfig(
                p[1], tools::Placeholders::particleTextureOf(p[1]) + ".png");
            for (std::size_t i = 2; i < p.size(); ++i) {
                tools::TextFile::write(p[i], pex);
            }
        } else if (what == "picture") {
            const std::string& key = p[1];
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test: "Plantilla_x" is a template, "x_Plantilla" is a particle picture.
            const bool isTemplate = key.rfind("Plantilla", 0) == 0;
            const std::string svg = isTemplate ? tools::Placeholders::templatePicture(key)
                                               : tools::Placeholders::particlePicture(key);
            // Parsed once and drawn again for each path and scale pair, so each size is rendered
            // from the vector shapes and not resampled from another size.
            tools::SvgDocument doc = tools::SvgDocument::parse(svg, "placeholder " + key);
            for (std::size_t i = 2; i + 1 < p.size(); i += 2) {
                doc.render(std::stod(p[i + 1])).savePng(p[i]);
            }
        } else {
            throw tools::ToolError("command line", "unknown kind \"" + what + "\"");
        }
    });
}
