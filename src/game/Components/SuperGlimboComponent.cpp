/*
 * Hands a fixed text and its lifetime to TextoFlotante, which does the rest.
 */
#include "game/Components/SuperGlimboComponent.hpp"

namespace game {

SuperGlimboComponent::SuperGlimboComponent(JuegoScene& juego, int x, int y)
    : TextoFlotante(juego, TEXTO, x, y, MAX_CNT_MUERTE)
{
}

} // namespace game
