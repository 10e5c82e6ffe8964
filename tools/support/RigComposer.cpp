/*
 * Applies a pose to a copy of the rig and leaves the rig itself unchanged, so one rig can serve
 * many frames. compose() finds each part by id, puts the text from transformOf() before the part's
 * own transform and then adjusts opacity and visibility.
 */
#include "support/RigComposer.hpp"

#include "support/ToolError.hpp"

namespace tools {

std::string RigComposer::transformOf(const PartPose& p, const std::array<double, 2>& pivot)
{
    using N = SvgDocument;
    std::string t;
    if (p.dx != 0 || p.dy != 0) {
        t += "translate(" + N::number(p.dx) + "," + N::number(p.dy) + ") ";
    }
    if (p.rot != 0) {
        t += "rotate(" + N::number(p.rot) + "," + N::number(pivot[0]) + "," + N::number(pivot[1]) + ") ";
    }
    // SVG applies a list from right to left: the pivot moves to the origin, the scale acts, and
    // the pivot moves back. With pivot x 10 and sx 2, x = 12 becomes 14 while 10 stays.
    if (p.sx != 1 || p.sy != 1) {
        t += "translate(" + N::number(pivot[0]) + "," + N::number(pivot[1]) + ") scale(" + N::number(p.sx) +
             "," + N::number(p.sy) + ") translate(" + N::number(-pivot[0]) + "," + N::number(-pivot[1]) +
             ") ";
    }
    if (!t.empty()) {
        t.pop_back();
    }
    return t;
}

SvgDocument RigComposer::compose(const SvgDocument& rig, const RigAnimation& animation,
                                 const std::map<std::string, PartPose>& pose)
{
    SvgDocument posed = rig.clone();
    for (const auto& [part, p] : pose) {
        pugi::xml_node node = posed.findById(part);
        if (!node) {
            throw ToolError(animation.path(), "part \"" + part + "\" is not an id in the rig " + rig.path());
        }
        const std::string own = node.attribute("transform").value();
        std::string transform = transformOf(p, animation.pivot(part));
        if (!own.empty()) {
            transform = transform.empty() ? own : transform + " " + own;
        }
        if (!transform.empty()) {
            pugi::xml_attribute a = node.attribute("transform");
            if (!a) {
                a = node.append_attribute("transform");
            }
            a.set_value(transform.c_str());
        }
        // Multiplies, so a part at 0.5 posed with 0.5 becomes 0.25.
        if (p.opacity != 1) {
            SvgDocument::setOpacity(node, SvgDocument::opacityOf(node) * p.opacity);
        }
        if (p.showGiven) {
            SvgDocument::setShown(node, p.show);
        }
    }
    return posed;
}

} // namespace tools
