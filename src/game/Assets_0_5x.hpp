#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// The half-size resource catalogue for small screens: the first 60 keys of Assets_1x, the same keys in
// the same order, with the pictures and atlases at half the pixel size; it has no fonts or templates.
// Each key names one built file, relative to the asset folder (<build>/assets); the table keeps the
// catalogue's own key order.
class Assets_0_5x final {
public:
    struct Entry {
        std::string_view key;
        std::string_view file;
    };

    static constexpr std::size_t kCount = 60;

    // Every key with its file, in catalogue order.
    static const std::array<Entry, kCount>& entries();
    // The file of a key, relative to the asset folder; throws std::out_of_range naming the key when this
    // catalogue lacks it.
    static std::string_view file(std::string_view key);
    static bool has(std::string_view key);
};

} // namespace game
