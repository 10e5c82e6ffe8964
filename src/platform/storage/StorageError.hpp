#pragma once

#include <stdexcept>

namespace platform {

// A record, a folder or a record name that cannot be used. The message names the file or
// the name and what is wrong.
class StorageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
