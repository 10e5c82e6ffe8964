/*
 * Checks a flight inside a box: the headings allowed at each place, turns caused by an edge or by
 * a timer, the mirrored facing, and what happens when a flight is stopped or destroyed. A call to
 * volar moves the position along the heading and may start a turn towards a new one. The turn
 * itself is eased by the frames the fixture steps, not by volar, so the tests mix both to place a
 * flyer at a given point of a turn.
 */
#include "game/Components/Vuelo/VueloCaja.hpp"

#include "game/support/GameFixture.hpp"
#include "platform/display/Sprite.hpp"

#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

namespace game::test {
namespace {

constexpr double PI = std::numbers::pi;
// Left, right, top and bottom. y grows downwards, so 400 is the bottom edge.
const VueloCaja::Caja CAJA{100.0, 500.0, 200.0, 400.0};

class VueloCajaTest : public GameFixture {
protected:
    VueloCaja vuelo{240};
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> emitter = std::make_shared<platform::Sprite>();
    double posX = 300.0;
    double posY = 300.0;

    void volar() { vuelo.volar(posX, posY, CAJA, *container, emitter.get()); }
    void rumbo(double x, double y)
    {
        vuelo.direccion->x = x;
        vuelo.direccion->y = y;
    }
};

// The angles run clockwise from straight up: -PI / 2 is left, PI / 2 is right and PI is down.
struct CasoRango {
    double x;
    double y;
    double desde;
    double hasta;
};

TEST_F(VueloCajaTest, HeadingRuleTurnsInwardFromEdgesAndCorners)
{
    // A corner leaves a quarter of a circle, an edge half of it and the inside all of it. A point
    // exactly on an edge counts as being at it, while 0.001 px inside already leaves the choice
    // free.
    const CasoRango casos[] = {
        {500, 400, -PI / 2, 0},         // bottom-right corner: up-left
        {600, 150, -PI, -PI / 2},       // beyond the top-right corner: down-left
        {500, 300, -PI, 0},             // right edge: leftward
        {100, 400, 0, PI / 2},          // bottom-left corner: up-right
        {50, 200, PI / 2, PI},          // top-left corner: down-right
        {100, 300, 0, PI},              // left edge: rightward
        {300, 450, -PI / 2, PI / 2},    // below the bottom: upward
        {300, 200, PI / 2, 3 * PI / 2}, // on the top edge: downward
        {300, 300, 0, 2 * PI},          // inside: anywhere
        {100.001, 399.999, 0, 2 * PI},  // just inside both edges
    };
    for (const auto& c : casos) {
        const auto rango = VueloCaja::rangoAngulo(c.x, c.y, CAJA);
        EXPECT_DOUBLE_EQ(rango.desde, c.desde) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(rango.hasta, c.hasta) << c.x << ", " << c.y;
    }
}

TEST_F(VueloCajaTest, StartTakesAUnitHeadingAtOnce)
{
    posX = 500.0;
    posY = 400.0;
    vuelo.empezar(posX, posY, CAJA);
    EXPECT_FALSE(vuelo.cambiando);
    // A start does not ease: the heading in use and the chosen one are equal from the first
    // moment.
    EXPECT_EQ(vuelo.direccion->x, vuelo.nuevaDireccion.x);
    EXPECT_EQ(vuelo.direccion->y, vuelo.nuevaDireccion.y);
    EXPECT_NEAR(std::hypot(vuelo.direccion->x, vuelo.direccion->y), 1.0, 1e-12);
    // At the bottom-right corner the range is up and left. Its ends run along the edges, so either
    // part may be 0.
    EXPECT_LE(vuelo.direccion->x, 0.0);
    EXPECT_LE(vuelo.direccion->y, 0.0);
    EXPECT_GE(vuelo.nextCambio, 30);
    EXPECT_LE(vuelo.nextCambio, 240);
}

TEST_F(VueloCajaTest, AFlyerAtACornerEasesToAHeadingInwardOnBothAxes)
{
    struct Esquina {
        double x, y, dx, dy;
    };
    const Esquina esquinas[] = {{498, 398, 1, 1}, {498, 202, 1, -1}, {102, 398, -1, 1}, {102, 202, -1, -1}};
    for (const auto& e : esquinas) {
        posX = e.x;
        posY = e.y;
        // This much on both axes makes a heading of length 1, as 0.5 + 0.5 = 1.
        const double r = std::sqrt(0.5);
        rumbo(e.dx * r, e.dy * r);
        // With the timer far from due and the flyer still 2 px inside both edges, it is the move
        // made by this call that brings on the turn.
        vuelo.nextCambio = 100;
        volar();
        ASSERT_TRUE(vuelo.cambiando);
        EXPECT_LT(vuelo.nuevaDireccion.x * e.dx, 0.0);
        EXPECT_LT(vuelo.nuevaDireccion.y * e.dy, 0.0);
        // A blend of two unit headings is shorter than either: half-way between (1, 0) and (0, -1)
        // lies (0.5, -0.5), about 0.71 long.
        step(16);
        // Half-way the heading is a straight blend, not renormalised.
        EXPECT_LT(std::hypot(vuelo.direccion->x, vuelo.direccion->y), 1.0);
        step(16);
        EXPECT_FALSE(vuelo.cambiando);
        EXPECT_DOUBLE_EQ(vuelo.direccion->x, vuelo.nuevaDireccion.x);
        EXPECT_DOUBLE_EQ(vuelo.direccion->y, vuelo.nuevaDireccion.y);
    }
}

TEST_F(VueloCajaTest, ATurnRunsToItsEndBeforeTheNextOneStarts)
{
    // Beyond the right edge for the whole turn, or with the change timer running out during it:
    // either way the next turn waits for the current one and starts in the first flight frame after.
    struct Caso {
        const char* nombre;
        double x;
        int nextCambioEnGiro;
    };
    const Caso casos[] = {{"edge", 900.0, 200}, {"timer", 300.0, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        posX = c.x;
        posY = 300.0;
        rumbo(1.0, 0.0);
        // A count of 0 starts the first turn at once, even for the case that lies inside the box.
        vuelo.nextCambio = 0;
        volar();
        ASSERT_TRUE(vuelo.cambiando);
        // 200 outlasts the turn, which leaves the edge as the reason for the next one; 3 runs out
        // in the middle of it and must not change its target.
        vuelo.nextCambio = c.nextCambioEnGiro;
        const auto objetivo = vuelo.nuevaDireccion;
        int frames = 0;
        while (vuelo.cambiando && frames < 40) {
            step();
            // No flight frame is run once the turn has ended, so that the first one after it is
            // the call checked below.
            if (vuelo.cambiando) {
                volar();
                EXPECT_EQ(vuelo.nuevaDireccion, objetivo);
            }
            ++frames;
        }
        EXPECT_FALSE(vuelo.cambiando);
        // A turn lasts half a second, 30 frames, give or take one for where the count starts.
        EXPECT_GE(frames, 29);
        EXPECT_LE(frames, 31);
        volar();
        EXPECT_TRUE(vuelo.cambiando);
        EXPECT_NE(vuelo.nuevaDireccion, objetivo);
        // Lets the turn just begun run out, so that the next case does not start in the middle of
        // it.
        step(32);
    }
}

TEST_F(VueloCajaTest, FacingFlipsOnlyOutsideTheDeadBand)
{
    struct Caso {
        double escala;
        double dirX;
        double esperada;
    };
    // The dead band includes its limit: 0.2 against the facing changes nothing, 0.21 flips it. A
    // scale other than 1 or -1 is left alone even with the heading fully reversed.
    const Caso casos[] = {{1, -0.2, 1}, {1, -0.21, -1}, {-1, 0.2, -1}, {-1, 0.21, 1},
                          {1, 0.9, 1},  {-1, -0.9, -1}, {0.5, -1, 0.5}};
    for (const auto& c : casos) {
        container->setScaleX(c.escala);
        // A value no flip would write, so an emitter that still has it was not touched.
        emitter->setScaleX(7.0);
        posX = 300.0;
        posY = 300.0;
        rumbo(c.dirX, 0.0);
        // Marking a turn as under way keeps volar from starting a real one, which would alter the
        // heading under test.
        vuelo.cambiando = true;
        vuelo.nextCambio = 100;
        volar();
        EXPECT_EQ(container->scaleX(), c.esperada) << c.escala << " " << c.dirX;
        EXPECT_EQ(emitter->scaleX(), c.esperada == c.escala ? 7.0 : c.esperada);
        EXPECT_DOUBLE_EQ(posX, 300.0 + c.dirX * VueloCaja::VEL);
    }
}

TEST_F(VueloCajaTest, AStoppedOrFreedFlightIgnoresItsTurn)
{
    posX = 900.0;
    rumbo(1.0, 0.0);
    volar();
    ASSERT_TRUE(vuelo.cambiando);
    step(3);
    const platform::Point a{vuelo.direccion->x, vuelo.direccion->y};
    vuelo.detener();
    step(40);
    // Stopping freezes the turn rather than finishing it: the heading stays part-way and the flag
    // stays set, as the step that clears it never runs.
    EXPECT_TRUE(vuelo.cambiando);
    EXPECT_EQ(vuelo.direccion->x, a.x);
    EXPECT_EQ(vuelo.direccion->y, a.y);

    auto suelto = std::make_unique<VueloCaja>(180);
    double x = 900.0;
    double y = 300.0;
    suelto->direccion->x = 1.0;
    // A flight without an emitter is allowed.
    suelto->volar(x, y, CAJA, *container, nullptr);
    ASSERT_TRUE(suelto->cambiando);
    suelto.reset();
    // The turn would still have been running in these frames, so none of them may reach the
    // destroyed flight.
    step(40);
}

} // namespace
} // namespace game::test
