#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace tools {

// What one part of a rig looks like at one instant of a clip.
struct PartPose {
    double rot = 0; // degrees, clockwise, about the pivot
    double dx = 0;  // offset in the parent's units
    double dy = 0;
    double sx = 1; // scale about the pivot
    double sy = 1;
    double opacity = 1; // multiplies the part's own opacity
    bool show = true;
    bool showGiven = false; // whether the clip switches this part at all
};

// A rig animation file (*.anim.json): the rig SVG it poses, each part's pivot and the clips with their
// keyed poses. Values a key leaves out are carried from the nearest earlier key that gives them.
class RigAnimation final {
public:
    enum class Ease { Smooth, Linear, Step };

    struct Key {
        double at = 0; // clip time, 0 to 1
        Ease ease = Ease::Smooth;
        std::map<std::string, PartPose> pose; // every part of the clip, carried values filled in
    };

    struct Clip {
        std::string name;
        int frames = 1;
        bool loop = false;
        std::vector<Key> keys;
    };

    // Reads and checks the file; throws ToolError naming it (and the clip or part) on any fault.
    static RigAnimation load(const std::string& path);
    static RigAnimation parse(const std::string& json, const std::string& path);

    // The rig SVG, resolved against the animation file's folder.
    const std::string& rigPath() const { return rigPath_; }
    const std::string& path() const { return path_; }
    // The pivot in the part's parent coordinates; [0, 0] for a part without one.
    std::array<double, 2> pivot(const std::string& part) const;
    bool hasPivot(const std::string& part) const { return pivots_.count(part) != 0; }
    // Throws ToolError naming the file when the clip does not exist.
    const Clip& clip(const std::string& name) const;
    const std::map<std::string, Clip>& clips() const { return clips_; }

    // Clip time of frame i: i / frames for a looping clip, i / (frames - 1) for one that plays once.
    static double frameTime(const Clip& clip, int frame);
    // Every part the clip names, posed at clip time t (0 to 1).
    static std::map<std::string, PartPose> poseAt(const Clip& clip, double t);
    static double ease(Ease ease, double u);

private:
    std::string path_;
    std::string rigPath_;
    std::map<std::string, std::array<double, 2>> pivots_;
    std::map<std::string, Clip> clips_;
};

} // namespace tools
