/*
 * Builds one JSON record per page view or event and appends it to a local log. Both tracking
 * methods stamp the time and account, then pass the finished text to append(), which makes the
 * folder, writes the line and only then checks whether the file has outgrown its limit. The
 * _failing flag carries over between calls, so a run of failures gives one report.
 */
#include "platform/services/FileAnalyticsTracker.hpp"

#include "platform/storage/StorageError.hpp"
#include "platform/storage/XdgPaths.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

std::string utcNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // The date and time fill 19 characters and this adds five more, so 7 milliseconds gives
    // ".007Z" and the text fits the buffer.
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

} // namespace

FileAnalyticsTracker::FileAnalyticsTracker(std::filesystem::path file, std::string account,
                                           std::uintmax_t maxBytes, std::ostream& report)
    : _file(std::move(file)), _account(std::move(account)), _maxBytes(maxBytes), _report(report)
{
}

void FileAnalyticsTracker::trackPageview(const std::string& page)
{
    // dump() with -1 keeps the record on one line and escapes line breaks inside the texts. The
    // replace handler swaps invalid UTF-8 for a replacement character, where the default handler
    // would throw.
    append(
        nlohmann::json{{"time", utcNow()}, {"account", _account}, {"hit", "pageview"}, {"page", page}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FileAnalyticsTracker::trackEvent(const std::string& category, const std::string& action)
{
    append(nlohmann::json{{"time", utcNow()},
                          {"account", _account},
                          {"hit", "event"},
                          {"category", category},
                          {"action", action}}
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FileAnalyticsTracker::append(const std::string& line)
{
    std::string why;
    try {
        XdgPaths::makeDirectories(_file.parent_path());
    } catch (const StorageError& error) {
        why = error.what();
    }
    if (why.empty()) {
        const std::string text = line + "\n";
        // One write of an O_APPEND file: a line is never split or interleaved.
        const int fd = open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            why = _file.string() + ": " + std::strerror(errno);
        }
        if (fd >= 0) {
            close(fd);
        }
    }
    if (!why.empty()) {
        // Only the first failure of a run is reported; the next successful write clears the flag,
        // so a later failure is reported again.
        if (!_failing) {
            _report << "analytics: cannot record to " << why << "; records are dropped until it works\n";
        }
        _failing = true;
        return;
    }
    _failing = false;

    std::error_code error;
    // On failure file_size returns the largest possible value, which would pass the comparison,
    // hence the check of error after it. The size includes the line just written, so the record
    // that crosses the limit stays in the old file.
    if (std::filesystem::file_size(_file, error) > _maxBytes && !error) {
        std::filesystem::rename(_file, _file.string() + ".1", error);
        if (error) {
            _report << "analytics: cannot rotate " << _file.string() << ": " << error.message() << "\n";
        }
    }
}

} // namespace platform
