#pragma once

#include <string>
#include <string_view>

namespace platform::vector {

// Text put into the SVG documents the vector layer writes for librsvg (text fields, dialogs).
class XmlText final {
public:
    XmlText() = delete;

    // text with &, <, > and " written as entities, so that it stands as itself inside an element or a
    // double-quoted attribute.
    static std::string escaped(std::string_view text);
};

} // namespace platform::vector
