#pragma once

#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"

#include <memory>

namespace game {

// The first boss, "Nave Alien": an alien ship that hovers on one of four points, glides from point
// to point, shoots a green ball aimed at the hero and throws rats and slugs through the scene.
// The frame (waking, beam, touch, bar, death) is MonstruoFinalComponent's.
//
// Hover points, map pixels, from the spawn point (x, y): 1 (x, y) and 2 (x, y + 150) face left;
// 3 (x - 630, y + 150) and 4 (x - 630, y) face right.
class MonstruoFinal1Component final : public MonstruoFinalComponent {
public:
    // Animation kinds.
    static constexpr int QUIETO = 1;
    static constexpr int ATACAR1 = 2;
    static constexpr int ATACAR2_1 = 3;
    static constexpr int ATACAR2_2 = 4;
    static constexpr int MORIR = 5;
    // The throw clip's frames: the first half has these many, the second the next ones up to the
    // eighth.
    static constexpr int FRAMES_ATACAR2_1 = 5;
    static constexpr int FRAMES_ATACAR2 = 8;
    // Seconds of a glide between two points.
    static constexpr double SEGUNDOS_DESLIZAR = 6.0;

    // x: the map object's x; y: its y less SPAWN_CAMERA_Y, which the boss adds back (map pixels).
    // Builds the clips from the Monstruo_Final_1 atlas and stands the boss, dormant, on point 1 or
    // 2 by a draw. Throws std::runtime_error naming the atlas when a clip's frames are missing.
    MonstruoFinal1Component(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y);
    ~MonstruoFinal1Component() override;

    // Stands the boss on a hover point (1 to 4) with its facing; currentPos becomes the number
    // whatever it is, but only 1 to 4 move the boss.
    void colocarPosicion(int pos);
    // The glide of the idle state: a fresh countdown, then a 6-second glide (cubic ease-in-out) to
    // the point the draw picks from the table of the current point; currentPos is the destination
    // from the start, the landing puts the boss exactly on it with its facing.
    void deslizar();

    // --- Public state (the states and the scene's thrower read it) ---

    std::shared_ptr<platform::MovieClip> _quieto;
    std::shared_ptr<platform::MovieClip> _atacar1;
    std::shared_ptr<platform::MovieClip> _atacar2_1;
    std::shared_ptr<platform::MovieClip> _atacar2_2;
    std::shared_ptr<platform::MovieClip> _morir;
    // The states, made when the fade-in ends.
    std::shared_ptr<kit::State> quietoState;
    std::shared_ptr<kit::State> atacar1State;
    std::shared_ptr<kit::State> atacar2State;
    // The four hover points, map pixels.
    int pos1X, pos1Y, pos2X, pos2Y, pos3X, pos3Y, pos4X, pos4Y;
    // The point the boss stands on or glides to.
    int currentPos = 0;
    // A glide is running: the idle state takes no decision.
    bool moviendose = false;
    // The throw is in its first half.
    bool atacando2_1 = false;

protected:
    void crearIA() override;
    double margenIzquierdo() const override { return 25.0; }
    double margenAncho() const override { return -25.0; }
};

} // namespace game
