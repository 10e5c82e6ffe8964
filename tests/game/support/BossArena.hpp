#pragma once

#include "game/support/GameFixture.hpp"

#include <functional>
#include <memory>

namespace kit {
class State;
} // namespace kit

namespace game {
class Component;
class JuegoScene;
class MonstruoFinalComponent;
class ProtaComponente;
} // namespace game

namespace game::test {

// A flat floor 60 tiles wide with the hero standing still on it (map x 300), the camera at x 0,
// the run on and no scroll: the ground the bosses, their projectiles and the scenery are tested on.
class BossArena : public GameFixture {
protected:
    void SetUp() override;

    // Appends a component to the scene's dormant list, as the object table does, and returns it.
    template <class C> std::shared_ptr<C> dormant(std::shared_ptr<C> component)
    {
        addDormant(component);
        return component;
    }
    void addDormant(const std::shared_ptr<Component>& component);

    // The hero's display position on screen (the centre of his clips).
    double heroX() const;
    double heroY() const;
    // Map position of the screen point (x, y) under the current camera.
    double mapX(double screenX) const;
    double mapY(double screenY) const;

    // Sets the scene's llegadoFinal and runs the frame in which a dormant boss wakes.
    void reachEnd();
    // reachEnd, then the 2-second fade-in, until the boss has entered its first state.
    void fight(const MonstruoFinalComponent& boss);
    // Frames with the hero's beam on (forward, from 40 pixels right of his centre), then off.
    void inBeam(int frames);
    // A hero ready to be hit again: full lives, no invulnerability.
    void healHero();

    // Seeds BRandom with the first seed for which the draws that `wanted` makes satisfy it, so that
    // the code under test makes the same draws next. Every draw, whatever its range, takes one
    // number of the sequence.
    void seedFor(const std::function<bool()>& wanted);
    // seedFor a first draw from 0 to 1000 within [desde, hasta].
    void seedDraw(int desde, int hasta);

    // A row of a boss's decision table: with `lanzados` thrown minions out, a draw within [desde,
    // hasta] takes the boss into its state `estado` and leaves `lanzadosDespues` minions out.
    template <class Boss> struct Decision {
        int desde;
        int hasta;
        int lanzados;
        int lanzadosDespues;
        std::shared_ptr<kit::State> Boss::*estado;
    };
    // Has the boss decide in the next frame, with the row's minions out and its draw, and checks the
    // state it enters and the minions out afterwards.
    template <class Boss> void expectDecision(Boss& boss, const Decision<Boss>& c)
    {
        decideNext(boss, c.lanzados, c.desde, c.hasta);
        EXPECT_EQ(boss.stateMachine().currentState(), boss.*c.estado) << c.desde << " " << c.lanzados;
        EXPECT_EQ(lanzadosFuera(), c.lanzadosDespues) << c.desde << " " << c.lanzados;
    }
    // The scene's count of thrown minions set to lanzados, the boss's countdown to its last frame and
    // the draw seeded within [desde, hasta]; then the frame.
    void decideNext(MonstruoFinalComponent& boss, int lanzados, int desde, int hasta);
    // The scene's count of thrown minions out.
    int lanzadosFuera() const;

    std::shared_ptr<JuegoScene> scene;
    std::shared_ptr<ProtaComponente> prota;
};

} // namespace game::test
