#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kit {

// The lookup of a fixed resource catalogue: a table of keys, each naming one built file relative to
// the asset folder. Catalogue is the static-only class that derives from it; it gives
//   static const std::array<Entry, kCount>& entries();  every key with its file, in catalogue order
//   static constexpr std::string_view kName;            the name its lookup errors give
// A table is short (tens of keys) and looked up while loading, so a scan in order serves.
template <typename Catalogue, std::size_t Count> class ResourceCatalogue {
public:
    struct Entry {
        std::string_view key;
        std::string_view file;
    };

    static constexpr std::size_t kCount = Count;

    // The file of a key, relative to the asset folder; throws std::out_of_range naming the key when this
    // catalogue lacks it.
    static std::string_view file(std::string_view key)
    {
        if (const Entry* entry = find(key)) {
            return entry->file;
        }
        throw std::out_of_range(std::string(Catalogue::kName) + " has no resource \"" + std::string(key) +
                                "\"");
    }

    static bool has(std::string_view key) { return find(key) != nullptr; }

private:
    static const Entry* find(std::string_view key)
    {
        for (const Entry& entry : Catalogue::entries()) {
            if (entry.key == key) {
                return &entry;
            }
        }
        return nullptr;
    }
};

} // namespace kit
