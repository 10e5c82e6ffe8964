#pragma once

#include "support/AtlasBuilder.hpp"

#include <string>

namespace tools {

// A picture for a person to check an atlas with: every region on a checkerboard, inside the outline of
// its frame, with its name under it.
class ContactSheet final {
public:
    static Raster render(const Atlas& atlas, const std::string& title);
};

} // namespace tools
