/*
 * Finds the user's folders from environment variables, with fallbacks below the home folder, and
 * creates folders on request. Lookups go through _environment, so a caller can supply its own
 * variables; only home() also asks the account database. picturesDir() reads its setting from a
 * file in configHome(), which itself may depend on home().
 */
#include "platform/storage/XdgPaths.hpp"

#include "platform/storage/StorageError.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Returns a copy, as the text behind getenv's pointer may change when the environment does.
std::optional<std::string> processVariable(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

// The value of a line NAME="..." of user-dirs.dirs, with the shell escapes undone.
std::optional<std::string> quotedValue(const std::string& line, const std::string& name)
{
    const std::string prefix = name + "=\"";
    // The name must start the line, so comments and indented lines do not match.
    if (line.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    std::string value;
    for (std::size_t i = prefix.size(); i < line.size(); ++i) {
        // A backslash makes the next character literal: a\"b inside the quotes gives a"b, and the
        // escaped quote does not end the value.
        if (line[i] == '\\' && i + 1 < line.size()) {
            value += line[++i];
        } else if (line[i] == '"') {
            return value;
        } else {
            value += line[i];
        }
    }
    // A value without its closing quote counts as not set.
    return std::nullopt;
}

} // namespace

XdgPaths::XdgPaths() : XdgPaths(&processVariable)
{
}

XdgPaths::XdgPaths(Environment environment) : _environment(std::move(environment))
{
}

std::optional<std::filesystem::path> XdgPaths::absoluteVariable(const std::string& name) const
{
    const auto value = _environment(name);
    // Empty and relative values are treated as unset, so the callers fall back to their defaults.
    if (!value || value->empty() || value->front() != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(*value);
}

std::filesystem::path XdgPaths::home() const
{
    if (const auto home = absoluteVariable("HOME")) {
        return *home;
    }
    // The strings that entry points to live in this buffer; the returned path copies the folder
    // before it goes.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the account does not exist, and then leaves found null, so
    // both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return std::filesystem::path(found->pw_dir);
    }
    throw StorageError("storage: no home folder: HOME is unset and the account has none");
}

std::filesystem::path XdgPaths::dataHome() const
{
    if (const auto dataHome = absoluteVariable("XDG_DATA_HOME")) {
        return *dataHome;
    }
    return home() / ".local" / "share";
}

std::filesystem::path XdgPaths::configHome() const
{
    if (const auto configHome = absoluteVariable("XDG_CONFIG_HOME")) {
        return *configHome;
    }
    return home() / ".config";
}

std::filesystem::path XdgPaths::picturesDir() const
{
    std::ifstream in(configHome() / "user-dirs.dirs");
    std::string line;
    std::optional<std::string> value;
    while (std::getline(in, line)) {
        // The last line that sets it wins, as when the shell reads the file.
        if (auto found = quotedValue(line, "XDG_PICTURES_DIR")) {
            value = std::move(found);
        }
    }
    if (value) {
        const std::string homePrefix = "$HOME";
        // $HOME must be the whole value or be followed by a slash, so $HOMEWORK/x is not taken for
        // the home folder.
        if (value->compare(0, homePrefix.size(), homePrefix) == 0 &&
            (value->size() == homePrefix.size() || (*value)[homePrefix.size()] == '/')) {
            // From $HOME/Images the rest is /Images. relative_path() drops its slash, because
            // appending an absolute path would replace the home folder.
            return home() / std::filesystem::path(value->substr(homePrefix.size())).relative_path();
        }
        if (!value->empty() && value->front() == '/') {
            return std::filesystem::path(*value);
        }
    }
    // Reached when the setting is absent, empty or neither absolute nor below $HOME.
    return home() / "Pictures";
}

// Builds the path part by part, parents first, since mkdir makes only one level. Folders that
// exist keep their mode.
void XdgPaths::makeDirectories(const std::filesystem::path& folder)
{
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            throw StorageError("storage: cannot make the folder " + partial.string() + ": " +
                               std::strerror(errno));
        }
    }
    std::error_code error;
    // EEXIST is also given for a plain file of that name, so the result is checked once more. An
    // empty path skips the loop and throws here.
    if (!std::filesystem::is_directory(folder, error)) {
        throw StorageError("storage: " + folder.string() + " is not a folder");
    }
}

} // namespace platform
