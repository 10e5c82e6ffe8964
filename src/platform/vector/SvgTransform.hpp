#pragma once

#include "platform/display/Matrix.hpp"

#include <string_view>

namespace platform::vector {

// The SVG `transform` attribute.
class SvgTransform final {
public:
    SvgTransform() = delete;

    // The matrix of a transform list (matrix, translate, scale, rotate, skewX, skewY), mapping the
    // element's coordinates to its parent's. Throws std::invalid_argument describing the fault when
    // the text is not a transform list.
    static Matrix parse(std::string_view text);
};

} // namespace platform::vector
