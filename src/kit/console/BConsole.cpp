/*
 * Runs a text console inside an input field on the stage, with all its state in one static struct.
 * Key-down events track the held keys, toggle the field and, on ENTER, pass its last line to run,
 * which splits it and reads or sets a property of a registered object. The stage and the
 * registered objects are held weakly, so each use locks them first. Until init, and again after
 * reset, there is no field or registry and the public operations do nothing.
 */
#include "kit/console/BConsole.hpp"

#include "kit/console/ConsoleObject.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/TextField.hpp"

#include <map>
#include <optional>
#include <vector>

namespace kit {

namespace {

using platform::Keyboard;
using platform::KeyboardEvent;

constexpr double HEIGHT = 200.0;
constexpr const char* FIRST_LINE = "Console Brackenfold 0.1\n";
constexpr const char* UNKNOWN = "Comando no reconocido\n";

struct Console {
    std::weak_ptr<platform::vector::Stage> stage;
    std::shared_ptr<platform::vector::TextField> field;
    std::optional<std::map<std::string, std::weak_ptr<ConsoleObject>>> registry;
    platform::ListenerId keyDown = 0;
    platform::ListenerId keyUp = 0;
    bool control = false;
    bool shift = false;
    bool c = false;
};

Console console;

// Keeps empty parts, and gives one empty part for an empty text. Two spaces in a row therefore add
// a part: "a  = 1" yields four, and run no longer recognises the command.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The registered object and the property named by "name.property".
std::pair<std::shared_ptr<ConsoleObject>, std::string> target(const std::string& path)
{
    const std::vector<std::string> parts = split(path, '.');
    // An empty pair stands for every failed lookup, so callers test only the object. Parts after
    // the second are ignored: "a.b.c" names property b of a.
    if (parts.size() < 2 || !console.registry) {
        return {};
    }
    const auto it = console.registry->find(parts[0]);
    if (it == console.registry->end()) {
        return {};
    }
    // The lock gives null when the object has been freed since it was registered.
    return {it->second.lock(), parts[1]};
}

void run(platform::vector::TextField& field)
{
    const std::string& text = field.text();
    const std::size_t lineStart = text.rfind('\n');
    // A copy of what follows the last line break, or of the whole text when there is none;
    // appending to the field later does not affect it.
    const std::string line = lineStart == std::string::npos ? text : text.substr(lineStart + 1);
    const std::vector<std::string> parts = split(line, ' ');
    // "hero.speed = 5" gives three parts and sets speed on hero to the text "5". A value cannot
    // contain a space, since that would make a fourth part.
    if (parts.size() == 3 && parts[1] == "=") {
        const auto [object, property] = target(parts[0]);
        if (object && object->setProperty(property, parts[2])) {
            // A successful assignment prints nothing; a refused one falls through to the
            // unknown-command text.
            return;
        }
    } else if (parts.size() == 2 && parts[0] == "trace") {
        const auto [object, property] = target(parts[1]);
        if (object) {
            if (const auto value = object->property(property)) {
                field.appendText(*value);
                return;
            }
        }
    }
    // This text ends with a line break, so the next command starts on a line of its own.
    field.appendText(UNKNOWN);
}

void setHeld(std::uint32_t code, bool held)
{
    if (code == Keyboard::CONTROL) {
        console.control = held;
    } else if (code == Keyboard::SHIFT) {
        console.shift = held;
    } else if (code == Keyboard::C) {
        console.c = held;
    }
}

void onKeyDown(KeyboardEvent& event)
{
    // The local copy keeps the field alive through this handler, even if a command run from it
    // resets the console.
    const auto field = console.field;
    if (!field) {
        return;
    }
    // Recorded before the test below, so the press that completes the combination toggles the
    // field at once, in whatever order the three keys go down.
    setHeld(event.keyCode(), true);
    if (console.control && console.shift && console.c) {
        if (field->visible()) {
            BConsole::hide();
        } else {
            BConsole::show();
        }
    }
    // Visibility is read after the toggle: the key-down that opens the console is stopped here,
    // while the one that closes it goes on to later listeners.
    if (field->visible()) {
        if (event.keyCode() == Keyboard::ENTER) {
            run(*field);
        }
        event.stopImmediatePropagation();
    }
}

void onKeyUp(KeyboardEvent& event)
{
    // Releases are tracked while the field is hidden too, and are not stopped, so other listeners
    // still receive them.
    setHeld(event.keyCode(), false);
}

} // namespace

void BConsole::init(const std::shared_ptr<platform::vector::Stage>& stage)
{
    // Unhooks any earlier stage first, so a null stage simply leaves the console switched off.
    reset();
    if (!stage) {
        return;
    }
    auto field = std::make_shared<platform::vector::TextField>();
    field->setName("console");
    field->setFont("Verdana");
    field->setSize(9.0);
    field->setColor(0x000000);
    field->setBorder(true, 0x000000);
    field->setBackground(true, 0xffffff);
    field->setType(platform::vector::TextField::Type::INPUT);
    field->setSelectable(true);
    field->setMultiline(true);
    field->setWidth(stage->stageWidth());
    field->setHeight(HEIGHT);
    field->setX(0.0);
    // On a stage 600 high the field starts at y = 400 and reaches the bottom edge. Size and
    // position are worked out here once and not updated later.
    field->setY(stage->stageHeight() - HEIGHT);
    field->setVisible(false);
    field->setText(FIRST_LINE);
    stage->addChild(field);
    console.stage = stage;
    console.field = std::move(field);
    console.registry.emplace();
    // The ids are kept because reset needs them to take these two listeners off again.
    console.keyDown = stage->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, onKeyDown);
    console.keyUp = stage->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_UP, onKeyUp);
}

void BConsole::addElement(const std::string& name, const std::shared_ptr<ConsoleObject>& object)
{
    if (console.registry) {
        (*console.registry)[name] = object;
    }
}

void BConsole::show()
{
    if (console.field) {
        console.field->setVisible(true);
        if (const auto stage = console.stage.lock()) {
            stage->setFocus(console.field);
        }
    }
}

void BConsole::hide()
{
    if (console.field) {
        console.field->setVisible(false);
        const auto stage = console.stage.lock();
        // Focus is cleared only when the field holds it, so hiding the console does not take it
        // from another object.
        if (stage && stage->focus() == console.field) {
            stage->setFocus(nullptr);
        }
    }
}

std::shared_ptr<platform::vector::TextField> BConsole::textField()
{
    return console.field;
}

void BConsole::reset()
{
    // When the stage is already gone there is nothing to detach from, and only the state below is
    // cleared.
    if (const auto stage = console.stage.lock()) {
        stage->removeEventListener(console.keyDown);
        stage->removeEventListener(console.keyUp);
        if (console.field && console.field->parent() != nullptr) {
            console.field->removeFromParent();
        }
    }
    // Comes last because it wipes the listener ids and the field used above. It also empties the
    // registry and forgets held keys, so objects must be added again after a new init.
    console = Console{};
}

} // namespace kit
