#pragma once

#include <stdexcept>
#include <string>

namespace synth {

// A fault in a score or patch file. The message reads "file:line: what is wrong", so that an editor or a
// build log can jump to the place.
class ParseError final : public std::runtime_error {
public:
    ParseError(const std::string& file, int line, const std::string& what);

    // Path of the file as it was given to the parser.
    const std::string& file() const { return file_; }
    // One-based line number; 0 when the fault concerns the whole file.
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

} // namespace synth
