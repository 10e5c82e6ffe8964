#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// The full-size resource catalogue: the 65 resources of the game (atlases, maps, particle effects,
// fonts, template pictures).
// Each key names one built file, relative to the asset folder (<build>/assets); the table keeps the
// catalogue's own key order.
class Assets_1x final {
public:
    struct Entry {
        std::string_view key;
        std::string_view file;
    };

    static constexpr std::size_t kCount = 65;

    // Every key with its file, in catalogue order.
    static const std::array<Entry, kCount>& entries();
    // The file of a key, relative to the asset folder; throws std::out_of_range naming the key when this
    // catalogue lacks it.
    static std::string_view file(std::string_view key);
    static bool has(std::string_view key);
};

} // namespace game
