/*
 * Loads settings from temporary JSON files and checks both the values and the text written to the
 * report stream. A missing file or an unknown member is silent and leaves the defaults. A
 * malformed file or a value of the wrong type is reported with the file's path, without showing
 * the key texts.
 */
#include "platform/services/Settings.hpp"

#include "platform/storage/TestFolder.hpp"
#include "platform/storage/XdgPaths.hpp"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

using platform::Settings;

TEST(Settings, DefaultsStandWhereTheUserFileIsSilent)
{
    TestFolder folder;
    std::ostringstream report;
    const Settings none = Settings::load(folder / "missing.json", report);
    // The defaults are spelled out here, so changing one of the constants fails this test.
    EXPECT_EQ(none.gaId(), "UA-00000000-1");
    EXPECT_EQ(none.bannerBase1(), "https://banner.example.com");
    EXPECT_EQ(none.bannerBase2(), "https://www.banner.example.com");
    EXPECT_EQ(none.defaultKey(), "Wm4tKe9q");
    EXPECT_EQ(none.defaultSubKey(), "Jz7cNa2h");
    EXPECT_EQ(report.str(), "");

    const auto file = folder / "settings.json";
    std::ofstream(file) << R"({"gaId": "UA-777-1", "unknown": 3})";
    const Settings some = Settings::load(file, report);
    EXPECT_EQ(some.gaId(), "UA-777-1");
    EXPECT_EQ(some.bannerBase1(), Settings::kDefaultBannerBase1);
    EXPECT_EQ(some.defaultKey(), Settings::kDefaultKey);
    // The same stream served both loads, so neither the missing file nor the unknown member was
    // reported.
    EXPECT_EQ(report.str(), "");

    // The lookup stands in for the environment. With HOME alone set, the configuration folder
    // falls back to ".config" below it.
    const auto paths = platform::XdgPaths([](const std::string& name) -> std::optional<std::string> {
        return name == "HOME" ? std::optional<std::string>("/home/ana") : std::nullopt;
    });
    EXPECT_EQ(Settings::userFile(paths, "tovi-dedavuvu"), "/home/ana/.config/tovi-dedavuvu/settings.json");
}

TEST(Settings, ABrokenFileIsReportedWithItsPathAndNeverShowsAKey)
{
    struct Case {
        const char* content;
        const char* key;
    };
    // The first content ends inside a string and does not parse; the second parses but is an
    // array, not an object. Both lose the whole file, so key is null. The third is a valid object
    // with two members of the wrong type, and its good defaultKey must survive.
    const Case cases[] = {
        {R"({"defaultKey": "Secret99", "defaultSubKey": "Hidden77)", nullptr},
        {R"(["defaultKey", "Secret99"])", nullptr},
        {R"({"defaultKey": "Secret99", "defaultSubKey": 12345678, "gaId": ["UA-9"]})", "defaultSubKey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        TestFolder folder;
        const auto file = folder / "settings.json";
        std::ofstream(file) << c.content;
        std::ostringstream report;
        const Settings settings = Settings::load(file, report);
        EXPECT_NE(report.str().find(file.string()), std::string::npos) << report.str();
        EXPECT_EQ(report.str().find("Secret99"), std::string::npos) << report.str();
        EXPECT_EQ(report.str().find("Hidden77"), std::string::npos) << report.str();
        EXPECT_EQ(settings.defaultSubKey(), Settings::kDefaultSubKey);
        EXPECT_EQ(settings.gaId(), Settings::kDefaultGaId);
        if (c.key != nullptr) {
            EXPECT_NE(report.str().find(c.key), std::string::npos) << report.str();
            // Both bad members must be named, so loading may not give up at the first one.
            EXPECT_NE(report.str().find("gaId"), std::string::npos) << report.str();
            EXPECT_EQ(settings.defaultKey(), "Secret99");
        } else {
            EXPECT_EQ(settings.defaultKey(), Settings::kDefaultKey);
        }
    }
}

} // namespace
