/*
 * Joins the vector stage and the alert dialog to the runtime: SDL input becomes mouse events,
 * typing and cursor changes, and each frame is passed through the object tree and drawn. The alert
 * is offered each event before the stage and can keep it. Listeners may remove objects at any
 * dispatch, so press and hover targets are held weakly, and the code checks again that an object
 * is on the stage before sending it a follow-up event.
 */
#include "platform/vector/VectorLayer.hpp"

#include "platform/app/Backend.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/vector/MouseEvent.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/TextField.hpp"
#include "platform/vector/VectorAlert.hpp"

#include <vector>

#include <SDL.h>

namespace platform::vector {

namespace {

// Parents come before their children. The pointers are weak so that the list doesn't keep an
// object alive that a listener lets go.
void collect(const std::shared_ptr<DisplayObject>& object, std::vector<std::weak_ptr<DisplayObject>>& out)
{
    out.push_back(object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(object.get())) {
        for (const auto& child : sprite->children()) {
            collect(child, out);
        }
    }
}

void dispatchMouse(DisplayObject& target, std::string_view type, Point p)
{
    MouseEvent event(type, p.x, p.y);
    target.dispatchEvent(event);
}

// Looks at the object and its ancestors, so a label inside a button sprite shows the hand too.
// Null gives false.
bool wantsHand(const DisplayObject* object)
{
    for (; object != nullptr; object = object->parent()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(object)) {
            if (sprite->buttonMode() && sprite->useHandCursor()) {
                return true;
            }
        }
    }
    return false;
}

// The nearest object that holds both (either may be the other).
DisplayObject* commonAncestor(DisplayObject* a, DisplayObject* b)
{
    // Climbs from b in the outer loop, so the first match is the nearest. For a label in a button
    // and the button itself, the result is the button.
    for (DisplayObject* x = b; x != nullptr; x = x->parent()) {
        for (DisplayObject* y = a; y != nullptr; y = y->parent()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<VectorLayer> VectorLayer::install(Runtime& runtime, std::filesystem::path clipFolder)
{
    auto layer = std::make_shared<VectorLayer>(runtime, std::move(clipFolder));
    runtime.addLayer(layer);
    runtime.setKeyboardDispatcher(layer->_stage);
    return layer;
}

VectorLayer::VectorLayer(Runtime& runtime, std::filesystem::path clipFolder)
    : _runtime(runtime),
      _stage(std::make_shared<Stage>(runtime.backend().outputWidth(), runtime.backend().outputHeight())),
      _library(std::move(clipFolder)), _alert(std::make_shared<VectorAlert>())
{
    // These listeners are not removed when the layer goes, so they hold the stage weakly and do
    // nothing once it is gone.
    const std::weak_ptr<Stage> stage = _stage;
    auto forward = [stage](Event& event) {
        if (auto s = stage.lock()) {
            Event copy{event.type()};
            s->dispatchEvent(copy);
        }
    };
    runtime.application().addEventListener(Event::ACTIVATE, forward);
    runtime.application().addEventListener(Event::DEACTIVATE, forward);
}

VectorLayer::~VectorLayer()
{
    if (_handCursor != nullptr) {
        SDL_FreeCursor(_handCursor);
    }
    if (_arrowCursor != nullptr) {
        SDL_FreeCursor(_arrowCursor);
    }
}

Point VectorLayer::mousePixels(int x, int y) const
{
    // Mouse positions are in window units, which differ from drawing pixels on dense screens.
    Backend& backend = _runtime.backend();
    // A window 800 units wide with 1600 output pixels gives a factor of 2, so x = 100 becomes 200.
    // A window size of zero falls back to 1.
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(backend.window(), &ww, &wh);
    const double mx = ww > 0 ? static_cast<double>(backend.outputWidth()) / ww : 1.0;
    const double my = wh > 0 ? static_cast<double>(backend.outputHeight()) / wh : 1.0;
    return {x * mx, y * my};
}

bool VectorLayer::handleEvent(const SDL_Event& event)
{
    std::optional<Point> pointer;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events under this id. They get no pointer, because the
        // finger events already carry the same touch and it would count twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointer = mousePixels(event.motion.x, event.motion.y);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            pointer = mousePixels(event.button.x, event.button.y);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives finger positions as fractions of the window from 0 to 1.
        pointer = Point{static_cast<double>(event.tfinger.x) * _runtime.backend().outputWidth(),
                        static_cast<double>(event.tfinger.y) * _runtime.backend().outputHeight()};
        break;
    default:
        break;
    }
    if (_alert->handleEvent(event, pointer)) {
        return true;
    }
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (pointer) {
            pointerMoved(*pointer);
        }
        return false;
    case SDL_MOUSEBUTTONDOWN:
        // Taken only when a left press lands on an object; motion and releases return false even
        // after the stage has used them.
        return pointer && event.button.button == SDL_BUTTON_LEFT && pointerDown(*pointer);
    case SDL_MOUSEBUTTONUP:
        if (pointer && event.button.button == SDL_BUTTON_LEFT) {
            pointerUp(*pointer);
        }
        return false;
    // The first finger down acts as the pointer; the others are the GPU layer's alone.
    case SDL_FINGERDOWN:
        // The finger is remembered even when it hits nothing, so its motion and release still
        // reach the stage. The first switch sets pointer for finger events, hence the plain
        // dereference.
        if (!_finger) {
            _finger = event.tfinger.fingerId;
            if (pointerDown(*pointer)) {
                return true;
            }
        }
        return false;
    case SDL_FINGERMOTION:
        if (_finger == event.tfinger.fingerId) {
            pointerMoved(*pointer);
        }
        return false;
    case SDL_FINGERUP:
        if (_finger == event.tfinger.fingerId) {
            _finger.reset();
            pointerUp(*pointer);
        }
        return false;
    case SDL_TEXTINPUT: {
        const auto field = _stage->focus();
        // Focus can outlast a field's time on the stage, so a field that has been removed must not
        // receive typing.
        if (field && field->type() == TextField::Type::INPUT && field->stage() == _stage.get()) {
            field->appendText(event.text.text);
            return true;
        }
        return false;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            // With no pointer, enterFrame() stops refreshing the hover until the next pointer
            // event.
            _pointer.reset();
        }
        return false;
    default:
        return false;
    }
}

void VectorLayer::pointerMoved(Point p)
{
    _pointer = p;
    updateHover(p);
}

bool VectorLayer::pointerDown(Point p)
{
    _pointer = p;
    // Runs before the target is looked up: a touch may arrive without earlier motion, so
    // MOUSE_OVER precedes MOUSE_DOWN, and hover listeners may change what lies under the pointer.
    updateHover(p);
    DisplayObject* target = _stage->pointerTarget(p);
    if (target == nullptr) {
        _pressed.reset();
        return false;
    }
    // Keeps the target alive while its own listeners run, even if one removes it from its parent.
    const auto held = target->shared_from_this();
    _pressed = held;
    if (auto field = std::dynamic_pointer_cast<TextField>(held);
        field && field->type() == TextField::Type::INPUT) {
        _stage->setFocus(field);
    }
    dispatchMouse(*target, MouseEvent::MOUSE_DOWN, p);
    return true;
}

void VectorLayer::pointerUp(Point p)
{
    _pointer = p;
    const auto pressed = _pressed.lock();
    _pressed.reset();
    DisplayObject* target = _stage->pointerTarget(p);
    if (target == nullptr) {
        return;
    }
    const auto held = target->shared_from_this();
    dispatchMouse(*target, MouseEvent::MOUSE_UP, p);
    // Checked after MOUSE_UP, whose listeners may have removed either object. The click goes to
    // the nearest object holding both ends: pressing a button's label and releasing on its
    // background clicks the button. If only the stage holds both, there is no click.
    if (pressed && held->stage() == _stage.get() && pressed->stage() == _stage.get()) {
        DisplayObject* common = commonAncestor(pressed.get(), held.get());
        if (common != nullptr && common != _stage.get()) {
            const auto keep = common->shared_from_this();
            dispatchMouse(*common, MouseEvent::CLICK, p);
        }
    }
}

void VectorLayer::updateHover(Point p)
{
    DisplayObject* target = _stage->pointerTarget(p);
    const auto old = _hover.lock();
    if (target != old.get()) {
        const auto now = target != nullptr ? target->shared_from_this() : nullptr;
        // Stored before the dispatches, so a listener that leads back here finds the new target
        // and doesn't repeat the change. A hovered object that no longer exists gets no MOUSE_OUT.
        _hover = now;
        if (old) {
            dispatchMouse(*old, MouseEvent::MOUSE_OUT, p);
        }
        // The MOUSE_OUT listeners may just have taken the new target off the stage.
        if (now && now->stage() == _stage.get()) {
            dispatchMouse(*now, MouseEvent::MOUSE_OVER, p);
        }
    }
    setHandCursor(wantsHand(_hover.lock().get()));
}

void VectorLayer::setHandCursor(bool hand)
{
    if (hand == _handShown) {
        return;
    }
    _handShown = hand;
    // Both cursors are made at the first change to the hand and then reused until the destructor
    // frees them. If SDL can't create one, the cursor stays as it was.
    if (_handCursor == nullptr) {
        _handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        _arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    }
    SDL_Cursor* cursor = hand ? _handCursor : _arrowCursor;
    if (cursor != nullptr) {
        SDL_SetCursor(cursor);
    }
}

void VectorLayer::pumpEvents()
{
    _alert->deliver();
}

void VectorLayer::enterFrame(double seconds)
{
    // The tree is listed before any listener runs, so listeners can add or remove children without
    // upsetting the loop. An object added during this frame hears its first event in the next one.
    std::vector<std::weak_ptr<DisplayObject>> objects;
    for (const auto& child : _stage->children()) {
        collect(child, objects);
    }
    EnterFrameEvent stageEvent(seconds);
    _stage->dispatchEvent(stageEvent);
    for (const auto& weak : objects) {
        // An object taken off the stage by an earlier listener in this frame hears nothing more.
        if (const auto object = weak.lock(); object && object->stage() == _stage.get()) {
            EnterFrameEvent event(seconds);
            object->dispatchEvent(event);
        }
    }
    // Objects appear, move and go under a still pointer too.
    if (_pointer && !_alert->isOpen()) {
        updateHover(*_pointer);
    }
}

void VectorLayer::draw(Renderer& renderer)
{
    DrawContext context{renderer,
                        {0.0, 0.0, static_cast<double>(renderer.outputWidth()),
                         static_cast<double>(renderer.outputHeight())}};
    renderer.setClip({});
    _stage->draw(context, Matrix{}, 1.0);
    // Drawn last, so that its dimming covers the stage.
    _alert->draw(context);
}

void VectorLayer::windowResized(int width, int height)
{
    _stage->resize(width, height);
}

} // namespace platform::vector
