#pragma once

#include <string_view>

namespace platform {

// An object with named numeric properties that tweens can read and write (x, alpha, scaleX...).
// Unknown names throw std::invalid_argument naming the property.
class Tweenable {
public:
    virtual ~Tweenable() = default;

    virtual double getProperty(std::string_view name) const = 0;
    virtual void setProperty(std::string_view name, double value) = 0;
};

} // namespace platform
