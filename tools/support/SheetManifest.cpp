/*
 * Turns the JSON text of a sheet into a checked list of atlas entries. load reads the text and
 * hands it to parse, which fills the object step by step, so a caller gets either a complete
 * manifest or an exception. The path serves twice: it prefixes the error messages, and its folder
 * anchors the files the entries point to. Those files are not opened here.
 */
#include "support/SheetManifest.hpp"

#include "support/TextFile.hpp"
#include "support/ToolError.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace tools {

using nlohmann::json;

SheetManifest SheetManifest::load(const std::string& path)
{
    return parse(TextFile::read(path), path);
}

SheetManifest SheetManifest::parse(const std::string& text, const std::string& path)
{
    SheetManifest m;
    m.path_ = path;
    json doc = TextFile::parseJson(text, path);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    try {
        // The object test comes first because value() throws on any other JSON type; a missing key
        // reads as null and so fails is_string().
        if (!doc.is_object() || !doc.value("texture", json()).is_string() ||
            !doc.value("xml", json()).is_string()) {
            throw ToolError(path, "needs \"texture\" and \"xml\": the atlas's two catalogue keys");
        }
        m.texture_ = doc["texture"].get<std::string>();
        m.xml_ = doc["xml"].get<std::string>();
        const int pad = doc.value("pad", 2);
        const int extrude = doc.value("extrude", 1);
        if (!doc.contains("regions") || !doc["regions"].is_array() || doc["regions"].empty()) {
            throw ToolError(path, "needs \"regions\" with at least one entry");
        }
        int index = 0;
        for (const json& r : doc["regions"]) {
            const std::string where = path + ": region " + std::to_string(index++);
            RegionEntry e;
            e.trim = r.value("trim", true);
            // An entry without its own value inherits the sheet's, which itself falls back to 2: a
            // sheet "pad" of 4 gives such an entry 4.
            e.pad = r.value("pad", pad);
            e.extrude = r.value("extrude", extrude);
            if (e.pad < 0 || e.extrude < 0) {
                throw ToolError(where, "\"pad\" and \"extrude\" cannot be negative");
            }
            // A missing key and a non-string one both read as empty text, so the branches below
            // treat them alike as absent.
            auto field = [&](const char* key) {
                return r.contains(key) && r[key].is_string() ? r[key].get<std::string>() : std::string();
            };
            // The first complete set of keys wins: an entry with both "name" + "svg" and "prefix"
            // + "layers" becomes an Svg.
            if (!field("name").empty() && !field("svg").empty()) {
                e.kind = RegionEntry::Kind::Svg;
                e.name = field("name");
                e.file = (folder / field("svg")).string();
            } else if (!field("prefix").empty() && !field("layers").empty()) {
                e.kind = RegionEntry::Kind::Layers;
                e.name = field("prefix");
                e.file = (folder / field("layers")).string();
            } else if (!field("prefix").empty() && !field("rig").empty() && !field("clip").empty()) {
                e.kind = RegionEntry::Kind::Rig;
                e.name = field("prefix");
                e.file = (folder / field("rig")).string();
                e.clip = field("clip");
            } else {
                throw ToolError(where,
                                "needs \"name\" + \"svg\", \"prefix\" + \"layers\" or \"prefix\" + \"rig\" + "
                                "\"clip\"");
            }
            m.regions_.push_back(std::move(e));
        }
    } catch (const json::exception& e) {
        // A wrongly typed value, such as text for "pad", ends up here; a ToolError thrown above is
        // not a json::exception and passes through unchanged.
        throw ToolError(path, std::string("unexpected JSON content: ") + e.what());
    }
    return m;
}

} // namespace tools
