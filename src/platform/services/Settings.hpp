#pragma once

#include <filesystem>
#include <iostream>
#include <string>

namespace platform {

class XdgPaths;

// The deployment's settings: compiled-in defaults, each of which the user's settings file
// (a JSON object with any of the keys "gaId", "bannerBase1", "bannerBase2", "defaultKey"
// and "defaultSubKey", each a text) may replace. Reports never show a value, so the keys
// are never printed.
class Settings final {
public:
    // A placeholder account: records made under it go to no one.
    static constexpr const char* kDefaultGaId = "UA-00000000-1";
    // Placeholder hosts of the sponsor's banner site; the deployment sets the real ones.
    static constexpr const char* kDefaultBannerBase1 = "https://banner.example.com";
    static constexpr const char* kDefaultBannerBase2 = "https://www.banner.example.com";
    // Cipher keys: 8 ASCII characters each.
    static constexpr const char* kDefaultKey = "Wm4tKe9q";
    static constexpr const char* kDefaultSubKey = "Jz7cNa2h";

    // The defaults.
    Settings();

    // The defaults with the file's values over them. A missing file gives the defaults; a
    // file that cannot be read or parsed, or a key whose value is not a text, is reported
    // (with the file's path and the key's name) and its defaults are kept.
    static Settings load(const std::filesystem::path& file, std::ostream& report = std::cerr);
    // <config home>/<appFolder>/settings.json.
    static std::filesystem::path userFile(const XdgPaths& paths, const std::string& appFolder);

    // The analytics account.
    const std::string& gaId() const { return _gaId; }
    // The banner site's base address (scheme and host) that is loaded.
    const std::string& bannerBase1() const { return _bannerBase1; }
    // A second base whose banner pages also count as the banner.
    const std::string& bannerBase2() const { return _bannerBase2; }
    // The cipher's default outer key.
    const std::string& defaultKey() const { return _defaultKey; }
    // The cipher's default inner key.
    const std::string& defaultSubKey() const { return _defaultSubKey; }

private:
    std::string _gaId;
    std::string _bannerBase1;
    std::string _bannerBase2;
    std::string _defaultKey;
    std::string _defaultSubKey;
};

} // namespace platform
