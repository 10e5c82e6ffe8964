#pragma once

#include "platform/vector/Sprite.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::vector {

class ClipSymbol;
class TextField;

// A clip drawn in the editor: frames with numbers (from 1) and labels, each showing its drawing
// and its named children. A clip never plays: it shows the frame it was sent to. The objects of
// a frame are made the first time the frame shows and kept, so a child keeps its state (frame,
// listeners, text) when its frame shows again; children added by code stay on top through frame
// changes. A screen class derives from it and passes its library clip's symbol
// (ClipLibrary::symbol).
class MovieClip : public Sprite {
public:
    // Shows frame 1.
    explicit MovieClip(std::shared_ptr<const ClipSymbol> symbol);
    ~MovieClip() override;

    // The frame shown, from 1.
    int currentFrame() const { return _frame; }
    int totalFrames() const;
    // The label of the frame shown or of the nearest labelled frame before it; empty when none.
    std::string currentLabel() const;
    // Shows a frame by number or by label. Throws std::invalid_argument naming the clip file, the
    // clip and the frame when it has no such frame.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void nextFrame();
    void prevFrame();
    // Clips never play; kept so that code written for clips that do reads the same.
    void stop() {}

    // The child at a path of instance names ("instrucciones.ventana"), each in the frame its
    // parent shows. Throws std::out_of_range naming the clip file, the clip and the missing name.
    std::shared_ptr<DisplayObject> child(std::string_view path) const;
    // The same as a clip or a text field; throws std::out_of_range also when it is of another kind.
    std::shared_ptr<MovieClip> clip(std::string_view path) const;
    std::shared_ptr<TextField> textField(std::string_view path) const;

    // The symbol the clip was made from.
    const ClipSymbol& symbol() const { return *_symbol; }
    // The library name and instance names down to this clip, for messages.
    std::string describe() const;

protected:
    void buildChildren() override;

private:
    std::shared_ptr<DisplayObject> instance(std::size_t item);
    void show(int frame);

    std::shared_ptr<const ClipSymbol> _symbol;
    std::vector<std::shared_ptr<DisplayObject>> _instances;
    std::vector<std::shared_ptr<DisplayObject>> _timeline;
    int _frame = 1;
};

} // namespace platform::vector
