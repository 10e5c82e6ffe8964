// tovi-sheet: builds one texture atlas from a sheet.json, at full and half size, with its atlas XML and a
// contact sheet.
#include "support/CommandLine.hpp"
#include "support/SheetBuilder.hpp"

int main(int argc, char** argv)
{
    return tools::CommandLine::run("tovi-sheet", [&] {
        tools::CommandLine cl(
            argc, argv,
            "tovi-sheet <sheet.json> <asset-dir> [--contact <png>] [--depfile <file> --target "
            "<output>] [--jobs N]");
        cl.expect(2);
        auto inputs = tools::SheetBuilder::build(cl.positional()[0], cl.positional()[1], cl.option("contact"),
                                                 cl.threads());
        if (!cl.option("depfile").empty()) {
            tools::CommandLine::writeDepfile(cl.option("depfile"), cl.option("target"), inputs);
        }
    });
}
