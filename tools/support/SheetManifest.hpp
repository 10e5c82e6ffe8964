#pragma once

#include <string>
#include <vector>

namespace tools {

// One entry of a sheet.json: a single region or a numbered run of frames.
struct RegionEntry {
    enum class Kind { Svg, Layers, Rig };
    Kind kind = Kind::Svg;
    std::string name; // the region's name (Svg) or the run's prefix (Layers, Rig)
    std::string file; // the SVG or the animation file, resolved against the sheet's folder
    std::string clip; // Rig only
    bool trim = true;
    int pad = 2;     // atlas pixels
    int extrude = 1; // atlas pixels
};

// A sheet.json: the two catalogue keys of one atlas and what it holds.
class SheetManifest final {
public:
    // Reads and checks the file; throws ToolError naming it on any fault.
    static SheetManifest load(const std::string& path);
    static SheetManifest parse(const std::string& json, const std::string& path);

    const std::string& path() const { return path_; }
    const std::string& texture() const { return texture_; }
    const std::string& xml() const { return xml_; }
    const std::vector<RegionEntry>& regions() const { return regions_; }

private:
    std::string path_;
    std::string texture_;
    std::string xml_;
    std::vector<RegionEntry> regions_;
};

} // namespace tools
