#pragma once

#include "kit/utils/ResourceCatalogue.hpp"

#include <array>
#include <string_view>

namespace game {

// The half-size resource catalogue for small screens: the first 60 keys of Assets_1x, the same keys in
// the same order, with the pictures and atlases at half the pixel size; it has no fonts or templates.
// Each key names one built file, relative to the asset folder (<build>/assets); the table keeps the
// catalogue's own key order.
class Assets_0_5x final : public kit::ResourceCatalogue<Assets_0_5x, 60> {
public:
    // The name its lookup errors give.
    static constexpr std::string_view kName = "Assets_0_5x";

    // Every key with its file, in catalogue order.
    static const std::array<Entry, kCount>& entries();
};

} // namespace game
