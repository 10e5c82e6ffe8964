#pragma once

#include "kit/utils/ResourceCatalogue.hpp"

#include <array>
#include <string_view>

namespace game {

// The full-size resource catalogue: the 65 resources of the game (atlases, maps, particle effects,
// fonts, template pictures).
// Each key names one built file, relative to the asset folder (<build>/assets); the table keeps the
// catalogue's own key order.
class Assets_1x final : public kit::ResourceCatalogue<Assets_1x, 65> {
public:
    // The name its lookup errors give.
    static constexpr std::string_view kName = "Assets_1x";

    // Every key with its file, in catalogue order.
    static const std::array<Entry, kCount>& entries();
};

} // namespace game
