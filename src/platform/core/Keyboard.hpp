#pragma once

#include <cstdint>

namespace platform {

// Key codes of keyboard events: the usual codes of the runtime the game was made for, so that
// letters are their upper-case character codes.
class Keyboard final {
public:
    Keyboard() = delete;

    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t CONTROL = 17;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t A = 65; // A to Z are 65 to 90
    static constexpr std::uint32_t C = 67;
    static constexpr std::uint32_t D = 68;
    static constexpr std::uint32_t F = 70;
    static constexpr std::uint32_t Z = 90;
    static constexpr std::uint32_t ENTER = 13;
    // The hardware back key; Escape on the desktop.
    static constexpr std::uint32_t BACK = 0x01000016;
    // A key the layer does not translate.
    static constexpr std::uint32_t UNKNOWN = 0;
};

} // namespace platform
