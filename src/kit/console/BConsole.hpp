#pragma once

#include <memory>
#include <string>

namespace platform::vector {
class Stage;
class TextField;
} // namespace platform::vector

namespace kit {

class ConsoleObject;

// The developers' console: an editable text field at the bottom 200 pixels of the vector layer's
// stage, shown and hidden with CONTROL+SHIFT+C, in which ENTER runs the last line:
//   name.property = value   sets a registered object's property to the value, as text;
//   trace name.property     appends the property's value to the field, on the same line;
// anything else (an unknown name or property too) appends "Comando no reconocido\n". While it
// shows, no key-down reaches the stage's listeners added after it. The game never starts it.
// Main thread only.
class BConsole final {
public:
    BConsole() = delete;

    // Makes the registry and the field (hidden, holding "Console Brackenfold 0.1\n"), puts it on
    // the stage and listens to the stage's keys. A second init moves the console to the new stage.
    static void init(const std::shared_ptr<platform::vector::Stage>& stage);
    // Registers the object under the name, replacing an earlier one; the console does not keep it
    // alive. Does nothing before init.
    static void addElement(const std::string& name, const std::shared_ptr<ConsoleObject>& object);
    // Show or hide the field; nothing before init.
    static void show();
    static void hide();

    // The field, null before init.
    static std::shared_ptr<platform::vector::TextField> textField();
    // Takes the console off its stage and forgets everything, as before init.
    static void reset();
};

} // namespace kit
