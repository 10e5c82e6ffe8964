/*
 * Builds the first boss's clips and its four hover points, and moves it between them. The base
 * part must be constructed first, since setFacing works on its container. A glide shares
 * currentPos and moviendose with the states: the idle state holds its decisions while moviendose
 * is set, and the throw picks its side from currentPos.
 */
#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"

#include "game/Assets.hpp"
#include "game/Components/MonstruoFinal1/Atacando1State.hpp"
#include "game/Components/MonstruoFinal1/Atacando2State.hpp"
#include "game/Components/MonstruoFinal1/QuietoState.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/tween/Ease.hpp"

#include <stdexcept>
#include <string>

namespace game {

namespace {

constexpr const char* ATLAS_BMP = "Monstruo_Final_1_Sheet_BMP";
constexpr const char* ATLAS_XML = "Monstruo_Final_1_Sheet_XML";

// Built on the first call, so it is ready when the base constructor needs it. The 400 life points
// last 400 frames in the beam, and the countdown is drawn from 40 to 80 frames.
const MonstruoFinalComponent::Datos& datos()
{
    static const MonstruoFinalComponent::Datos d{
        400, 40, 80, 1, MonstruoFinal1Component::QUIETO, MonstruoFinal1Component::MORIR};
    return d;
}

std::vector<std::shared_ptr<platform::Texture>> frames(const char* prefix)
{
    return Assets::getTextures(ATLAS_BMP, ATLAS_XML, prefix);
}

// Where a glide goes from each point (rows 1 to 4), by the draw: below 333, below 666, else.
constexpr int DESTINOS[4][3] = {{2, 3, 4}, {1, 3, 4}, {2, 1, 4}, {2, 3, 1}};

} // namespace

MonstruoFinal1Component::MonstruoFinal1Component(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y)
    : MonstruoFinalComponent(juego, datos(), x, y + SPAWN_CAMERA_Y)
{
    _quieto = crearClip(QUIETO, frames("andar"), 15.0, true);
    _atacar1 = crearClip(ATACAR1, frames("atacar_a"), 15.0, false);
    auto lanzar = frames("atacar_b");
    // The minion leaves between the two halves, so the second one must have at least a frame.
    if (lanzar.size() <= FRAMES_ATACAR2_1) {
        throw std::runtime_error(std::string(ATLAS_XML) + ": \"atacar_b\" has " +
                                 std::to_string(lanzar.size()) + " frames, the throw needs " +
                                 std::to_string(FRAMES_ATACAR2));
    }
    // Frames past the eighth are dropped: 10 frames play as 5 and 3, while 6 play as 5 and 1.
    if (lanzar.size() > FRAMES_ATACAR2) {
        lanzar.resize(FRAMES_ATACAR2);
    }
    _atacar2_1 = crearClip(ATACAR2_1, {lanzar.begin(), lanzar.begin() + FRAMES_ATACAR2_1}, 10.0, false);
    _atacar2_2 = crearClip(ATACAR2_2, {lanzar.begin() + FRAMES_ATACAR2_1, lanzar.end()}, 10.0, false);
    _morir = crearClip(MORIR, frames("morir"), 12.0, false);

    const int spawnY = y + SPAWN_CAMERA_Y;
    pos1X = x;
    pos1Y = spawnY;
    pos2X = x;
    pos2Y = spawnY + 150;
    pos3X = x - 630;
    pos3Y = spawnY + 150;
    pos4X = x - 630;
    pos4Y = spawnY;
    colocarPosicion(kit::BRandom::getInt(0, 1000) < 500 ? 1 : 2);
}

MonstruoFinal1Component::~MonstruoFinal1Component() = default;

void MonstruoFinal1Component::colocarPosicion(int pos)
{
    currentPos = pos;
    switch (pos) {
    case 1:
        posX = pos1X;
        posY = pos1Y;
        setFacing(1.0);
        break;
    case 2:
        posX = pos2X;
        posY = pos2Y;
        setFacing(1.0);
        break;
    case 3:
        posX = pos3X;
        posY = pos3Y;
        setFacing(-1.0);
        break;
    case 4:
        posX = pos4X;
        posY = pos4Y;
        setFacing(-1.0);
        break;
    default:
        break;
    }
}

void MonstruoFinal1Component::deslizar()
{
    // The idle state does not count down during a glide, so this countdown starts running at the
    // landing.
    sortearSiguienteAtaque();
    moviendose = true;
    const int r = kit::BRandom::getInt(0, 1000);
    // From point 3, a draw of 700 gives column 2 and so DESTINOS[2][2], point 4. No row holds its
    // own point, so a glide ends on a different one.
    const int columna = r < 333 ? 0 : (r < 666 ? 1 : 2);
    const int desde = currentPos >= 1 && currentPos <= 4 ? currentPos : 1;
    currentPos = DESTINOS[desde - 1][columna];
    const int puntos[4][2] = {{pos1X, pos1Y}, {pos2X, pos2Y}, {pos3X, pos3Y}, {pos4X, pos4Y}};
    const auto& destino = puntos[currentPos - 1];
    tweenPosicion(SEGUNDOS_DESLIZAR, {{"posX", destino[0]}, {"posY", destino[1]}}, platform::Ease::cubicInOut,
                  [this] {
                      // The facing changes here and not at the start: a glide from 1 to 3 faces
                      // left the whole way.
                      colocarPosicion(currentPos);
                      moviendose = false;
                  });
}

// The three states must exist before the first change, because the idle state hands over to the
// other two. The hover clip already plays from the wake, so entering idle does not restart it.
void MonstruoFinal1Component::crearIA()
{
    quietoState = std::make_shared<MonstruoFinal1::QuietoState>();
    atacar1State = std::make_shared<MonstruoFinal1::Atacando1State>();
    atacar2State = std::make_shared<MonstruoFinal1::Atacando2State>();
    stateMachine().changeState(quietoState);
}

} // namespace game
