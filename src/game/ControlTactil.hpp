#pragma once

#include "platform/display/Sprite.hpp"

namespace game {

// What the on-screen controls of the GPU stage (logical 800 × 600 points, not scaled with the play
// scene) share: they fade in and out together with the hud and leave with the scene. The scene shows
// and hides them through these calls only, so a control that is fading out can never be touched.
class ControlTactil : public platform::Sprite {
public:
    using platform::Sprite::setVisible;
    // Hidden: shown, touchable, fading in to alpha 1 over 0.5 s. Shown (also while fading out):
    // nothing. Needs Global::runtime (the fades are tweens).
    void setVisible();
    // Shown: fades out over 0.5 s, then untouchable and hidden. Hidden: nothing.
    void setInvisible();
    // Stops the fades, stops listening to touches, leaves the stage and is released. A control
    // with tweens of its own stops them first.
    virtual void removeFromScene();

protected:
    ControlTactil() = default;
};

} // namespace game
