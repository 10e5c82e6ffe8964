/*
 * Types a text by showing a growing prefix of it at each timer tick. The constructor records where
 * every character starts, start creates the timer on first use, and tick advances until the text
 * is complete. Both the tick after the last character and an outside call end in finalizar, which
 * shows everything, drops the timer and runs the completion once.
 */
#include "game/Components/TextoMaquina.hpp"

#include "game/Assets.hpp"
#include "game/Global.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Timer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Font.hpp"
#include "platform/display/TextField.hpp"

namespace game {

namespace {

std::shared_ptr<platform::Font> fuente()
{
    static const std::shared_ptr<platform::Font> font =
        platform::Font::fromFile(Assets::fullSizeFile("FUENTE_2").string());
    return font;
}

// Where each UTF-8 character starts; continuation bytes (10xxxxxx) never start one.
std::vector<std::size_t> letras(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    // The closing entry lets a prefix end after the last character. For "añ", three bytes long,
    // the list is 0, 1, 3; an empty text gives just 0.
    starts.push_back(text.size());
    return starts;
}

} // namespace

TextoMaquina::TextoMaquina(std::string texto, int interval, int width, int height, int x, int y,
                           std::function<void()> onComplete)
    : _texto(std::move(texto)), _letras(letras(_texto)), _onComplete(std::move(onComplete)),
      _interval(interval)
{
    _mcTexto = std::make_shared<platform::TextField>(width, height, "", fuente(), 25.0, 0x000000);
    _mcTexto->setAutoScale(false);
    _mcTexto->setHAlign(platform::HAlign::LEFT);
    _mcTexto->setVAlign(platform::VAlign::TOP);
    _mcTexto->setX(x);
    _mcTexto->setY(y);
}

TextoMaquina::~TextoMaquina() = default;

void TextoMaquina::addToContainer(platform::DisplayObjectContainer& container)
{
    container.addChild(_mcTexto);
}

void TextoMaquina::removeFromContainer()
{
    _mcTexto->removeFromParent(true);
}

void TextoMaquina::start()
{
    if (finalized) {
        return;
    }
    if (!_timer) {
        _timer = std::make_unique<platform::Timer>(Global::scheduler(), _interval);
        _timer->addEventListener(platform::Event::TIMER, _life.guard([this](platform::Event&) { tick(); }));
    }
    _timer->start();
}

void TextoMaquina::tick()
{
    // The list has one entry more than there are characters, so an empty text has count 0 and
    // finishes on its first tick.
    const std::size_t count = _letras.size() - 1;
    if (_currentLetra < count) {
        ++_currentLetra;
        // After the increment, the entry is the byte offset just past the last character shown, so
        // the cut never splits a multi-byte one.
        _mcTexto->setText(_texto.substr(0, _letras[_currentLetra]));
    } else {
        finalizar();
    }
}

void TextoMaquina::finalizar()
{
    if (finalized) {
        return;
    }
    // Set before the completion runs, so a call to finalizar from inside it returns at once.
    finalized = true;
    _currentLetra = _letras.size() - 1;
    _mcTexto->setText(_texto);
    dispose();
    if (_onComplete) {
        // The completion may drop this text: nothing of it is touched afterwards.
        auto complete = _onComplete;
        // Called through the local copy, which stays alive even if the completion destroys this
        // object and its _onComplete.
        complete();
    }
}

// Leaves finalized and the progress alone: after disposing of an unfinished text, start makes a
// new timer and typing resumes at the same character.
void TextoMaquina::dispose()
{
    if (_timer) {
        _timer->stop();
        _timer->removeEventListeners();
        _timer.reset();
    }
}

} // namespace game
