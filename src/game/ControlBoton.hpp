#pragma once

#include "game/ControlTactil.hpp"

#include <memory>

namespace platform {
class Image;
class TouchEvent;
} // namespace platform

namespace game {

// A round on-screen button at the bottom of the GPU stage: it is pressed from a touch's beginning to
// its end, even when the finger slides off it.
class ControlBoton : public ControlTactil {
public:
    // The button is being touched.
    bool pulsado = false;

    const std::shared_ptr<platform::Image>& boton() const { return _boton; }

protected:
    // Builds the image (the Botones frame `textura`, scale 2, alpha 0.5) and pivots the control at
    // its centre, 10 points above the stage's bottom; its centre is half its width, then
    // `anchosDesdeDerecha` widths and `margenDerecha` points, left of the stage's right edge.
    ControlBoton(const char* textura, double anchosDesdeDerecha, double margenDerecha);

private:
    void onTouch(const platform::TouchEvent& event);

    std::shared_ptr<platform::Image> _boton;
};

} // namespace game
