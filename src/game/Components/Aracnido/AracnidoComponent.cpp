/*
 * Adds a thread to the vertical monster: a separate picture beside the spider's own container in
 * containerEnemigos. Because it is separate, insertion, placing, death and removal each handle the
 * thread here as well as the base's part.
 */
#include "game/Components/Aracnido/AracnidoComponent.hpp"

#include "game/Assets.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/Image.hpp"
#include "platform/tween/Tweener.hpp"

#include <algorithm>

namespace game {

const TipoMonstruo& AracnidoComponent::tipoAracnido()
{
    static const TipoMonstruo tipo{.atlas = "Aracnido",
                                   .life = 10,
                                   .fpsAndar = 15.0,
                                   .monedas = {5},
                                   .pruebaGiro = false,
                                   .obedeceGiros = false,
                                   .giraAlAtacar = false};
    return tipo;
}

AracnidoComponent::AracnidoComponent(int x, int /*y*/, int minY, int maxY, JuegoScene& juego,
                                     int /*SPAWN_CAMERA_Y*/)
    : MonstruoVertical(juego, tipoAracnido(), minY, maxY, VEL_Y_ARACNIDO, x, kit::BRandom::getInt(minY, maxY))
{
    hiloAracnido = std::make_shared<platform::Image>(
        Assets::getTextures("Aracnido_Sheet_BMP", "Aracnido_Sheet_XML", "hilo_aracnido").front());
    hiloAracnido->setSmoothing("none");
}

void AracnidoComponent::entrarMoviendo()
{
    // Of the 1001 values, 0 to 499 send the spider up (-1) and 500 to 1000 down (+1), practically
    // an even chance.
    direccion = kit::BRandom::getInt(0, 1000) < 500 ? -1.0 : 1.0;
}

void AracnidoComponent::insertarContenedor()
{
    _juego.containerEnemigos->addChild(hiloAracnido);
    MonstruoComponent::insertarContenedor();
}

void AracnidoComponent::colocarExtras()
{
    hiloAracnido->setX(_container->x() + HILO_X);
    hiloAracnido->setY(_minY - _juego.cameraY());
    // With the top at screen y 100 and the spider at 240 the thread is 140 high; a spider above
    // the top gives 0, not a negative height.
    hiloAracnido->setHeight(std::max(0.0, _container->y() - hiloAracnido->y()));
}

void AracnidoComponent::matar()
{
    // Tested before the base call, so a repeated kill does not start a second fade.
    if (_removing || _removed) {
        return;
    }
    MonstruoComponent::matar();
    Global::tweens().to(hiloAracnido, FUNDIDO_HILO, {{"alpha", 0.0}});
}

void AracnidoComponent::removeFromScene()
{
    if (_removed) {
        return;
    }
    MonstruoComponent::removeFromScene();
    // The tweener is reached only while a runtime exists; a fade still running must stop before
    // its target is disposed.
    if (Global::runtime != nullptr) {
        Global::tweens().killTweensOf(*hiloAracnido);
    }
    hiloAracnido->removeFromParent(true);
}

} // namespace game
