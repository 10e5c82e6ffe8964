#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

// JSON text that comes from outside the program (a record file, a deciphered record). The
// parser itself walks any depth, but copying, writing and comparing a value recurse once per
// level: a valid text of 100,000 nested arrays would overflow the stack later, far from where
// it was read. So the nesting is bounded here, where the text is read.
class JsonText final {
public:
    JsonText() = delete;

    // Arrays and objects inside one another. A progress record nests two deep.
    static constexpr int MAX_DEPTH = 64;

    // The value of the text. Throws nlohmann::json::exception when the text is no JSON, and
    // std::length_error when it nests deeper than MAX_DEPTH; both say what is wrong.
    static nlohmann::json parse(std::string_view text);
};

} // namespace platform
