#pragma once

#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"

#include <memory>

namespace game {

// The second boss, "Nigromante": a necromancer who stands facing the hero, now and then walks to
// the far side of his arena, calls a lightning bolt (RayoMonstruo2) down on where the hero stands
// and summons werewolves, imps and witches through the scene. The frame (waking, beam, touch, bar,
// death) is MonstruoFinalComponent's.
class MonstruoFinal2Component final : public MonstruoFinalComponent {
public:
    // Animation kinds.
    static constexpr int QUIETO = 1;
    static constexpr int ATACAR1 = 2;
    static constexpr int ATACAR2 = 3;
    static constexpr int MOVER = 4;
    static constexpr int MORIR = 5;
    // Walking speed, map pixels a frame.
    static constexpr int VEL = 4;

    // x: the map object's x; y: its y less SPAWN_CAMERA_Y, which the boss adds back; minX, maxX:
    // the arena's ends (map pixels). Builds the clips from the Monstruo_Final_2 atlas (which the
    // bolt later takes from the cache); the boss faces left until its first idle state.
    MonstruoFinal2Component(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y);
    ~MonstruoFinal2Component() override;

    // The arena's ends, map pixels.
    int minX() const { return _minX; }
    int maxX() const { return _maxX; }
    // Faces the hero: left (+1) when his display is left of the boss's, else right.
    void mirarProta();

    // --- Public state (the states and the scene read it) ---

    std::shared_ptr<platform::MovieClip> _quieto;
    std::shared_ptr<platform::MovieClip> _mover;
    std::shared_ptr<platform::MovieClip> _atacar1;
    std::shared_ptr<platform::MovieClip> _atacar2;
    std::shared_ptr<platform::MovieClip> _morir;
    // The states, made when the fade-in ends.
    std::shared_ptr<kit::State> quietoState;
    std::shared_ptr<kit::State> moverState;
    std::shared_ptr<kit::State> atacar1State;
    std::shared_ptr<kit::State> atacar2State;
    // The walk: -1 left or +1 right, and the map x where it ends.
    int direccion = -1;
    int destinoX = 0;

protected:
    void crearIA() override;
    double margenIzquierdo() const override { return 40.0; }
    double margenAncho() const override { return -100.0; }

private:
    int _minX;
    int _maxX;
};

} // namespace game
