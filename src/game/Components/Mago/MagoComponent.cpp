/*
 * Gives the mage its numbers and the two moves it overrides from the caster base. The drift shifts
 * posX a little, while the jump replaces posX and posY with another of three fixed spots. Both
 * only change the map position, so the picture follows when it is next placed from posX and posY.
 */
#include "game/Components/Mago/MagoComponent.hpp"

#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/Random/BRandom.hpp"

namespace game {

namespace {
// getInt(1, 1000) below this goes to the lower-numbered of the two other spots.
constexpr int MITAD = 500;
} // namespace

const TipoMonstruo& MagoComponent::tipoMago()
{
    static const TipoMonstruo tipo{.atlas = "Mago",
                                   .life = 25,
                                   .fpsAndar = 8.0,
                                   .monedas = {1, 2, 1},
                                   .umbralEliminar = -800.0,
                                   .obedeceGiros = false,
                                   .giraAlAtacar = false};
    return tipo;
}

MagoComponent::MagoComponent(int x1, int y1, int x2, int y2, int x3, int y3, JuegoScene& juego,
                             int /*SPAWN_CAMERA_Y*/)
    : MonstruoHechicero(juego, tipoMago(), false, 0, 0, x1, y1), posX1(x1), posY1(y1), posX2(x2), posY2(y2),
      posX3(x3), posY3(y3)
{
}

void MagoComponent::derivar()
{
    // Facing is the sign of the container's scaleX, so the drift follows the picture and not a
    // stored direction.
    posX += _container->scaleX() > 0.0 ? VEL_DERIVA : -VEL_DERIVA;
}

void MagoComponent::saltar()
{
    // From spot 2, a draw of 499 leads to spot 1 and a draw of 500 to spot 3.
    const bool primera = kit::BRandom::getInt(1, 1000) < MITAD;
    switch (currentPos) {
    case 1:
        currentPos = primera ? 2 : 3;
        break;
    case 2:
        currentPos = primera ? 1 : 3;
        break;
    default:
        currentPos = primera ? 1 : 2;
        break;
    }
    // currentPos counts from 1 and the rows from 0, so spot 3 reads row 2.
    const double spots[][2] = {{posX1, posY1}, {posX2, posY2}, {posX3, posY3}};
    posX = spots[currentPos - 1][0];
    posY = spots[currentPos - 1][1];
}

} // namespace game
