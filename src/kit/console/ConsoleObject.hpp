#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit {

// An object the debug console can read and set: named properties whose values are text.
class ConsoleObject {
public:
    ConsoleObject() = default;
    ConsoleObject(const ConsoleObject&) = delete;
    ConsoleObject& operator=(const ConsoleObject&) = delete;
    virtual ~ConsoleObject() = default;

    // The property's value as text; none when the object has no such property.
    virtual std::optional<std::string> property(std::string_view name) const = 0;
    // Sets the property to the text; false when the object has no such property or refuses it.
    virtual bool setProperty(std::string_view name, const std::string& value) = 0;
};

} // namespace kit
