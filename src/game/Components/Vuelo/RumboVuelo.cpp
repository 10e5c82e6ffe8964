/*
 * Maps the names "x" and "y" to the two heading components, so that the tweener can ease them by
 * name; VueloCaja starts its turns with these same names.
 */
#include "game/Components/Vuelo/RumboVuelo.hpp"

#include <stdexcept>
#include <string>

namespace game {

double RumboVuelo::getProperty(std::string_view name) const
{
    if (name == "x") {
        return x;
    }
    if (name == "y") {
        return y;
    }
    throw std::invalid_argument("RumboVuelo: no hay propiedad " + std::string(name));
}

void RumboVuelo::setProperty(std::string_view name, double value)
{
    if (name == "x") {
        x = value;
    } else if (name == "y") {
        y = value;
    } else {
        // An unknown name throws before anything is written, so the heading is left as it was.
        throw std::invalid_argument("RumboVuelo: no hay propiedad " + std::string(name));
    }
}

} // namespace game
