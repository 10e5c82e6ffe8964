#pragma once

#include <stdexcept>

namespace platform {

// A particle configuration that cannot be read or used. The message names the file and what is
// wrong with it.
class ParticleConfigError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
