#pragma once

#include <chrono>
#include <string>

namespace kit {

// Point and number helpers. With points a and b, dx = a.x - b.x and dy = a.y - b.y (screen
// coordinates: y grows downward).
class bfMath final {
public:
    // A plain pair of reals.
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };

    bfMath() = delete;

    // sqrt(dx^2 + dy^2).
    static double distancia2points(Point a, Point b);

    // The point (dx, dy).
    static Point vec2points(Point a, Point b);

    // The quadrant of a around b, by four tests in this order, each later match replacing the
    // earlier: dx >= 0 and dy >= 0 gives 4; dx <= 0 and dy >= 0 gives 1; dx <= 0 and dy <= 0
    // gives 2; dx >= 0 and dy <= 0 gives 3. On an axis the later test wins; equal points give 3.
    static int quad(Point a, Point b);

    // Degrees in [90, 450]: with t = atan(|dy| / |dx|) in degrees (90 when dx is 0), 90 - t,
    // 90 + t, 270 - t or 270 + t for quadrants 1 to 4, plus 90. A point below b gives 90, left of
    // it 180, above it 270, right of it 360. Equal points give NaN: the quotient is undefined.
    static double angle2points(Point a, Point b);

    // (length * cos angle, length * sin angle), angle in radians.
    static Point pointFromAngleLength(double angle, double length);

    // Degrees to radians.
    static double radians(double degrees);

    // r * (max - min) + min with r uniform in [0, 1) from BRandom's engine; with `whole`, taken
    // to the nearest integer, halves upward.
    static double randRange(double min, double max, bool whole = false);

    // The number's shortest text with "0" added at the left (or at the right) up to `width`
    // characters; a text already that long or longer comes back unchanged.
    static std::string zeroFill(double number, int width, bool atRight = false);

    // Whole years from the birth date to today (local time); 0 for a birth date after today.
    static unsigned getYearsOld(std::chrono::year_month_day birth);
    // The same, counted up to the given day.
    static unsigned getYearsOld(std::chrono::year_month_day birth, std::chrono::year_month_day today);
};

} // namespace kit
