/*
 * Reads the sample text out of the marked element of an SVG document and produces copies of that
 * document with other text in its place. The constructor collects the sample once; documentFor()
 * edits a fresh copy on each call, so the prototype stays unchanged and can serve many texts. Both
 * find the element by its MARK attribute, which the copy loses before it is written out.
 */
#include "platform/vector/TextTemplate.hpp"

#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <vector>

namespace platform::vector {

namespace {

// empty() on a pugixml attribute tests whether it is missing, not whether its value is blank, so
// MARK="" also counts. The first match in document order wins; without one the result is a null
// node.
pugi::xml_node markedText(const pugi::xml_document& document)
{
    return document.find_node(
        [](pugi::xml_node node) { return !node.attribute(TextTemplate::MARK).empty(); });
}

// Joins the text of nested elements in document order; comments and other node kinds add nothing.
std::string innerText(pugi::xml_node node)
{
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            text += innerText(child);
        }
    }
    return text;
}

// The first of a list of coordinates ("10 20.5 31"): the new text has glyphs of its own.
std::string firstValue(std::string_view list)
{
    // Leading separators are skipped; a list with no value gives an empty string, which
    // documentFor() treats as not set.
    const std::size_t start = list.find_first_not_of(" ,\t\n");
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t end = list.find_first_of(" ,\t\n", start);
    return std::string(
        list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return result;
        }
        start = end + 1;
    }
}

} // namespace

TextTemplate::TextTemplate(std::unique_ptr<pugi::xml_document> prototype, std::string source,
                           std::string name)
    : _prototype(std::move(prototype)), _source(std::move(source)), _name(std::move(name))
{
    const pugi::xml_node text = markedText(*_prototype);
    bool first = true;
    for (pugi::xml_node child : text.children()) {
        if (child.type() == pugi::node_element && std::strcmp(child.name(), "tspan") == 0) {
            // Only a tspan with this role starts a new line; other runs join the current one. Two
            // such spans "Score" and "0" give "Score\n0", and the flag keeps a break from leading
            // the sample.
            const bool line = std::strcmp(child.attribute("sodipodi:role").value(), "line") == 0;
            if (line && !first) {
                _sample += '\n';
            }
            _sample += innerText(child);
            first = false;
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            _sample += child.value();
            first = false;
        }
    }
}

TextTemplate::~TextTemplate() = default;

std::string TextTemplate::documentFor(const std::string& text) const
{
    pugi::xml_document document;
    document.reset(*_prototype);
    pugi::xml_node element = markedText(document);
    element.remove_attribute(MARK);
    pugi::xml_node firstSpan;
    for (pugi::xml_node child : element.children("tspan")) {
        firstSpan = child;
        break;
    }
    // The style is copied into a document of its own because the element's children, the first
    // span among them, are removed below. Left out are offsets and rotations that belong to the
    // sample's glyphs, and the id, which would otherwise repeat on each line.
    pugi::xml_document spanStyle;
    pugi::xml_node style = spanStyle.append_child("tspan");
    if (firstSpan) {
        for (pugi::xml_attribute attribute : firstSpan.attributes()) {
            const std::string_view name = attribute.name();
            if (name != "dx" && name != "dy" && name != "rotate" && name != "sodipodi:role" && name != "id") {
                style.append_attribute(attribute.name()) = attribute.value();
            }
        }
    }
    std::string x = firstValue(style.attribute("x").value());
    if (x.empty()) {
        x = firstValue(element.attribute("x").value());
    }
    if (x.empty()) {
        x = "0";
    }
    // No fallback as for x: when the span has no y, the first line is left without one and the y
    // on the text element itself still applies.
    const std::string y = firstValue(style.attribute("y").value());
    while (pugi::xml_node child = element.first_child()) {
        element.remove_child(child);
    }
    // Without this, runs of spaces in the new text would collapse. A value already present is
    // kept.
    if (element.attribute("xml:space").empty()) {
        element.append_attribute("xml:space") = "preserve";
    }
    bool first = true;
    for (const std::string& line : lines(text)) {
        pugi::xml_node span = element.append_child("tspan");
        for (pugi::xml_attribute attribute : style.attributes()) {
            const std::string_view name = attribute.name();
            if (name != "x" && name != "y") {
                span.append_attribute(attribute.name()) = attribute.value();
            }
        }
        // Each line repeats x to return to the left edge; dy then moves it down from the line
        // before, 25 units at font size 20.
        span.append_attribute("x") = x.c_str();
        if (first) {
            if (!y.empty()) {
                span.append_attribute("y") = y.c_str();
            }
        } else {
            span.append_attribute("dy") = "1.25em";
        }
        // The line goes in raw, as pugixml escapes characters such as "&" and "<" on saving.
        span.append_child(pugi::node_pcdata).set_value(line.c_str());
        first = false;
    }
    std::ostringstream out;
    // Raw format, because indentation would become visible white space under xml:space="preserve".
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

} // namespace platform::vector
