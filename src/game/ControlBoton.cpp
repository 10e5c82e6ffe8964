/*
 * Turns touches on a half-transparent image at the bottom right of the stage into a pressed flag.
 * The constructor sizes, places and wires the control; the touch listener then keeps the flag
 * current.
 */
#include "game/ControlBoton.hpp"

#include "game/Assets.hpp"
#include "game/Global.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

ControlBoton::ControlBoton(const char* textura, double anchosDesdeDerecha, double margenDerecha)
{
    _boton = std::make_shared<platform::Image>(
        Assets::getAtlas("Botones", "BotonesXML")->getTextures(textura).at(0));
    _boton->setSmoothing(Global::suavizadoValue);
    _boton->setScaleX(2.0);
    _boton->setScaleY(2.0);
    _boton->setAlpha(0.5);
    addChild(_boton);

    // Read after the image is scaled and added, so both sizes include the scale of 2. With w =
    // 100, 1.5 widths and a margin of 5, the centre lands at x = 800 - 50 - 150 - 5 = 595.
    const double w = width();
    const double h = height();
    setPivotX(w / 2.0);
    setPivotY(h / 2.0);
    setX(800.0 - w / 2.0 - anchosDesdeDerecha * w - margenDerecha);
    setY(600.0 - h / 2.0 - 10.0);

    // The control's own listener: it goes with the control, so it may hold this.
    addEventListener<platform::TouchEvent>(platform::TouchEvent::TOUCH,
                                           [this](platform::TouchEvent& event) { onTouch(event); });
}

void ControlBoton::onTouch(const platform::TouchEvent& event)
{
    // Other phases leave the flag as it was, so a finger that moves or rests keeps the button
    // pressed.
    if (event.getTouch(*this, platform::TouchPhase::BEGAN)) {
        pulsado = true;
    } else if (event.getTouch(*this, platform::TouchPhase::ENDED)) {
        pulsado = false;
    }
}

} // namespace game
