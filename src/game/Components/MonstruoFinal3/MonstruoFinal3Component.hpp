#pragma once

#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"

#include <memory>

namespace game {

// The third boss, "Conde Drácula": he paces his arena on two levels 150 map pixels apart, changing
// level at each end; now and then he charges across the arena or summons a mummy, a Frankenstein's
// monster or a vampire through the scene. He is drawn in the scene's containerJefes, above the
// hero, and has two touch boxes of his own. The frame (waking, beam, bar, death) is
// MonstruoFinalComponent's.
class MonstruoFinal3Component final : public MonstruoFinalComponent {
public:
    // Animation kinds.
    static constexpr int ATACAR1_VOLVER = 1;
    static constexpr int ATACAR1 = 2;
    static constexpr int ATACAR2 = 3;
    static constexpr int MOVER = 4;
    static constexpr int MORIR = 5;
    // Walking speed, and what a charge adds, map pixels a frame.
    static constexpr int VEL = 3;
    static constexpr int VEL_ATAQUE = 9;
    // Map pixels between the two levels, and the seconds of a level change.
    static constexpr int ALTURA_NIVEL = 150;
    static constexpr double SEGUNDOS_NIVEL = 0.5;

    // x: the map object's x; y: its y less SPAWN_CAMERA_Y, which the boss adds back; minX, maxX:
    // the arena's ends (map pixels). Builds the clips from the Monstruo_Final_3 atlas.
    MonstruoFinal3Component(int x, int y, int minX, int maxX, JuegoScene& juego, int SPAWN_CAMERA_Y);
    ~MonstruoFinal3Component() override;

    // As the frame's, except for ATACAR1: the wind-up from its first frame unless the wind-up or the
    // charge loop shows; the charge loop once the wind-up has completed; otherwise no change.
    void ponerAnimacion(int kind) override;
    // Turns the container and the spark emitter: +1 faces left, -1 right.
    void girar(double scale);
    // A level change: up on level 1, down on level 2, over 0.5 s; moviendoArriba until it ends.
    void cambiarNivel();

    // The arena's ends and its middle (fraction dropped), map pixels.
    int minX() const { return _minX; }
    int maxX() const { return _maxX; }
    const int _centro;

    // --- Public state (the states and the scene's thrower read it) ---

    std::shared_ptr<platform::MovieClip> _mover;
    std::shared_ptr<platform::MovieClip> _atacar1;
    std::shared_ptr<platform::MovieClip> _atacar1Bucle;
    std::shared_ptr<platform::MovieClip> _atacar1Volver;
    std::shared_ptr<platform::MovieClip> _atacar2;
    std::shared_ptr<platform::MovieClip> _morir;
    // The states, made when the fade-in ends.
    std::shared_ptr<kit::State> moverState;
    std::shared_ptr<kit::State> atacar1State;
    std::shared_ptr<kit::State> atacar2State;
    // -1 left or +1 right.
    int direccion = -1;
    // The level: 1 the spawn point's, 2 the one 150 map pixels above it.
    int posicion = 1;
    // A level change is running: no decision meanwhile.
    bool moviendoArriba = false;
    // Set when the states are made; the first walk turns left and clears it.
    bool empezar = false;

protected:
    void crearIA() override;
    platform::DisplayObjectContainer& capa() override;
    double margenIzquierdo() const override { return 40.0; }
    // 100 narrower while charging (wind-up and loop), 70 otherwise.
    double margenAncho() const override;
    // While the charge loop shows: within 120 horizontally, the hero 20 to 140 pixels above the
    // boss's centre; otherwise within 50, the hero from 150 above to 130 below it.
    void pruebaToque() override;
    // A level change stops where it is.
    void antesDeMorir() override;

private:
    int _minX;
    int _maxX;
};

} // namespace game
