/*
 * Splits a tool's arguments into positional ones and named options, answers questions about them,
 * and supplies two static helpers: an error-to-exit-status wrapper and a dependency file writer.
 * Parsing happens once, in the constructor, and the queries only read the result. The constructor
 * and expect throw ToolError, so both belong inside the body given to run if a bad command line is
 * to end as a message.
 */
#include "support/CommandLine.hpp"

#include "support/ToolError.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

// Fontconfig keeps its font caches for the life of the process and frees them only in FcFini, which the
// libraries that draw text for us (cairo, and pango under librsvg) never call; the leak checker of
// sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace tools {

CommandLine::CommandLine(int argc, char** argv, const std::string& usage) : usage_(usage)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Searching from position 0 tests the prefix only. An argument with a single dash
        // therefore counts as positional.
        if (a.rfind("--", 0) == 0) {
            if (i + 1 >= argc) {
                throw ToolError("command line", "option " + a + " needs a value; usage: " + usage_);
            }
            // The next argument is taken as the value whatever it looks like, even if it starts
            // with dashes. A repeated option keeps its last value.
            options_[a.substr(2)] = argv[++i];
        } else {
            positional_.push_back(a);
        }
    }
}

std::string CommandLine::option(const std::string& name, const std::string& fallback) const
{
    auto it = options_.find(name);
    return it == options_.end() ? fallback : it->second;
}

void CommandLine::expect(std::size_t count) const
{
    if (positional_.size() != count) {
        throw ToolError("command line", "usage: " + usage_);
    }
}

int CommandLine::threads() const
{
    const std::string jobs = option("jobs");
    if (!jobs.empty()) {
        // Zero and negative counts become 1; text that is no number makes stoi throw.
        return std::max(1, std::stoi(jobs));
    }
    // hardware_concurrency may return 0 when the count is unknown, and the lower bound turns that
    // into 1.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

int CommandLine::run(const char* tool, const std::function<void()>& body)
{
    try {
        body();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << tool << ": error: " << e.what() << "\n";
    }
    return 1;
}

void CommandLine::writeDepfile(const std::string& path, const std::string& target,
                               const std::vector<std::string>& inputs)
{
    auto escape = [](const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == ' ' || c == '#') {
                out += '\\';
            } else if (c == '$') {
                out += '$';
            }
            out += c;
        }
        return out;
    };
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path);
    std::vector<std::string> files;
    for (const std::string& in : inputs) {
        files.push_back(std::filesystem::absolute(in).lexically_normal().string());
    }
    // Sorting first lets unique drop every duplicate and keeps the output independent of the input
    // order.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    out << escape(target) << ":";
    for (const std::string& file : files) {
        out << " \\\n  " << escape(file);
    }
    out << "\n";
    if (!out) {
        throw ToolError(path, "cannot write");
    }
}

} // namespace tools
