/*
 * Builds the message once, at construction: "a.txt:12: text", or "a.txt: text" when the line is
 * not positive.
 */
#include "synth/ParseError.hpp"

namespace synth {

namespace {
std::string place(const std::string& file, int line)
{
    return line > 0 ? file + ":" + std::to_string(line) : file;
}
} // namespace

ParseError::ParseError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(place(file, line) + ": " + what), file_(file), line_(line)
{
}

} // namespace synth
