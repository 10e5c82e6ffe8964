// tovi-raster: draws one SVG whole, at each scale given, into PNG files.
#include "support/CommandLine.hpp"
#include "support/SvgDocument.hpp"
#include "support/ToolError.hpp"

int main(int argc, char** argv)
{
    return tools::CommandLine::run("tovi-raster", [&] {
        tools::CommandLine cl(argc, argv, "tovi-raster <in.svg> <out.png> <scale> [<out.png> <scale>]...");
        const auto& p = cl.positional();
        // One input plus whole pairs makes an odd count: 3, 5, 7 and so on. An even count means
        // that a path has lost its scale.
        if (p.size() < 3 || p.size() % 2 == 0) {
            cl.expect(3);
        }
        tools::SvgDocument doc = tools::SvgDocument::load(p[0]);
        // Pairs start at p[1], after the input, and each scale is rendered afresh from the same
        // document.
        for (std::size_t i = 1; i + 1 < p.size(); i += 2) {
            doc.render(std::stod(p[i + 1])).savePng(p[i]);
        }
    });
}
