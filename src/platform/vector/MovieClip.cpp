/*
 * Turns a clip symbol's frame tables into live display objects and keeps the Sprite child list
 * matched to the frame shown. Every frame change ends in show(), which gets its objects from
 * instance(), builds the new child list and hands it to replaceChildren(). The first build is
 * delayed: the constructor only marks the children as pending, and the first use of them runs
 * buildChildren(). The path lookups child(), clip() and textField() read the same list, so they
 * find only what each clip on the way holds at that moment.
 */
#include "platform/vector/MovieClip.hpp"

#include "platform/vector/ClipSymbol.hpp"
#include "platform/vector/Shape.hpp"
#include "platform/vector/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::vector {

MovieClip::MovieClip(std::shared_ptr<const ClipSymbol> symbol) : _symbol(std::move(symbol))
{
    if (!_symbol) {
        throw std::invalid_argument("a clip needs a symbol");
    }
    // One empty slot per symbol item, so an item's index is also its object's index here;
    // instance() fills a slot on first use.
    _instances.resize(_symbol->items().size());
    // Attaching a child needs shared_from_this(), which does not work until a shared_ptr owns this
    // clip, so frame 1 has to be built later.
    setChildrenPending();
}

MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const
{
    return _symbol->totalFrames();
}

std::string MovieClip::describe() const
{
    return _symbol->source() + ": clip " + _symbol->path();
}

std::string MovieClip::currentLabel() const
{
    // Walks back from the current frame: with labels on frames 1 and 5, frame 3 gives the label of
    // 1 and frame 7 that of 5.
    for (int f = _frame; f >= 1; --f) {
        const std::string& label = _symbol->frames()[static_cast<std::size_t>(f) - 1].label;
        if (!label.empty()) {
            return label;
        }
    }
    return {};
}

void MovieClip::gotoAndStop(int frame)
{
    if (frame < 1 || frame > totalFrames()) {
        throw std::invalid_argument(describe() + " has no frame " + std::to_string(frame) + " (it has " +
                                    std::to_string(totalFrames()) + ")");
    }
    // Builds frame 1 first if nothing was built yet. Otherwise show() would start that build
    // itself, through Sprite::children(), halfway through its own work.
    ensureChildren();
    show(frame);
}

void MovieClip::gotoAndStop(std::string_view label)
{
    const int frame = _symbol->frameOfLabel(label);
    // Frames count from 1, which leaves 0 free to mean an unknown label.
    if (frame == 0) {
        throw std::invalid_argument(describe() + " has no frame labelled \"" + std::string(label) + "\"");
    }
    gotoAndStop(frame);
}

void MovieClip::nextFrame()
{
    if (_frame < totalFrames()) {
        gotoAndStop(_frame + 1);
    }
}

void MovieClip::prevFrame()
{
    if (_frame > 1) {
        gotoAndStop(_frame - 1);
    }
}

void MovieClip::buildChildren()
{
    show(_frame);
}

std::shared_ptr<DisplayObject> MovieClip::instance(std::size_t index)
{
    // Frames that list the same item index share one object, so it carries over between them
    // without leaving the child list.
    if (!_instances[index]) {
        const ClipSymbol::Item& item = _symbol->items()[index];
        std::shared_ptr<DisplayObject> object;
        switch (item.kind) {
        case ClipSymbol::Item::Kind::SHAPE:
            object = std::make_shared<Shape>(item.shape);
            break;
        case ClipSymbol::Item::Kind::CLIP:
            object = std::make_shared<MovieClip>(item.clip);
            break;
        case ClipSymbol::Item::Kind::TEXT:
            object = std::make_shared<TextField>(item.text);
            break;
        }
        object->setName(item.name);
        const Matrix& m = item.matrix;
        // Placements without rotation or skew keep plain scales; others become a rotation.
        const double sx = std::hypot(m.a, m.b);
        // The determinant over sx, so a mirrored placement gives a negative scale. For a=0, b=2,
        // c=-3, d=0: sx is 2, sy is (0 + 6) / 2 = 3 and the rotation is 90 degrees. When sx is 0
        // the determinant is 0 too, and dividing by 1 gives 0 instead of NaN.
        const double sy = (m.a * m.d - m.b * m.c) / (sx == 0.0 ? 1.0 : sx);
        object->setX(m.tx);
        object->setY(m.ty);
        object->setScaleX(sx);
        object->setScaleY(sy);
        object->setRotation(std::atan2(m.b, m.a) * 180.0 / 3.14159265358979323846);
        object->setVisible(item.visible);
        _instances[index] = std::move(object);
    }
    return _instances[index];
}

