#pragma once

#include <string>
#include <string_view>

namespace platform {

// Texture filtering of an image: "none" takes the nearest texel, "bilinear" mixes the four nearest.
enum class Smoothing { NONE, BILINEAR };

// The mode named by a text ("none", "bilinear"; "trilinear" draws as bilinear). Throws
// std::invalid_argument naming the text when it is none of these.
Smoothing smoothingFromName(std::string_view name);
std::string smoothingName(Smoothing smoothing);

} // namespace platform
