/*
 * Converts smoothing modes to and from their names; a mode read from "trilinear" is named
 * "bilinear" when written back.
 */
#include "platform/display/Smoothing.hpp"

#include <stdexcept>

namespace platform {

Smoothing smoothingFromName(std::string_view name)
{
    if (name == "none") {
        return Smoothing::NONE;
    }
    if (name == "bilinear" || name == "trilinear") {
        return Smoothing::BILINEAR;
    }
    throw std::invalid_argument("unknown smoothing mode \"" + std::string(name) +
                                "\" (expected \"none\" or \"bilinear\")");
}

std::string smoothingName(Smoothing smoothing)
{
    return smoothing == Smoothing::NONE ? "none" : "bilinear";
}

} // namespace platform
