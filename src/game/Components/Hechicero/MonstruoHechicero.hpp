#pragma once

#include "game/Components/Monstruo/MonstruoComponent.hpp"

namespace game {

// A caster (the mage, the witch): the template with, in place of the walk, a cycle without end of
// three states, Hechicero::MoviendoState (30 frames facing the hero), Hechicero::
// TeletrasportandoseState (a fade-out by opacity, a jump unseen, a fade-in) and Hechicero::
// AtacandoState (one spell ball cast toward the hero). No state obeys any message. The beam has no
// effect while the container's opacity is below 0.5, and touching the caster costs the hero nothing
// while it teleports.
class MonstruoHechicero : public MonstruoComponent {
public:
    // Frames of the moving state.
    static constexpr int MAX_TIEMPO_MOVIENDOSE = 30;
    // The teleport's fade value: it starts at 2, falls by 0.05 a frame to -2 or less (the jump),
    // then rises by 0.1 a frame to the kind's end value. The shown opacity is it limited to [0, 1].
    static constexpr double ALFA_INICIAL = 2.0;
    static constexpr double PASO_DESAPARECER = 0.05;
    static constexpr double ALFA_SALTO = -2.0;
    static constexpr double PASO_APARECER = 0.1;
    // Below this opacity the beam has no effect.
    static constexpr double ALFA_INMUNE = 0.5;
    // The spell ball leaves this many map pixels to the side the caster faces and above its centre.
    static constexpr double DESPLAZAMIENTO_BOLA = 20.0;

    // Nothing at all while the container's opacity is below 0.5; otherwise the template's hit.
    void hit() override;

    // Faces the hero: the container's horizontal scale -1 when his screen x is less than the
    // caster's, else +1.
    void mirarAlProta();
    // Casts one spell ball through the scene, from (posX ± 20, posY - 20) by the facing.
    void lanzarHechizo();

    // The moving state's step (the mage drifts; the witch stands still).
    virtual void derivar() {}
    // The jump at the end of the fade-out: a new posX, posY.
    virtual void saltar() = 0;
    // The fade value at which the fade-in ends and the attack begins.
    virtual double alfaAparecido() const = 0;

    // The teleport state; moviendoState and atacandoState are the other two.
    std::shared_ptr<kit::State> teletransporteState;
    // Frames spent in the moving state.
    int tiempoMoviendose = 0;
    // The teleport state is fading out.
    bool desapareciendo = false;
    // The teleport's fade value, not limited to [0, 1].
    double currentAlpha = 0.0;

protected:
    using MonstruoComponent::MonstruoComponent;

    // Moving, teleport and attack; moving first.
    void crearIA() override;
    // Not while teleporting.
    bool puedeGolpear() const override;
};

} // namespace game
