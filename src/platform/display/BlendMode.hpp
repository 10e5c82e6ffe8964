#pragma once

namespace platform {

// How a display object's pixels combine with what is under them. AUTO takes the parent's mode.
enum class BlendMode { AUTO, NORMAL, ADD, NONE };

} // namespace platform
