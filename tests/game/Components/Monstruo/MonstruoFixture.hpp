#pragma once

#include "game/support/GameFixture.hpp"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game {
class JuegoScene;
class MonstruoComponent;
class MonedaComponent;
} // namespace game

namespace game::test {

// A small stage with a floor and the hero, shown and running (the camera still at x 0 unless a
// test moves it), for the monster tests. Monsters are usually driven by hand, frame by frame, with
// the hero's container put where a test needs it; tests that need the scene's own frame walk put
// the monster in one of its lists and step.
class MonstruoFixture : public GameFixture {
protected:
    // Seconds handed to a monster's update (none reads it).
    static constexpr double DT = 1.0 / 60.0;

    MonstruoFixture();

    // Places the hero's container at screen point (x, y); nothing moves it while no frame runs.
    void colocarProta(double x, double y);
    // Runs the monster's update frames times.
    void frames(MonstruoComponent& m, int count = 1);
    // Wakes a dormant monster at screen point (x, y) by its own dormant branch; it is then in its
    // first state.
    void despertar(MonstruoComponent& m, double x = 400.0, double y = 300.0);
    // Moves every clip and emitter on the animation clock by seconds.
    void avanzarClips(double seconds);
    // Moves the wall clock by milliseconds, fires the timeouts due and moves the tweens, without a
    // frame of the scene.
    void avanzarReloj(double ms);
    // The drops in the dormant list, oldest first.
    std::vector<std::shared_ptr<MonedaComponent>> monedas() const;
    // A drop's launch kind (1 to 5), read from its launch velocity.
    static int tipoLanzamiento(const MonedaComponent& moneda);
    // The number of times the monsters' death sound has been played.
    int muertes() const;

    std::shared_ptr<JuegoScene> scene;
    int S = 0;
};

// One kind of the template, made from nothing but the scene (its constructor with a range of
// [0, 3000] map pixels where it takes one, the imp none; [100, 400] high for the spider and the
// worm; not thrown), with what the kinds' table says of it.
struct Tipo {
    using Fabrica = std::function<std::shared_ptr<MonstruoComponent>(JuegoScene&, int S)>;
    std::string nombre;
    Fabrica crear;
    // Launch kinds of its drops, in order.
    std::vector<int> monedas;
    // The touch test's horizontal reach, screen pixels.
    double alcance;
    // Frames in the beam it takes to die.
    int vida;
    // Map pixels a frame of its walk (the spider and the worm: up and down).
    double velocidad;
    // Frames a second of its walk clip.
    double fpsAndar;
};

// Tests name a kind by its name.
void PrintTo(const Tipo& tipo, std::ostream* os);

// The eight walking kinds, then the spider and the worm.
const std::vector<Tipo>& caminantes();
const std::vector<Tipo>& todas();
// One kind by its name.
const Tipo& tipo(const std::string& nombre);

} // namespace game::test
