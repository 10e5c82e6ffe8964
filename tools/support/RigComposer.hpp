#pragma once

#include "support/RigAnimation.hpp"
#include "support/SvgDocument.hpp"

#include <map>
#include <string>

namespace tools {

// Poses a rig: gives each named part the transform
// translate(dx, dy) . rotate(rot about pivot) . scale(sx, sy about pivot), outside the part's own
// transform (the pivot is in the parent's coordinates), and sets its opacity and visibility.
class RigComposer final {
public:
    // A posed copy of the rig; throws ToolError naming the animation file when a part is not in the rig.
    static SvgDocument compose(const SvgDocument& rig, const RigAnimation& animation,
                               const std::map<std::string, PartPose>& pose);
    // The SVG transform text of one part's pose, to put in front of its own transform.
    static std::string transformOf(const PartPose& pose, const std::array<double, 2>& pivot);
};

} // namespace tools
