/*
 * Computes plane geometry, random numbers, padded number texts and ages, keeping no state of its
 * own. The two-point functions all work on the difference a - b; angle2points lets quad choose the
 * formula that turns an acute angle into a full direction. randRange draws from BRandom, and the
 * one-date getYearsOld hands the local date to the two-date form.
 */
#include "kit/math/bfMath.hpp"

#include "kit/utils/Random/BRandom.hpp"

#include <charconv>
#include <cmath>
#include <ctime>
#include <numbers>

namespace kit {

double bfMath::distancia2points(Point a, Point b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bfMath::Point bfMath::vec2points(Point a, Point b)
{
    return Point{a.x - b.x, a.y - b.y};
}

int bfMath::quad(Point a, Point b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    // Stays 0 only when a difference is NaN, as every comparison then fails; angle2points treats
    // that as its default case.
    int quadrant = 0;
    if (dx >= 0.0 && dy >= 0.0) {
        quadrant = 4;
    }
    if (dx <= 0.0 && dy >= 0.0) {
        quadrant = 1;
    }
    if (dx <= 0.0 && dy <= 0.0) {
        quadrant = 2;
    }
    // With dx = 5 and dy = 0 the first test gives 4 and this one replaces it with 3, so the order
    // of the tests is part of the result.
    if (dx >= 0.0 && dy <= 0.0) {
        quadrant = 3;
    }
    return quadrant;
}

double bfMath::angle2points(Point a, Point b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    // atan of +infinity is 90 degrees; 0 / 0 is NaN and stays NaN.
    const double t = std::atan(std::abs(dy) / std::abs(dx)) * 180.0 / std::numbers::pi;
    double angle = 0.0;
    switch (quad(a, b)) {
    case 1:
        angle = 90.0 - t;
        break;
    case 2:
        angle = 90.0 + t;
        break;
    case 3:
        angle = 270.0 - t;
        break;
    default:
        angle = 270.0 + t;
        break;
    }
    // Not wrapped at 360: dx = 1, dy = 1 is quadrant 4 with t = 45, giving 270 + 45 + 90 = 405.
    return angle + 90.0;
}

bfMath::Point bfMath::pointFromAngleLength(double angle, double length)
{
    return Point{length * std::cos(angle), length * std::sin(angle)};
}

double bfMath::radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double bfMath::randRange(double min, double max, bool whole)
{
    const double value = BRandom::getReal(min, max);
    // Halves go upward for negative values too: -2.5 becomes -2, where std::round would give -3.
    // From 0 to 3, the end values are reached from intervals half as wide as those of 1 and 2.
    return whole ? std::floor(value + 0.5) : value;
}

std::string bfMath::zeroFill(double number, int width, bool atRight)
{
    char buffer[32];
    // The shortest text of a double has at most 24 characters, so the buffer suffices. to_chars
    // writes no terminator, hence the end pointer.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number);
    std::string text(buffer, written.ptr);
    // The sign is tested before the cast, which would make a negative width huge. For 7 and width
    // 3 the result is "007", or "700" with atRight.
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        const std::string zeros(static_cast<std::size_t>(width) - text.size(), '0');
        text = atRight ? text + zeros : zeros + text;
    }
    return text;
}

unsigned bfMath::getYearsOld(std::chrono::year_month_day birth)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    const std::chrono::year_month_day today{std::chrono::year{local.tm_year + 1900},
                                            std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                            std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return getYearsOld(birth, today);
}

unsigned bfMath::getYearsOld(std::chrono::year_month_day birth, std::chrono::year_month_day today)
{
    int years = static_cast<int>(today.year()) - static_cast<int>(birth.year());
    // Someone born on 29 February 2000 is still 22 on 28 February 2023 and turns 23 on 1 March.
    const bool birthdayToCome =
        today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day());
    if (birthdayToCome) {
        --years;
    }
    return years > 0 ? static_cast<unsigned>(years) : 0U;
}

} // namespace kit
