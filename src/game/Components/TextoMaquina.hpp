#pragma once

#include "platform/core/LifeToken.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class TextField;
class Timer;
} // namespace platform

namespace game {

// A typewriter text: a text field that shows its text one character more at every tick of a
// repeating timer. A text of n characters (UTF-8 code points, so that an accented letter is never
// shown half-typed) is complete after n ticks and finished on tick n + 1, when the completion runs.
class TextoMaquina final {
public:
    // interval: milliseconds between ticks; width, height: the field's box in points; x, y: its
    // place; onComplete: runs once, when the text is finished (by the timer or by finalizar).
    TextoMaquina(std::string texto, int interval, int width, int height, int x, int y,
                 std::function<void()> onComplete);
    ~TextoMaquina();
    TextoMaquina(const TextoMaquina&) = delete;
    TextoMaquina& operator=(const TextoMaquina&) = delete;

    void addToContainer(platform::DisplayObjectContainer& container);
    // Takes the field out of its parent and releases it.
    void removeFromContainer();
    // Starts typing (needs Global::runtime: the timer runs on its scheduler). On a text that is
    // already finished it does nothing.
    void start();
    // Finishes at once: the whole text, the timer disposed, the completion run. A second call does
    // nothing.
    void finalizar();
    // Stops the timer and drops it.
    void dispose();

    // The field: FUENTE_2 size 25, black, no automatic scaling, aligned top and left, empty at first.
    std::shared_ptr<platform::TextField> _mcTexto;
    // The whole text is shown.
    bool finalized = false;
    // Characters shown so far.
    std::size_t currentLetra() const { return _currentLetra; }
    const std::string& texto() const { return _texto; }

private:
    void tick();

    std::string _texto;
    // Byte offset of every character's start, and the text's length in bytes at the end.
    std::vector<std::size_t> _letras;
    std::function<void()> _onComplete;
    std::size_t _currentLetra = 0;
    int _interval;
    std::unique_ptr<platform::Timer> _timer;
    platform::LifeToken _life;
};

} // namespace game
