#pragma once

#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

namespace platform::vector {

// A clip's dynamic text field as drawn: a document holding the text element with its style and
// the styles around it, in which any text can take the sample's place.
class TextTemplate final {
public:
    // prototype: the document; its text element carries the attribute MARK. source, name: the clip
    // file and the field's path, for errors.
    TextTemplate(std::unique_ptr<pugi::xml_document> prototype, std::string source, std::string name);
    TextTemplate(const TextTemplate&) = delete;
    TextTemplate& operator=(const TextTemplate&) = delete;
    ~TextTemplate();

    // The attribute that marks the text element in a prototype.
    static constexpr const char* MARK = "data-text-field";

    // The sample text the artist drew, lines joined by "\n".
    const std::string& sample() const { return _sample; }
    const std::string& source() const { return _source; }
    const std::string& name() const { return _name; }

    // The document showing text in the sample's place: the first line keeps the sample's first
    // line's style and position, later lines follow 1.25 em apart.
    std::string documentFor(const std::string& text) const;

private:
    std::unique_ptr<pugi::xml_document> _prototype;
    std::string _sample;
    std::string _source;
    std::string _name;
};

} // namespace platform::vector
