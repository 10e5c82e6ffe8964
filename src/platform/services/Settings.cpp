/*
 * Loads settings by starting from the compiled-in defaults and overwriting single fields from a
 * JSON file. Each early return in load() hands back the untouched defaults, so callers get a
 * complete object whether or not the file was usable.
 */
#include "platform/services/Settings.hpp"

#include "platform/storage/XdgPaths.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace platform {

Settings::Settings()
    : _gaId(kDefaultGaId), _bannerBase1(kDefaultBannerBase1), _bannerBase2(kDefaultBannerBase2),
      _defaultKey(kDefaultKey), _defaultSubKey(kDefaultSubKey)
{
}

Settings Settings::load(const std::filesystem::path& file, std::ostream& report)
{
    Settings settings;
    std::error_code error;
    // Only a file known to be absent is passed over silently. If the check itself fails, the code
    // goes on to open the file, and a failure there is reported.
    if (!std::filesystem::exists(file, error) && !error) {
        return settings;
    }
    const std::string where = "settings: " + file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        report << where << " cannot be read; using the built-in settings\n";
        return settings;
    }
    nlohmann::json values;
    try {
        values = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& parseError) {
        // Only the position: the parser's own message quotes the text it read, which may be a key.
        report << where << " is not valid JSON (at byte " << parseError.byte
               << "); using the built-in settings\n";
        return settings;
    }
    if (!values.is_object()) {
        report << where << " does not hold a JSON object; using the built-in settings\n";
        return settings;
    }
    // Pairs each JSON key with the field it replaces; keys not listed here are ignored.
    const std::pair<const char*, std::string*> fields[] = {
        {"gaId", &settings._gaId},
        {"bannerBase1", &settings._bannerBase1},
        {"bannerBase2", &settings._bannerBase2},
        {"defaultKey", &settings._defaultKey},
        {"defaultSubKey", &settings._defaultSubKey},
    };
    for (const auto& [key, field] : fields) {
        const auto it = values.find(key);
        if (it == values.end()) {
            continue;
        }
        // One bad value does not spoil the rest: with {"gaId": 5, "defaultKey": "abc"} gaId is
        // reported and keeps its default, while defaultKey becomes "abc".
        if (!it->is_string()) {
            report << where << ": \"" << key << "\" is not a text; using its default\n";
            continue;
        }
        *field = it->get<std::string>();
    }
    return settings;
}

std::filesystem::path Settings::userFile(const XdgPaths& paths, const std::string& appFolder)
{
    return paths.configHome() / appFolder / "settings.json";
}

} // namespace platform
