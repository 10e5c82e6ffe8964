#pragma once

#include "synth/Score.hpp"

#include <string>

namespace synth {

// Reads the text formats of scores and patch libraries (assets/sounds/README.md describes them). Every
// fault raises a ParseError naming the file and the line.
class ScoreParser final {
public:
    // Reads a score file and every patch library it includes.
    static Score parseFile(const std::string& path);
    // Reads a score from text; `file` is the name used in messages and the folder includes are found in.
    static Score parseText(const std::string& text, const std::string& file);
};

} // namespace synth
