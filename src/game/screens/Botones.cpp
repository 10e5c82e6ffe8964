/*
 * Turns clips into buttons by giving BUtils callbacks that do not hold the clip: each callback
 * gets it back from the event being dispatched. wire and wireClick share one click handler and
 * differ only in the highlight. find supplies the clips, and its null result passes through wire,
 * wireClick and setFrame without effect.
 */
#include "game/screens/Botones.hpp"

#include "kit/utils/BUtils.hpp"
#include "platform/vector/MouseEvent.hpp"
#include "platform/vector/MovieClip.hpp"

#include <string>

namespace game {

namespace {

// The clip whose listener runs: the button itself (its callbacks live in it, so they must not
// hold it).
platform::vector::MovieClip* current(platform::vector::MouseEvent& event)
{
    return dynamic_cast<platform::vector::MovieClip*>(event.currentObject());
}

// Takes ownership of the screen's callback; an empty one makes the click do nothing.
kit::BUtils::MouseCallback clickHandler(Botones::OnClick onClick)
{
    return [onClick = std::move(onClick)](platform::vector::MouseEvent& event) {
        if (auto* button = current(event); button != nullptr && onClick) {
            // A copy: the action may show another frame, which can take the button away.
            const std::string name = button->name();
            onClick(name);
        }
    };
}

} // namespace

void Botones::wire(const std::shared_ptr<platform::vector::MovieClip>& button, OnClick onClick)
{
    if (!button) {
        return;
    }
    kit::BUtils::addMouseEvents(
        button,
        [](platform::vector::MouseEvent& event) {
            if (auto* b = current(event)) {
                b->gotoAndStop(2);
            }
        },
        [](platform::vector::MouseEvent& event) {
            if (auto* b = current(event)) {
                b->gotoAndStop(1);
            }
        },
        clickHandler(std::move(onClick)));
}

void Botones::wireClick(const std::shared_ptr<platform::vector::MovieClip>& button, OnClick onClick)
{
    if (!button) {
        return;
    }
    kit::BUtils::addMouseEvents(button, {}, {}, clickHandler(std::move(onClick)));
}

void Botones::unwire(const std::shared_ptr<platform::vector::MovieClip>& button)
{
    kit::BUtils::removeMouseEvents(button);
}

void Botones::setFrame(const std::shared_ptr<platform::vector::MovieClip>& button, int frame)
{
    if (button) {
        button->gotoAndStop(frame);
    }
}

std::shared_ptr<platform::vector::MovieClip> Botones::find(const platform::vector::MovieClip& root,
                                                           std::string_view path)
{
    const platform::vector::MovieClip* parent = &root;
    // Each pass cuts one name off the front: "a.b" looks up "a" in root, then "b" in that clip,
    // and the emptied path ends the loop. An empty path finds nothing and gives null.
    std::shared_ptr<platform::vector::MovieClip> found;
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        found = std::dynamic_pointer_cast<platform::vector::MovieClip>(parent->getChildByName(name));
        if (!found) {
            return nullptr;
        }
        // The raw pointer stays valid because found owns the clip until the next lookup has
        // returned.
        parent = found.get();
    }
    return found;
}

} // namespace game
