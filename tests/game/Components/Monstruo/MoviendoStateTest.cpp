/*
 * Checks how a monster in its moving state walks, turns at the ends of its range, turns toward the
 * hero and passes into an attack and back. Each case makes a monster, wakes it and drives it by
 * hand, with the hero's container placed where the case needs it. The expected steps come from the
 * table of kinds, so a changed speed has to be changed there too. Direction, container scale and
 * emitter scale are checked separately because they do not always change together.
 */
#include "game/Components/Monstruo/MoviendoState.hpp"

#include "game/Components/Duende/DuendeComponent.hpp"
#include "game/Components/Esqueleto/EsqueletoComponent.hpp"
#include "game/Components/Frankestein/FrankesteinComponent.hpp"
#include "game/Components/Momia/MomiaComponent.hpp"
#include "game/Components/Monstruo/MonstruoFixture.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/bfIA/fsm/StateMachine.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <set>

#include <gtest/gtest.h>

namespace game {
namespace {

class MoviendoStateTest : public test::MonstruoFixture {
protected:
    // Compares state pointers, so it holds only while this monster's own attack state is the
    // current one.
    bool atacando(const MonstruoComponent& m) const
    {
        return m.stateMachine().currentState() == m.atacandoState;
    }

    // One attack from the moving state to its end: the moving state is entered again.
    void atacar(MonstruoComponent& m)
    {
        // A cool-down still running would drop the message, so it is cleared first.
        m.cntAtacar = 0;
        m.sendMessage("HIT");
        ASSERT_TRUE(atacando(m));
        // Five seconds run the attack clip out, but the state changes only when the monster is
        // updated, hence the one frame after it. A failed ASSERT here leaves this helper, not the
        // test that called it.
        avanzarClips(5.0);
        frames(m);
        ASSERT_FALSE(atacando(m));
    }
};

TEST_F(MoviendoStateTest, TurnsTowardANearHeroOnlyInsideTheBand)
{
    struct Caso {
        double izquierda; // monster x - hero x
        double dy;        // |monster y + 25 - hero y|
        double direccion; // after the frame, from a start facing away from the hero
    };
    // The rows bracket the band from both sides: distances of 100 and 149 turn the monster, 40 and
    // 160 do not; heights of 60, -60 and 74 turn it, 80 does not. Where no turn is due, the
    // expected direction equals the starting one.
    const std::vector<Caso> casos{
        {100.0, 60.0, -1.0},  {-100.0, 60.0, 1.0},  {160.0, 60.0, 1.0},  {40.0, 60.0, 1.0},
        {100.0, 80.0, 1.0},   {-160.0, 60.0, -1.0}, {-40.0, 60.0, -1.0}, {-100.0, 80.0, -1.0},
        {100.0, -60.0, -1.0}, {149.0, 74.0, -1.0},
    };
    for (const auto& caso : casos) {
        auto m = std::make_shared<FrankesteinComponent>(0, 300 - S, 0, 3000, *scene, S);
        despertar(*m);
        // A positive izquierda puts the hero on the left, so 1 faces away from him.
        const double lejos = caso.izquierda > 0.0 ? 1.0 : -1.0;
        m->direccion = lejos;
        m->_container->setScaleX(lejos);
        m->mParticleSystem->setScaleX(lejos);
        // Allows for the step the monster takes in the frame. With izquierda 100 and a speed of
        // 0.3 the hero stands at 300.3 and the monster ends at 400.3, exactly 100 apart. With dy
        // 60 he stands at y 265, and 300 + 25 - 265 is 60.
        colocarProta(400.0 + lejos * test::tipo("Frankestein").velocidad - caso.izquierda,
                     300.0 + 25.0 - caso.dy);
        frames(*m);
        EXPECT_EQ(m->direccion, caso.direccion) << caso.izquierda << ", " << caso.dy;
        EXPECT_EQ(m->_container->scaleX(), caso.direccion);
        EXPECT_EQ(m->mParticleSystem->scaleX(), lejos) << "a turn leaves the emitter alone";
    }
}

TEST_F(MoviendoStateTest, TurnMessagesChangeNothingWhileAttacking)
{
    auto m = std::make_shared<FrankesteinComponent>(0, 300 - S, 0, 3000, *scene, S);
    despertar(*m);
    m->direccion = 1.0;
    m->stateMachine().changeState(m->atacandoState);
    // This spot is 100 to the left and 60 in height, which turns a walking monster in the first
    // row of the table above.
    colocarProta(300.0, 265.0);
    EXPECT_EQ(m->_container->scaleX(), -1.0) << "the attack faces the hero";
    frames(*m, 3);
    EXPECT_EQ(m->direccion, 1.0);
    EXPECT_EQ(m->posX, 400.0) << "standing still";
    EXPECT_TRUE(atacando(*m));
}

TEST_F(MoviendoStateTest, EveryKindButTheImpObeysTheTurnMessages)
{
    for (const auto& tipo : test::caminantes()) {
        auto m = tipo.crear(*scene, S);
        despertar(*m);
        // Starts facing right, so obeying the message to turn left shows as a change.
        m->direccion = 1.0;
        m->_container->setScaleX(1.0);
        m->sendMessage("CERCA_IZQUIERDA");
        const double esperado = tipo.nombre == "Diablillo" ? 1.0 : -1.0;
        EXPECT_EQ(m->direccion, esperado) << tipo.nombre;
        EXPECT_EQ(m->_container->scaleX(), esperado) << tipo.nombre;
    }
}

TEST_F(MoviendoStateTest, EachWalkerWalksAtItsSpeedAndPastAClosedEndIsSetBackAndTurnsInTheSameFrame)
{
    for (const auto& tipo : test::caminantes()) {
        // The imp is made without a range, so it has no ends to be set back to.
        if (tipo.nombre == "Diablillo") {
            continue;
        }
        auto m = tipo.crear(*scene, S);
        despertar(*m);
        m->direccion = -1.0;
        // The middle of the range, far from both ends: a mummy at speed 1.5 must go from 1500 to
        // 1498.5.
        m->posX = 1500.0;
        frames(*m);
        EXPECT_DOUBLE_EQ(m->posX, 1500.0 - tipo.velocidad) << tipo.nombre;

        // Half a step from the end, so the next step overshoots. The mummy would land 0.75 pixels
        // beyond minX and has to be put exactly on it.
        m->posX = m->minX() + tipo.velocidad / 2.0;
        frames(*m);
        EXPECT_EQ(m->posX, m->minX()) << tipo.nombre;
        EXPECT_EQ(m->direccion, 1.0) << tipo.nombre;
        EXPECT_EQ(m->_container->scaleX(), 1.0) << tipo.nombre;
        EXPECT_EQ(m->mParticleSystem->scaleX(), 1.0) << tipo.nombre;

        // Relies on the turn just checked: the monster now walks right, so it overshoots this end
        // without its direction being set again.
        m->posX = m->maxX() - tipo.velocidad / 2.0;
        frames(*m);
        EXPECT_EQ(m->posX, m->maxX()) << tipo.nombre;
        EXPECT_EQ(m->direccion, -1.0) << tipo.nombre;
        EXPECT_EQ(m->_container->scaleX(), -1.0) << tipo.nombre;
        EXPECT_EQ(m->mParticleSystem->scaleX(), -1.0) << tipo.nombre;
    }
}

TEST_F(MoviendoStateTest, OpenEndsAreWalkedPast)
{
    auto franki = std::make_shared<FrankesteinComponent>(0, 300 - S, 1000, 1400, *scene, S);
    auto momia = std::make_shared<MomiaComponent>(0, 300 - S, 1000, 1400, *scene, S);
    // Each monster has one end opened, the one it is about to walk through. Ten frames take the
    // first from 1000.1 to 997.1 and the second from 1399 to 1414, beyond their limits of 1000 and
    // 1400.
    franki->noLimitMinX = true;
    momia->noLimitMaxX = true;
    despertar(*franki);
    despertar(*momia);
    franki->direccion = -1.0;
    franki->posX = 1000.1;
    momia->direccion = 1.0;
    momia->posX = 1399.0;
    frames(*franki, 10);
    frames(*momia, 10);
    EXPECT_DOUBLE_EQ(franki->posX, 1000.1 - 10 * test::tipo("Frankestein").velocidad);
    EXPECT_EQ(franki->direccion, -1.0);
    EXPECT_DOUBLE_EQ(momia->posX, 1399.0 + 10 * test::tipo("Momia").velocidad);
    EXPECT_EQ(momia->direccion, 1.0);

    // The other end still turns them.
    franki->direccion = 1.0;
    // One step from exactly 1400 already passes the closed end.
    franki->posX = 1400.0;
    frames(*franki);
    EXPECT_EQ(franki->direccion, -1.0);
}

TEST_F(MoviendoStateTest, AfterAnAttackAWalkerDrawsItsWayAfreshButSomeAlwaysGoLeft)
{
    auto franki = std::make_shared<FrankesteinComponent>(0, 300 - S, 0, 3000, *scene, S);
    auto fijo = std::make_shared<EsqueletoComponent>(1234, 300 - S, 0, 3000, *scene, S, true);
    auto suelto = std::make_shared<EsqueletoComponent>(1234, 300 - S, 0, 3000, *scene, S, false);
    auto duende = std::make_shared<DuendeComponent>(1234, 300 - S, 0, 3000, *scene, S);
    EXPECT_EQ(fijo->posX, 1234.0);
    EXPECT_EQ(duende->posX, 1234.0);
    EXPECT_NE(suelto->posX, 1234.0) << "an unfixed skeleton starts anywhere in its range";

    auto imp = test::caminantes().back().crear(*scene, S);
    struct Caso {
        std::shared_ptr<MonstruoComponent> m;
        std::set<double> direcciones;
    };
    // Each row holds the full set of directions that must be seen: both for the first monster,
    // left alone for the others.
    std::vector<Caso> casos{{franki, {-1.0, 1.0}}, {fijo, {-1.0}}, {duende, {-1.0}}, {imp, {-1.0}}};
    for (auto& caso : casos) {
        despertar(*caso.m);
        std::set<double> vistas{caso.m->direccion};
        // Twelve attacks make it unlikely that a free draw shows one side only; at even odds that
        // is 1 in 4096.
        for (int i = 0; i < 12; ++i) {
            atacar(*caso.m);
            vistas.insert(caso.m->direccion);
            EXPECT_EQ(caso.m->_container->scaleX(), caso.m->direccion);
        }
        EXPECT_EQ(vistas, caso.direcciones) << caso.m->tipo().atlas;
    }
}

TEST_F(MoviendoStateTest, HitStartsAnAttackThatStandsStillAndFacesTheHero)
{
    auto m = std::make_shared<FrankesteinComponent>(0, 300 - S, 0, 3000, *scene, S);
    despertar(*m);
    // Walking left with the hero on the right separates the two values: the container must turn to
    // him while direccion keeps its old sign.
    m->direccion = -1.0;
    colocarProta(700.0, 325.0);
    m->sendMessage("HIT");
    ASSERT_TRUE(atacando(*m));
    EXPECT_EQ(m->cntAtacar, MonstruoComponent::MAX_CNT_ATACAR);
    EXPECT_EQ(m->currentAnimation(), m->_atacar);
    EXPECT_EQ(m->_container->scaleX(), 1.0);
    EXPECT_EQ(m->direccion, -1.0);

    const double x = m->posX;
    // Too short to finish the attack clip, so the frames that follow must neither move the monster
    // nor end the attack.
    avanzarClips(0.2);
    frames(*m, 5);
    EXPECT_EQ(m->posX, x);
    EXPECT_TRUE(atacando(*m));
    avanzarClips(5.0);
    frames(*m);
    EXPECT_EQ(m->stateMachine().currentState(), m->moviendoState);
    EXPECT_EQ(m->currentAnimation(), m->_mover);
}

TEST_F(MoviendoStateTest, HitIsDroppedInsideTheCoolDownAndWhileDying)
{
    auto m = std::make_shared<FrankesteinComponent>(0, 300 - S, 0, 3000, *scene, S);
    despertar(*m);
    // A single frame left on the cool-down is enough to refuse the message.
    m->cntAtacar = 1;
    m->sendMessage("HIT");
    EXPECT_FALSE(atacando(*m));
    // Cleared so that the second refusal can come only from the monster dying.
    m->cntAtacar = 0;
    m->matar();
    m->sendMessage("HIT");
    EXPECT_FALSE(atacando(*m));
}

} // namespace
} // namespace game
