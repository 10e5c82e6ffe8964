/*
 * Shows the overlay at the end of a lost stage and carries its two buttons back to the play scene
 * or the menu. Showing it sets the global state, quietens the music, plays the losing sound and
 * records the stage's death event. Clicks arrive by button name: a retry goes to the scene through
 * a weak pointer, the menu button through irMenu.
 */
#include "game/screens/GameOver.hpp"

#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "game/screens/Menu.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "platform/vector/ClipLibrary.hpp"
#include "platform/vector/Stage.hpp"

namespace game {

// If no shared_ptr owns the scene yet, lock() gives null and _juego stays empty, so a retry click
// does nothing.
GameOver::GameOver(JuegoScene& juego)
    : MovieClip(Main::clips("GameOver").symbol("MCGameOver")),
      _juego(std::static_pointer_cast<JuegoScene>(juego.weak_from_this().lock()))
{
}

GameOver::~GameOver() = default;

void GameOver::addToScene()
{
    Global::currentEstado = Global::GAME_OVER;
    Global::gameOver = std::static_pointer_cast<GameOver>(shared_from_this());
    const auto reintentar = Botones::find(*this, "btnReintentar");
    const auto menu = Botones::find(*this, "btnMenu");
    Botones::setFrame(reintentar, 1);
    Botones::setFrame(menu, 1);
    added = true;
    const std::weak_ptr<GameOver> weak = std::static_pointer_cast<GameOver>(shared_from_this());
    const auto onClick = [weak](std::string_view name) {
        // The locked pointer keeps the overlay alive until the click is handled, even if irMenu
        // makes the scene drop it.
        if (auto self = weak.lock()) {
            self->onClick(name);
        }
    };
    Botones::wire(reintentar, onClick);
    Botones::wire(menu, onClick);
    if (auto stage = Global::stage.lock()) {
        stage->addChild(shared_from_this());
    }
    // Each track's next start sets its own volume again.
    for (const auto* music : {&Global::sMusica1, &Global::sMusica2, &Global::sMusica3}) {
        if (*music) {
            (*music)->setVolume(VOLUMEN_MUSICA_FONDO);
        }
    }
    if (Global::sFinMal) {
        kit::BAudioManager::playSound(Global::sFinMal);
    }
    // Any stage number other than 1 or 2 counts as stage 3.
    switch (Global::numPantalla) {
    case 1:
        Global::trackMuerteEscenario1();
        break;
    case 2:
        Global::trackMuerteEscenario2();
        break;
    default:
        Global::trackMuerteEscenario3();
        break;
    }
}

void GameOver::removeFromScene()
{
    added = false;
    Botones::unwire(Botones::find(*this, "btnReintentar"));
    Botones::unwire(Botones::find(*this, "btnMenu"));
    removeFromParent();
}

void GameOver::irMenu()
{
    removeFromScene();
    // Without a running game the overlay still closes, but no menu appears.
    if (auto game = Global::game.lock()) {
        game->menu->addToScene();
        game->showScene(nullptr);
    }
}

void GameOver::onClick(std::string_view name)
{
    if (name == "btnReintentar") {
        if (auto juego = _juego.lock()) {
            juego->resetLevel();
        }
    } else if (name == "btnMenu") {
        irMenu();
    }
}

} // namespace game
