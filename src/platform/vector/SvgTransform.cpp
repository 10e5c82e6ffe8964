/*
 * Turns the text of an SVG transform list into one Matrix. Each pass of the outer loop reads a
 * name and its bracketed numbers, builds the matrix of that step and folds it into the result.
 * Malformed text ends in std::invalid_argument, not in a partial matrix.
 */
#include "platform/vector/SvgTransform.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::vector {

namespace {

// May leave at equal to text.size(), so callers check the bound before reading.
void skipSeparators(std::string_view text, std::size_t& at)
{
    while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) != 0 || text[at] == ',')) {
        ++at;
    }
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

Matrix SvgTransform::parse(std::string_view text)
{
    Matrix result;
    std::size_t at = 0;
    skipSeparators(text, at);
    while (at < text.size()) {
        std::size_t nameEnd = at;
        while (nameEnd < text.size() && std::isalpha(static_cast<unsigned char>(text[nameEnd])) != 0) {
            ++nameEnd;
        }
        const std::string name(text.substr(at, nameEnd - at));
        at = nameEnd;
        skipSeparators(text, at);
        if (name.empty() || at >= text.size() || text[at] != '(') {
            throw std::invalid_argument("bad transform \"" + std::string(text) + "\"");
        }
        ++at;
        std::vector<double> values;
        for (;;) {
            skipSeparators(text, at);
            if (at < text.size() && text[at] == ')') {
                ++at;
                break;
            }
            double value = 0.0;
            const char* begin = text.data() + at;
            // from_chars stops at the end of the view, which need not be null-terminated, and
            // takes no leading plus sign. A missing closing bracket leaves it nothing to read and
            // so fails here too. It accepts "inf" and "nan", hence the isfinite test.
            const auto parsed = std::from_chars(begin, text.data() + text.size(), value);
            if (parsed.ec != std::errc() || !std::isfinite(value)) {
                throw std::invalid_argument("bad number in transform \"" + std::string(text) + "\"");
            }
            at += static_cast<std::size_t>(parsed.ptr - begin);
            values.push_back(value);
        }
        const std::size_t n = values.size();
        auto arity = [&](std::size_t lo, std::size_t hi) {
            if (n < lo || n > hi) {
                throw std::invalid_argument("wrong number of values for " + name + " in transform \"" +
                                            std::string(text) + "\"");
            }
        };
        // With "translate(10) scale(2)", x = 3 is scaled to 6 and then moved to 16.
        Matrix step;
        if (name == "matrix") {
            arity(6, 6);
            step = {values[0], values[1], values[2], values[3], values[4], values[5]};
        } else if (name == "translate") {
            arity(1, 2);
            step = Matrix::translation(values[0], n > 1 ? values[1] : 0.0);
        } else if (name == "scale") {
            arity(1, 2);
            step = Matrix::scaling(values[0], n > 1 ? values[1] : values[0]);
        } else if (name == "rotate") {
            // With none, two or more than three values, arity(1, 1) is sure to throw.
            if (n != 1 && n != 3) {
                arity(1, 1);
            }
            step = Matrix::rotation(radians(values[0]));
            if (n == 3) {
                // Moves the pivot to the origin, turns, and moves it back: "rotate(90 10 0)"
                // leaves the point (10, 0) in place.
                step = Matrix::translation(-values[1], -values[2])
                           .then(step)
                           .then(Matrix::translation(values[1], values[2]));
            }
        } else if (name == "skewX") {
            arity(1, 1);
            // The tangent is the share of y added to x: skewX(45) takes (0, 10) to about (10, 10).
            step = {1.0, 0.0, std::tan(radians(values[0])), 1.0, 0.0, 0.0};
        } else if (name == "skewY") {
            arity(1, 1);
            step = {1.0, std::tan(radians(values[0])), 0.0, 1.0, 0.0, 0.0};
        } else {
            throw std::invalid_argument("unknown transform \"" + name + "\"");
        }
        // In a list the rightmost transform applies first.
        result = step.then(result);
        skipSeparators(text, at);
    }
    return result;
}

} // namespace platform::vector
