#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tools {

// Whole source and output files as the asset tools read and write them. Every fault is a ToolError
// that names the file.
class TextFile final {
public:
    TextFile() = delete;

    // The file's bytes; throws ToolError when it is missing or cannot be read.
    static std::string read(const std::string& path);
    // Writes text as the whole file, making its folders first; throws ToolError when it cannot.
    static void write(const std::string& path, const std::string& text);
    // The JSON document in text; path names it in the ToolError thrown when text is not JSON.
    static nlohmann::json parseJson(const std::string& text, const std::string& path);
};

} // namespace tools
