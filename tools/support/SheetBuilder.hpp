#pragma once

#include "support/AtlasBuilder.hpp"
#include "support/SheetManifest.hpp"

#include <string>
#include <vector>

namespace tools {

// One frame to rasterise: a whole SVG document (already posed or with one layer shown).
struct FrameJob {
    std::string name;
    std::string run;    // the prefix of the run it belongs to, empty for a single region
    std::string svg;    // the document's text
    std::string source; // the file it came from, for messages and relative links
    double width = 0;   // canvas, logical pixels
    double height = 0;
    bool trim = true;
    int pad = 2;
    int extrude = 1;
};

// Builds the two atlases (full and half size) of one sheet, their XML and a contact sheet.
class SheetBuilder final {
public:
    // Scales of the two catalogues and their folders under the asset output folder.
    static constexpr double kFullScale = 1.0;
    static constexpr double kHalfScale = 0.5;

    // Every frame the manifest makes, in manifest order; appends every file read to `inputs`.
    // Throws ToolError naming the file at fault.
    static std::vector<FrameJob> frameJobs(const SheetManifest& manifest, std::vector<std::string>& inputs);

    // Throws ToolError naming `where` when a region's name begins with the prefix of a run it is not part of
    // (the game would put it in that clip).
    static void checkPrefixes(const std::vector<FrameJob>& jobs, const std::string& where);

    // Rasterises every job at `scale` on up to `threads` threads and packs them.
    static Atlas buildAtlas(const std::vector<FrameJob>& jobs, double scale, const std::string& where,
                            int threads);

    // Writes <out>/1x/<texture>.png and .xml, the same under 0_5x, and the contact sheet when
    // `contactPath` is not empty.
    static void writeSheet(const std::vector<FrameJob>& jobs, const std::string& texture,
                           const std::string& xml, const std::string& outputDir,
                           const std::string& contactPath, const std::string& where, int threads);

    // The whole build of one sheet.json; returns every file it read.
    static std::vector<std::string> build(const std::string& manifestPath, const std::string& outputDir,
                                          const std::string& contactPath, int threads);
};

} // namespace tools
