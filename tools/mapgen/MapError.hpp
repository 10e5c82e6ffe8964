#pragma once

#include <stdexcept>
#include <string>

namespace mapgen {

// Every fault of a map source, its legend or a tileset picture. The message
// always names the file (and the line or cell where there is one).
class MapError final : public std::runtime_error {
public:
    explicit MapError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace mapgen
