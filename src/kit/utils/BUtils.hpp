#pragma once

#include "kit/utils/PropertyRecord.hpp"

#include <any>
#include <cstdint>
#include <string>

namespace kit {

// General helpers: record copies, numbers and times as text.
//
// Numbers follow the user's locale as the environment gives it (LC_ALL, then LC_NUMERIC, then
// LANG): its decimal point, thousands separator and grouping. The formatter is made on first use
// and made again only when those variables change. When the locale cannot be made the plain
// digits are written.
class BUtils final {
public:
    // Formats of secondsToString.
    static constexpr int FORMAT_HH_MM_SS = 0;
    static constexpr int FORMAT_MM_SS = 1;
    static constexpr int FORMAT_H_MM_SS = 2;
    static constexpr int FORMAT_H_M_SS = 3;
    static constexpr int FORMAT_M_SS = 4;
    static constexpr int FORMAT_M_S = 5;

    BUtils() = delete;

    // A new record with every field of the given one.
    static PropertyRecord cloneObject(const PropertyRecord& record);

    // n in the locale's format without fraction digits, grouped as the locale groups.
    static std::string formatInt(std::int32_t n);

    // x in the locale's format with that many fraction digits (0 to 20); otherwise, or for a
    // value that is not finite, x's plain shortest text.
    static std::string formatNumber(double x, int fractionDigits = 0);

    // Seconds as text by one of the FORMAT_ constants; "ERROR" for any other format. Hours
    // h = seconds / 3600, total minutes m = seconds / 60, mm = m - 60 h, ss = seconds mod 60.
    // A negative time is written as its size with "-" before it.
    static std::string secondsToString(int seconds, int format);

    // Does nothing.
    static void killAllTweens(const std::any& table = {});
};

} // namespace kit
