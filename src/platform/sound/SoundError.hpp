#pragma once

#include <stdexcept>

namespace platform {

// A sound that cannot be loaded, or a sound device that cannot be opened. The message
// names the file or the device and what is wrong.
class SoundError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
