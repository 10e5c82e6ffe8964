/*
 * Sets up a small stage with a floor for the monster tests, moves a single monster and the clocks
 * by hand, and tabulates what is expected of each kind. The constructor builds the scene first and
 * then takes S from it, because the factories in the tables need both to make a monster. A test
 * normally creates a monster, wakes it with despertar, and then mixes frames, which calls the
 * monster alone, with avanzarClips and avanzarReloj, which move time without a scene frame. The
 * drops and the death sounds are read back from the scene and from the sounds played.
 */
#include "game/Components/Monstruo/MonstruoFixture.hpp"

#include "game/Components/Aracnido/AracnidoComponent.hpp"
#include "game/Components/Babosa/BabosaComponent.hpp"
#include "game/Components/Diablillo/DiablilloComponent.hpp"
#include "game/Components/Duende/DuendeComponent.hpp"
#include "game/Components/Esqueleto/EsqueletoComponent.hpp"
#include "game/Components/Frankestein/FrankesteinComponent.hpp"
#include "game/Components/Gusano/GusanoComponent.hpp"
#include "game/Components/HombreLobo/HombreLoboComponent.hpp"
#include "game/Components/Momia/MomiaComponent.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Components/Rata/RataComponent.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/MiniStage.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Tweener.hpp"

#include <cmath>
#include <stdexcept>

namespace game::test {

namespace {

// Eighteen blank rows above one solid row, each 120 characters wide, so the ground is the
// nineteenth row and nothing else stands in a monster's way.
std::vector<std::string> suelo()
{
    std::vector<std::string> rows(18, std::string(120, ' '));
    rows.push_back(std::string(120, '#'));
    return rows;
}

// Makes a factory for kinds whose constructor takes a horizontal range. The height goes in as 300
// - S, relative to the spawn camera, and the range is 0 to 3000 map pixels.
template <class T> Tipo::Fabrica conRango()
{
    return [](JuegoScene& juego, int S) { return std::make_shared<T>(0, 300 - S, 0, 3000, juego, S); };
}

} // namespace

MonstruoFixture::MonstruoFixture()
{
    scene = buildMiniStage(*this, suelo(), 100, 500);
    S = scene->spawnCameraY();
    // The hero starts far off to the upper left, so no monster is near him until a test calls
    // colocarProta.
    colocarProta(-1000.0, -1000.0);
}

void MonstruoFixture::colocarProta(double x, double y)
{
    scene->prota->_container->setX(x);
    scene->prota->_container->setY(y);
}

void MonstruoFixture::frames(MonstruoComponent& m, int count)
{
    for (int i = 0; i < count; ++i) {
        m.update(DT);
    }
}

void MonstruoFixture::despertar(MonstruoComponent& m, double x, double y)
{
    // The camera offset turns the screen point into map pixels. This overwrites the position given
    // by the constructor, so a test need not care where the kind was created.
    m.posX = scene->cameraX() + x;
    m.posY = scene->cameraY() + y;
    m.update(DT);
}

void MonstruoFixture::avanzarClips(double seconds)
{
    Global::juggler().advanceTime(seconds);
}

void MonstruoFixture::avanzarReloj(double ms)
{
    // The clock has to move first: the scheduler and the tweens are updated against the new time.
    harness().clock().advance(ms);
    Global::scheduler().update();
    Global::tweens().update();
}

std::vector<std::shared_ptr<MonedaComponent>> MonstruoFixture::monedas() const
{
    std::vector<std::shared_ptr<MonedaComponent>> found;
    for (const auto& c : scene->inactiveComponentsCollection) {
        if (auto moneda = std::dynamic_pointer_cast<MonedaComponent>(c)) {
            found.push_back(moneda);
        }
    }
    return found;
}

// The vertical speed is tested first because it singles out kinds 3 and 4; the horizontal speed
// then tells 1 from 2. A speed of -VEL_X_1 gives 1 and +VEL_X_1 gives 2. Call it before the drop's
// velocity changes, or a kind 3 or 4 no longer matches VEL_Y_2.
int MonstruoFixture::tipoLanzamiento(const MonedaComponent& moneda)
{
    const double vx = moneda.body()->getVelX();
    const double vy = moneda.body()->getVelY();
    if (std::abs(vy - MonedaComponent::VEL_Y_2) < 1e-6) {
        return vx < 0.0 ? 3 : 4;
    }
    if (std::abs(vx + MonedaComponent::VEL_X_1) < 1e-6) {
        return 1;
    }
    if (std::abs(vx - MonedaComponent::VEL_X_1) < 1e-6) {
        return 2;
    }
    return 5;
}

int MonstruoFixture::muertes() const
{
    return timesPlayed(Global::sMorir);
}

void PrintTo(const Tipo& tipo, std::ostream* os)
{
    *os << tipo.nombre;
}

// The kinds' table of the monster template, with the spider and the worm.
const std::vector<Tipo>& caminantes()
{
    // Built once, on the first call. Diablillo must stay last, since the moving state's tests
    // fetch the imp with back().
    static const std::vector<Tipo> tipos{
        {"Frankestein", conRango<FrankesteinComponent>(), {1, 2, 3, 4}, 80.0, 80, 0.3, 12.0},
        {"Momia", conRango<MomiaComponent>(), {1, 2, 3, 4}, 50.0, 60, 1.5, 15.0},
        {"HombreLobo", conRango<HombreLoboComponent>(), {1, 2}, 50.0, 15, 7.0, 22.0},
        {"Esqueleto",
         [](JuegoScene& juego, int S) {
             // With false as the last argument the skeleton starts anywhere in its range, so the 0
             // given as x is not its starting place.
             return std::make_shared<EsqueletoComponent>(0, 300 - S, 0, 3000, juego, S, false);
         },
         {1, 2},
         50.0,
         25,
         0.8,
         15.0},
        {"Babosa", conRango<BabosaComponent>(), {5}, 50.0, 10, 0.4, 15.0},
        {"Rata", conRango<RataComponent>(), {5}, 50.0, 10, 3.0, 15.0},
        {"Duende",
         [](JuegoScene& juego, int S) {
             return std::make_shared<DuendeComponent>(0, 300 - S, 0, 3000, juego, S);
         },
         {5},
         30.0,
         15,
         3.0,
         15.0},
        {"Diablillo",
         [](JuegoScene& juego, int S) { return std::make_shared<DiablilloComponent>(0, 300 - S, juego, S); },
         {5},
         50.0,
         15,
         5.0,
         15.0},
    };
    return tipos;
}

const std::vector<Tipo>& todas()
{
    static const std::vector<Tipo> tipos = [] {
        // Works on a copy, so the two climbers are not added to the walkers' table.
        auto all = caminantes();
        all.push_back({"Aracnido",
                       [](JuegoScene& juego, int S) {
                           // Here 100 and 400 bound the height, not the walk.
                           return std::make_shared<AracnidoComponent>(0, 0, 100, 400, juego, S);
                       },
                       {5},
                       50.0,
                       10,
                       3.5,
                       15.0});
        all.push_back({"Gusano",
                       [](JuegoScene& juego, int S) {
                           return std::make_shared<GusanoComponent>(0, 300 - S, 100, 400, juego, S);
                       },
                       {5},
                       50.0,
                       10,
                       2.5,
                       15.0});
        return all;
    }();
    return tipos;
}

const Tipo& tipo(const std::string& nombre)
{
    for (const auto& t : todas()) {
        if (t.nombre == nombre) {
            return t;
        }
    }
    // A misspelt name throws, so a test cannot go on with the wrong figures.
    throw std::out_of_range("no monster kind " + nombre);
}

} // namespace game::test
