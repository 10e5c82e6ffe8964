#pragma once

#include "game/support/GameFixture.hpp"

#include <functional>
#include <memory>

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

    std::shared_ptr<JuegoScene> scene;
    std::shared_ptr<ProtaComponente> prota;
};

} // namespace game::test
