/*
 * Takes the gargoyle from statue to flight to attack. The state objects made in crearIA also serve
 * as a test: while the stone state is the current one, light does not affect the gargoyle. The
 * side text given at construction decides both the mirroring and the drawing offset, through two
 * separate comparisons.
 */
#include "game/Components/Gargola/GargolaComponent.hpp"

#include "game/Components/Gargola/PiedraState.hpp"
#include "game/Components/Monstruo/AtacandoState.hpp"
#include "game/Components/Vuelo/MoviendoState.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "platform/display/MovieClip.hpp"

#include <utility>

namespace game {

namespace {
constexpr double FPS_SALIR = 15.0;
} // namespace

const TipoMonstruo& GargolaComponent::tipoGargola()
{
    static const TipoMonstruo tipo{.atlas = "Gargola",
                                   .life = 70,
                                   .fpsAndar = 15.0,
                                   .monedas = {1, 2, 3, 4},
                                   .pruebaGiro = false,
                                   .obedeceGiros = false};
    return tipo;
}

GargolaComponent::GargolaComponent(int x, int y, int minX, int maxX, int minY, int maxY, std::string lado,
                                   JuegoScene& juego, int SPAWN_CAMERA_Y)
    : MonstruoVolador(juego, tipoGargola(), minX, maxX, minY, maxY, x, y + SPAWN_CAMERA_Y),
      _lado(std::move(lado))
{
    _piedra = crearClip(SALIR, "salir", FPS_SALIR, false);
    _piedra->stop();
    // Only "izquierda" mirrors the drawing; with other text the scale stays as the base left it.
    if (_lado == "izquierda") {
        _container->setScaleX(-1.0);
    }
}

void GargolaComponent::crearIA()
{
    piedraState = std::make_shared<Gargola::PiedraState>();
    moviendoState = std::make_shared<Vuelo::MoviendoState>();
    atacandoState = std::make_shared<Monstruo::AtacandoState>();
    // Comes last because the stone state moves on through the moviendoState pointer, which must be
    // filled by then.
    stateMachine().changeState(piedraState);
}

bool GargolaComponent::sensibleALuz() const
{
    return stateMachine().currentState() != piedraState;
}

double GargolaComponent::desplazamientoX() const
{
    // Tests for "derecha" alone, so text that is neither side is shifted by 70 pixels and yet not
    // mirrored.
    return _lado == "derecha" ? 0.0 : DESPLAZAMIENTO_DIBUJO;
}

void GargolaComponent::insertarContenedor()
{
    // Index 0 puts it behind the children already there, so a gargoyle added later stands behind
    // an earlier one.
    _juego.containerEnemigos->addChildAt(_container, 0);
}

} // namespace game
