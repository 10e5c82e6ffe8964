#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tools {

// The small shared front of every tool: positional arguments, "--name value" options, a usage line, and
// the one place where an error turns into a message on stderr and exit status 1.
class CommandLine final {
public:
    CommandLine(int argc, char** argv, const std::string& usage);

    const std::vector<std::string>& positional() const { return positional_; }
    // The option's value, or `fallback` when it was not given.
    std::string option(const std::string& name, const std::string& fallback = "") const;
    // Stops with the usage line unless exactly `count` positional arguments were given.
    void expect(std::size_t count) const;
    // Threads to build with: --jobs, else the machine's cores (at most 8, other builds run beside us).
    int threads() const;

    // Runs `body`, turning any exception into "<tool>: error: <message>" and exit status 1.
    static int run(const char* tool, const std::function<void()>& body);

    // Writes a make-style dependency file: `target` depends on every input.
    static void writeDepfile(const std::string& path, const std::string& target,
                             const std::vector<std::string>& inputs);

private:
    std::string usage_;
    std::vector<std::string> positional_;
    std::map<std::string, std::string> options_;
};

} // namespace tools
