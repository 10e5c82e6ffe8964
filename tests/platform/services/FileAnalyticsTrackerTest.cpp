/*
 * Checks the analytics log by reading back what the tracker left on disk. Page views and events go
 * in through the tracker, come out as one JSON object a line, and are compared by field. The
 * rotation test adds a size bound and follows the records into a second file ending in ".1". The
 * last test puts the log under a path that cannot be a folder and reads the report stream instead.
 */
#include "platform/services/FileAnalyticsTracker.hpp"

#include "platform/storage/TestFolder.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<nlohmann::json> linesOf(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty list, so callers check the count before
    // indexing. A line that is not whole JSON makes parse throw, which fails the test.
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// Of the form 2024-05-01T12:30:05.123Z.
bool isUtcTime(const std::string& text)
{
    const std::string shape = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (text.size() != shape.size()) {
        return false;
    }
    // Only the shape is compared: "d" stands for a digit and other characters must match exactly,
    // so month 99 would pass. The size check above keeps text[i] in range.
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) {
            return false;
        }
    }
    return true;
}

TEST(FileAnalyticsTracker, AppendsPageViewsAndEventsWithTimeAndAccount)
{
    TestFolder folder;
    const auto file = folder / "data" / "analytics.jsonl";
    {
        // The first tracker is gone before the second opens the same path, so two lines at the end
        // prove that a new tracker appends.
        platform::FileAnalyticsTracker tracker(file, "UA-1234-5");
        tracker.trackPageview("HOME/ANDROID");
    }
    platform::FileAnalyticsTracker tracker(file, "UA-1234-5");
    tracker.trackEvent("TOVI DEDAVUVU ANDROID", "DESCARGA PLANTILLA CUENTO");

    const auto lines = linesOf(file);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["hit"], "pageview");
    EXPECT_EQ(lines[0]["page"], "HOME/ANDROID");
    EXPECT_EQ(lines[1]["hit"], "event");
    EXPECT_EQ(lines[1]["category"], "TOVI DEDAVUVU ANDROID");
    EXPECT_EQ(lines[1]["action"], "DESCARGA PLANTILLA CUENTO");
    for (const auto& line : lines) {
        EXPECT_EQ(line["account"], "UA-1234-5");
        EXPECT_TRUE(isUtcTime(line["time"].get<std::string>())) << line["time"];
    }
}

TEST(FileAnalyticsTracker, RotatesToOneOlderFileWhenTheBoundIsPassed)
{
    TestFolder folder;
    const auto file = folder / "analytics.jsonl";
    constexpr std::uintmax_t bound = 1000;
    platform::FileAnalyticsTracker tracker(file, "UA-1", bound);
    for (int i = 0; i < 100; ++i) {
        tracker.trackPageview("PAGE " + std::to_string(i));
        std::error_code none;
        // Until the first rotation there is no ".1" file; the error code is then set and the size
        // means nothing.
        const auto olderSize = std::filesystem::file_size(file.string() + ".1", none);
        EXPECT_TRUE(none || olderSize <= bound + 100) << olderSize;
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_LE(std::filesystem::file_size(file), bound);
    const auto older = linesOf(file.string() + ".1");
    const auto newer = linesOf(file);
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    // Nothing between the two files is lost, and the newest record is last.
    const int firstOlder = std::stoi(older.front()["page"].get<std::string>().substr(5));
    // Pages are numbered from 0 to 99. If the older file starts at "PAGE 73", substr(5) gives 73
    // and the two files must hold 27 records; one lost record would make the sum 99.
    EXPECT_EQ(firstOlder + static_cast<int>(older.size() + newer.size()), 100);
    EXPECT_EQ(newer.back()["page"], "PAGE 99");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        files.push_back(entry.path());
    }
    EXPECT_EQ(files.size(), 2U);
}

TEST(FileAnalyticsTracker, ReportsAnUnwritableFileOnceAndGoesOn)
{
    TestFolder folder;
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    std::ostringstream report;
    platform::FileAnalyticsTracker tracker(folder / "blocker" / "analytics.jsonl", "UA-1", 1000, report);
    tracker.trackPageview("HOME/ANDROID");
    tracker.trackEvent("C", "A");
    const std::string text = report.str();
    EXPECT_NE(text.find((folder / "blocker").string()), std::string::npos) << text;
    // First and last position agree when the prefix occurs once, so two failed records may not
    // give two messages.
    EXPECT_EQ(text.find("analytics:"), text.rfind("analytics:")) << text;
}

} // namespace
