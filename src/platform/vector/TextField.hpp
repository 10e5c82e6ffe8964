#pragma once

#include "platform/vector/DisplayObject.hpp"
#include "platform/vector/PieceRaster.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::vector {

class SvgPiece;
class TextTemplate;

// A text of the vector layer: either a clip's dynamic text field, whose text replaces the sample
// the artist drew and keeps its style, or a box made by code (font, size, colours, border,
// background), whose lines start at its top-left and scroll so that the last line shows. Text is
// UTF-8; "\n" starts a new line.
class TextField final : public DisplayObject {
public:
    enum class Type { DYNAMIC, INPUT };

    // A box made by code, 100 × 100 pixels, black 12-pixel sans text on nothing.
    TextField();
    // A clip's text field, showing the sample text until the code sets another.
    explicit TextField(std::shared_ptr<const TextTemplate> drawn);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void appendText(const std::string& text);
    // Removes the last character (a whole UTF-8 sequence), if any.
    void deleteLastCharacter();

    // An input field takes typing while it has the stage's focus.
    Type type() const { return _type; }
    void setType(Type type) { _type = type; }
    bool multiline() const { return _multiline; }
    void setMultiline(bool on) { _multiline = on; }
    bool selectable() const { return _selectable; }
    void setSelectable(bool on) { _selectable = on; }

    // Of a box made by code (a clip's text field keeps its drawn style): the font family, falling
    // back to any sans font; the size in pixels; colours 0xRRGGBB.
    void setFont(std::string family);
    void setSize(double pixels);
    void setColor(std::uint32_t rgb);
    void setBorder(bool on, std::uint32_t rgb = 0x000000);
    void setBackground(bool on, std::uint32_t rgb = 0xffffff);
    // A box's size in pixels of its own coordinates (for a clip's text field: its scale, as for
    // any object).
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rectangle contentBounds() const override;

    // Times the text was drawn into a texture (for tests and benchmarks).
    std::uint64_t rasterisations() const { return _raster.rasterisations(); }

protected:
    void drawContent(DrawContext& context, const Matrix& world, double alpha) override;

private:
    const SvgPiece* piece() const;
    void changed();
    std::string boxDocument() const;

    std::shared_ptr<const TextTemplate> _drawn;
    std::string _text;
    Type _type = Type::DYNAMIC;
    bool _multiline = false;
    bool _selectable = true;
    std::string _font = "sans-serif";
    double _size = 12.0;
    std::uint32_t _color = 0x000000;
    bool _border = false;
    std::uint32_t _borderColor = 0x000000;
    bool _background = false;
    std::uint32_t _backgroundColor = 0xffffff;
    double _boxWidth = 100.0;
    double _boxHeight = 100.0;
    mutable std::unique_ptr<SvgPiece> _piece;
    mutable bool _dirty = true;
    std::uint64_t _version = 1;
    PieceRaster _raster;
};

} // namespace platform::vector
