/*
 * Starts a program detached from the caller: the argument list becomes a C array, posix_spawnp
 * launches it with its input redirected, and a background thread collects its exit status.
 */
#include "platform/services/ProcessSpawner.hpp"

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

namespace {

// Ties the spawn actions to a scope, so they are destroyed when spawnDetached throws as well as
// when it returns. Copying is barred because two owners would destroy the same actions.
class FileActions final {
public:
    FileActions() { posix_spawn_file_actions_init(&_actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&_actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    posix_spawn_file_actions_t* get() { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
};

} // namespace

pid_t ProcessSpawner::spawnDetached(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv.front().empty()) {
        throw std::invalid_argument("spawn: no program given");
    }
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const std::string& argument : argv) {
        // These pointers borrow the strings in argv, which must stay unchanged until the spawn
        // call returns.
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);

    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The error comes back as the return value, not through errno.
    const int error = posix_spawnp(&pid, arguments[0], actions.get(), nullptr, arguments.data(), environ);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "spawn: cannot start " + argv.front());
    }
    // The browser launcher may run as long as the browser does; a thread of its own waits
    // for it so that the frame loop never has to.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child ends, so only EINTR repeats it.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return pid;
}

} // namespace platform
