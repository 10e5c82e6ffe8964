#pragma once

#include "game/ControlTactil.hpp"

#include <memory>

namespace platform {
class Image;
class TouchEvent;
} // namespace platform

namespace game {

// The on-screen joystick at the bottom left of the GPU stage (logical 800 × 600 points, not scaled
// with the play scene): a base and a knob that follows one finger within the base's half width, and
// springs back to the centre in 0.1 s when the finger lifts. The scene reads its forces once a
// frame after update.
class ControlClasico final : public ControlTactil {
public:
    // Builds the base ("control1", scale 0.7, alpha 0.3) and the knob ("control4", alpha 0.5) and
    // places the joystick at (5, 600 - its height - 5). Make it with std::make_shared.
    ControlClasico();

    // Stops the fades and the knob's return, stops listening to touches, leaves the stage and is
    // released.
    void removeFromScene() override;
    // Recomputes the forces from the knob's position.
    void update();

    // Right and up positive; 1 at half the base less half the knob from the centre, more beyond.
    double fuerzaX = 0.0;
    double fuerzaY = 0.0;

    // The knob's home (the base's centre, after its scale), points in the control.
    double CENTER_X_JOYSTICK = 0.0;
    double CENTER_Y_JOYSTICK = 0.0;
    // The knob's half height, and the base's width less it: the divisors of the forces.
    double MIN_Y_JOYSTICK = 0.0;
    double MAX_X_JOYSTICK = 0.0;
    // How far the knob may leave the centre: the base's half width.
    double radius = 0.0;

    const std::shared_ptr<platform::Image>& fondo() const { return _fondo; }
    const std::shared_ptr<platform::Image>& joystick() const { return _joystick; }

private:
    void onTouch(const platform::TouchEvent& event);

    std::shared_ptr<platform::Image> _fondo;
    std::shared_ptr<platform::Image> _joystick;
};

} // namespace game
