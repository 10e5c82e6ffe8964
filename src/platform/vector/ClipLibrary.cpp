/*
 * Finds clips by name, parses each from its SVG file on first request and hands out the shared
 * symbol after that. symbol does the loading and fills _symbols; create builds on it, has only
 * looks, and add puts in a parsed document directly.
 */
#include "platform/vector/ClipLibrary.hpp"

#include "platform/vector/ClipParser.hpp"
#include "platform/vector/MovieClip.hpp"

#include <cctype>
#include <stdexcept>

namespace platform::vector {

namespace {

// Library names are file names without a folder: letters, digits, "_" and "-".
bool validName(std::string_view name)
{
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        // The cast matters: isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

} // namespace

ClipLibrary::ClipLibrary(std::filesystem::path folder) : _folder(std::move(folder))
{
}

bool ClipLibrary::has(std::string_view name) const
{
    // Clips put in by add are found here, even under a name that validName refuses.
    if (_symbols.find(name) != _symbols.end()) {
        return true;
    }
    // With an error code the check does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code error;
    return validName(name) && std::filesystem::is_regular_file(_folder / (std::string(name) + ".svg"), error);
}

std::shared_ptr<const ClipSymbol> ClipLibrary::symbol(std::string_view name)
{
    const auto known = _symbols.find(name);
    if (known != _symbols.end()) {
        return known->second;
    }
    if (!validName(name)) {
        throw std::runtime_error("\"" + std::string(name) +
                                 "\" is not a clip name (letters, digits, _ and -)");
    }
    const std::filesystem::path file = _folder / (std::string(name) + ".svg");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw std::runtime_error("no clip \"" + std::string(name) + "\": " + file.string() +
                                 " does not exist");
    }
    // If parsing throws, nothing is stored and the next request reads the file again.
    auto symbol = ClipParser::parseFile(file, std::string(name));
    _symbols.emplace(std::string(name), symbol);
    return symbol;
}

std::shared_ptr<MovieClip> ClipLibrary::create(std::string_view name)
{
    return std::make_shared<MovieClip>(symbol(name));
}

void ClipLibrary::add(const std::string& name, const std::string& svg)
{
    // Parsed before the map is touched, so a failure leaves the earlier clip in place.
    auto symbol = ClipParser::parse(svg, name + ".svg", name);
    _symbols.insert_or_assign(name, std::move(symbol));
}

} // namespace platform::vector
