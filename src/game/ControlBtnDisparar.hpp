#pragma once

#include "platform/display/Sprite.hpp"

#include <memory>

namespace platform {
class Image;
class TouchEvent;
} // namespace platform

namespace game {

// The on-screen shoot button on the GPU stage (logical 800 × 600 points, not scaled with the play
// scene): the shoot button, left of the jump button. It is pressed from a touch's beginning to its end, even
// when the finger slides off it.
class ControlBtnDisparar final : public platform::Sprite {
public:
    // Builds the image ("control2", scale 2, alpha 0.5), pivots the control at its centre and places
    // it. Make it with std::make_shared.
    ControlBtnDisparar();

    using platform::Sprite::setVisible;
    // Hidden: shown, touchable, fading in to alpha 1 over 0.5 s. Shown (also while fading out):
    // nothing. Needs Global::runtime (the fades are tweens).
    void setVisible();
    // Shown: fades out over 0.5 s, then untouchable and hidden. Hidden: nothing.
    void setInvisible();
    // Stops the fades, stops listening to touches, leaves the stage and is released.
    void removeFromScene();

    // The button is being touched.
    bool pulsado = false;

    const std::shared_ptr<platform::Image>& boton() const { return _boton; }

private:
    void onTouch(const platform::TouchEvent& event);

    std::shared_ptr<platform::Image> _boton;
};

} // namespace game
