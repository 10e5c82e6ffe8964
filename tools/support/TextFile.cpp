/*
 * Moves whole files between disk and memory, and turns JSON parse errors into ToolError so that
 * callers see the file's name.
 */
#include "support/TextFile.hpp"

#include "support/ToolError.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tools {

std::string TextFile::read(const std::string& path)
{
    // Binary mode keeps line endings as stored; an empty file gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ToolError(path, "file not found or unreadable");
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void TextFile::write(const std::string& path, const std::string& text)
{
    // Folders come first because opening an ofstream does not create them.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        throw ToolError(path, "cannot write");
    }
}

nlohmann::json TextFile::parseJson(const std::string& text, const std::string& path)
{
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw ToolError(path, std::string("not valid JSON: ") + e.what());
    }
}

} // namespace tools
