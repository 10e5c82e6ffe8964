/*
 * Keeps the window's size and the focused text field, and turns key-downs that listeners let
 * through into edits of that field.
 */
#include "platform/vector/Stage.hpp"

#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/display/ResizeEvent.hpp"
#include "platform/vector/TextField.hpp"

#include <SDL.h>

namespace platform::vector {

Stage::Stage(int width, int height) : _width(width), _height(height)
{
    setMouseEnabled(false);
}

void Stage::resize(int width, int height)
{
    // Stored before the dispatch, so listeners to the event already read the new size.
    _width = width;
    _height = height;
    ResizeEvent event(width, height);
    dispatchEvent(event);
}

void Stage::setFocus(const std::shared_ptr<TextField>& field)
{
    const bool typing = field && field->type() == TextField::Type::INPUT;
    _focus = field;
    if (typing) {
        SDL_StartTextInput();
    }
}

void Stage::dispatchEvent(Event& event)
{
    // Listeners run first, since one may prevent the key or move the focus, which is read only
    // afterwards.
    Sprite::dispatchEvent(event);
    auto* key = dynamic_cast<KeyboardEvent*>(&event);
    if (key == nullptr || key->type() != KeyboardEvent::KEY_DOWN || key->isDefaultPrevented()) {
        return;
    }
    const auto field = focus();
    if (!field || field->type() != TextField::Type::INPUT || field->stage() != this) {
        return;
    }
    // Enter in a single-line field matches neither branch and changes nothing.
    if (key->keyCode() == Keyboard::ENTER && field->multiline()) {
        field->appendText("\n");
    } else if (key->keyCode() == Keyboard::BACKSPACE) {
        field->deleteLastCharacter();
    }
}

} // namespace platform::vector
