#pragma once

#include "platform/core/Event.hpp"

#include <cstdint>
#include <string_view>

namespace platform {

// A key going down or up (held keys do not repeat their key-down). Cancelable: preventDefault on the back key
// keeps the app from leaving.
class KeyboardEvent final : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    // keyCode: one of the Keyboard codes.
    KeyboardEvent(std::string_view type, std::uint32_t keyCode)
        : Event(std::string(type), false, true), _keyCode(keyCode)
    {
    }

    std::uint32_t keyCode() const { return _keyCode; }

private:
    std::uint32_t _keyCode;
};

} // namespace platform