void MovieClip::show(int frame)
{
    _frame = frame;
    const auto& items = _symbol->frames()[static_cast<std::size_t>(frame) - 1].items;
    std::vector<std::shared_ptr<DisplayObject>> timeline;
    timeline.reserve(items.size());
    for (const std::size_t index : items) {
        auto object = instance(index);
        // A frame's object that the code moved to another container stays there.
        if (object->parent() == nullptr || object->parent() == this) {
            // An object without a parent is either new or was removed by code; a removed one comes
            // back at the next frame change that lists it.
            timeline.push_back(std::move(object));
        }
    }
    std::vector<std::shared_ptr<DisplayObject>> next = timeline;
    for (const auto& child : Sprite::children()) {
        // Objects made by instance() are left out here, because the new frame's own are already in
        // next; what remains was added by code and keeps its order above them.
        const bool fromFrames = std::find(_timeline.begin(), _timeline.end(), child) != _timeline.end() ||
                                std::find(_instances.begin(), _instances.end(), child) != _instances.end();
        if (!fromFrames) {
            next.push_back(child);
        }
    }
    _timeline = std::move(timeline);
    replaceChildren(std::move(next));
}

std::shared_ptr<DisplayObject> MovieClip::child(std::string_view path) const
{
    const MovieClip* clip = this;
    std::string_view rest = path;
    std::string walked;
    for (;;) {
        // For "instrucciones.ventana" the first pass finds the dot at 13, looks up the part before
        // it and leaves "ventana" in rest; the second finds no dot, so substr takes the whole text
        // and that child is returned.
        const std::size_t dot = rest.find('.');
        const std::string_view name = rest.substr(0, dot);
        auto found = clip->getChildByName(name);
        if (!found) {
            std::string where = walked.empty() ? "" : " in \"" + walked + "\"";
            throw std::out_of_range(clip->describe() + " (frame " + std::to_string(clip->currentFrame()) +
                                    ") has no child \"" + std::string(name) + "\"" + where +
                                    " (looking for \"" + std::string(path) + "\" from " + _symbol->path() +
                                    ")");
        }
        if (dot == std::string_view::npos) {
            return found;
        }
        const auto* next = dynamic_cast<const MovieClip*>(found.get());
        if (next == nullptr) {
            throw std::out_of_range(describe() + ": \"" + std::string(rest.substr(0, dot)) +
                                    "\" is not a clip, so \"" + std::string(path) + "\" cannot be reached");
        }
        walked += walked.empty() ? std::string(name) : "." + std::string(name);
        clip = next;
        rest = rest.substr(dot + 1);
    }
}

std::shared_ptr<MovieClip> MovieClip::clip(std::string_view path) const
{
    // child() throws for a missing name, so null here means that the object exists but is of
    // another kind.
    auto found = std::dynamic_pointer_cast<MovieClip>(child(path));
    if (!found) {
        throw std::out_of_range(describe() + ": \"" + std::string(path) + "\" is not a clip");
    }
    return found;
}

std::shared_ptr<TextField> MovieClip::textField(std::string_view path) const
{
    auto found = std::dynamic_pointer_cast<TextField>(child(path));
    if (!found) {
        throw std::out_of_range(describe() + ": \"" + std::string(path) + "\" is not a text field");
    }
    return found;
}

} // namespace platform::vector
