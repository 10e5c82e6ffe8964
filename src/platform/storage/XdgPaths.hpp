#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The user's folders as the XDG base-directory and user-dirs conventions place them.
class XdgPaths final {
public:
    // Gives the value of an environment variable, or nothing when it is unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // Reads the process environment.
    XdgPaths();
    explicit XdgPaths(Environment environment);

    // $HOME, else the account's home folder. Throws StorageError when there is none.
    std::filesystem::path home() const;
    // $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
    std::filesystem::path dataHome() const;
    // $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
    std::filesystem::path configHome() const;
    // XDG_PICTURES_DIR from user-dirs.dirs in the config home when it names a folder, else
    // ~/Pictures. The folder may not exist yet.
    std::filesystem::path picturesDir() const;

    // Creates the folder and every missing parent, each with mode 0700 as the XDG
    // convention asks. Throws StorageError naming the folder when one cannot be made.
    static void makeDirectories(const std::filesystem::path& folder);

private:
    std::optional<std::filesystem::path> absoluteVariable(const std::string& name) const;

    Environment _environment;
};

} // namespace platform
