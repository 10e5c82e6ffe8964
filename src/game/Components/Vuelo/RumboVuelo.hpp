#pragma once

#include "platform/core/Tweenable.hpp"

#include <string_view>

namespace game {

// A flyer's heading as the tween library eases it: a point with the properties "x" and "y". It
// is a unit vector whenever no turn is being eased; in the middle of a turn it is shorter.
class RumboVuelo final : public platform::Tweenable {
public:
    // Components of the heading (map pixels per map pixel flown; y grows downward).
    double x = 0.0;
    double y = 0.0;

    // "x" or "y"; std::invalid_argument naming the property for any other name.
    double getProperty(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;
};

} // namespace game
