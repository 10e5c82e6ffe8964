/*
 * Shows the pause overlay and handles its two buttons. Resuming is handed to the scene's
 * quitarPausa, while irMenu leaves the game itself. The overlay neither pauses the clock nor sets
 * the state when shown, but irMenu has to start the clock again.
 */
#include "game/screens/Pausa.hpp"

#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "game/screens/Menu.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/vector/ClipLibrary.hpp"

namespace game {

Pausa::Pausa(JuegoScene& juego)
    : MovieClip(Main::clips("Pausa").symbol("MCPause")),
      _juego(std::static_pointer_cast<JuegoScene>(juego.weak_from_this().lock()))
{
}

Pausa::~Pausa() = default;

void Pausa::addToScene()
{
    Global::pausa = std::static_pointer_cast<Pausa>(shared_from_this());
    const std::weak_ptr<Pausa> weak = std::static_pointer_cast<Pausa>(shared_from_this());
    const auto onClick = [weak](std::string_view name) {
        if (auto self = weak.lock()) {
            self->onClick(name);
        }
    };
    Botones::wire(Botones::find(*this, "btnSeguir"), onClick);
    Botones::wire(Botones::find(*this, "btnMenu"), onClick);
    if (auto main = Global::main.lock()) {
        main->addChild(shared_from_this());
    }
}

void Pausa::removeFromScene()
{
    Botones::unwire(Botones::find(*this, "btnSeguir"));
    Botones::unwire(Botones::find(*this, "btnMenu"));
    removeFromParent();
}

void Pausa::irMenu()
{
    // The juggler is shared through Global and outlives the scene, so a pause left on would carry
    // over into the menu.
    Global::juggler().setPaused(false);
    removeFromScene();
    if (auto game = Global::game.lock()) {
        game->menu->addToScene();
        game->showScene(nullptr);
    }
}

void Pausa::onClick(std::string_view name)
{
    if (name == "btnSeguir") {
        // Unhighlights the button before resuming, because the same overlay can be shown again at
        // the next pause.
        Botones::setFrame(Botones::find(*this, "btnSeguir"), 1);
        if (auto juego = _juego.lock()) {
            juego->quitarPausa();
        }
    } else if (name == "btnMenu") {
        irMenu();
    }
}

} // namespace game
