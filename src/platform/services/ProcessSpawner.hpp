#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace platform {

// Starts helper programs without a shell.
class ProcessSpawner final {
public:
    // Starts argv[0], looked up in PATH, with the arguments as given (nothing is parsed or
    // expanded) and standard input from /dev/null. The child is reaped when it ends, so it
    // never lingers as a zombie. Returns its process id; throws std::system_error when it
    // cannot be started (a missing program included).
    static pid_t spawnDetached(const std::vector<std::string>& argv);
};

} // namespace platform
