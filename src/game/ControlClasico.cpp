/*
 * Turns one finger's position into two signed forces by way of the knob image. Touches only move
 * the knob or start its return, and update derives the forces from wherever the knob then stands,
 * so the forces also fade gradually during the return. The centre and the divisors are measured
 * once, in the constructor, from the scaled images.
 */
#include "game/ControlClasico.hpp"

#include "game/Assets.hpp"
#include "game/Global.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/tween/Tweener.hpp"

#include <cmath>

namespace game {

ControlClasico::ControlClasico()
{
    const auto atlas = Assets::getAtlas("Botones", "BotonesXML");
    _fondo = std::make_shared<platform::Image>(atlas->getTextures("control1").at(0));
    _fondo->setSmoothing(Global::suavizadoValue);
    _fondo->setScaleX(0.7);
    _fondo->setScaleY(0.7);
    _fondo->setAlpha(0.3);
    addChild(_fondo);

    _joystick = std::make_shared<platform::Image>(atlas->getTextures("control4").at(0));
    _joystick->setSmoothing(Global::suavizadoValue);
    // With the pivot in its middle, the knob's x and y are its centre and can be set straight to
    // the finger's position.
    _joystick->setPivotX(_joystick->width() / 2.0);
    _joystick->setPivotY(_joystick->height() / 2.0);
    _joystick->setAlpha(0.5);
    addChild(_joystick);

    // A base image 200 points wide measures 140 after its scale, which puts the centre at x = 70
    // and sets the radius to 70.
    CENTER_X_JOYSTICK = _fondo->width() / 2.0;
    CENTER_Y_JOYSTICK = _fondo->height() / 2.0;
    MIN_Y_JOYSTICK = _joystick->height() / 2.0;
    MAX_X_JOYSTICK = _fondo->width() - _joystick->height() / 2.0;
    radius = _fondo->width() / 2.0;
    _joystick->setX(CENTER_X_JOYSTICK);
    _joystick->setY(CENTER_Y_JOYSTICK);

    setX(5.0);
    setY(600.0 - height() - 5.0);

    // The control's own listener: it goes with the control, so it may hold this.
    addEventListener<platform::TouchEvent>(platform::TouchEvent::TOUCH,
                                           [this](platform::TouchEvent& event) { onTouch(event); });
}

void ControlClasico::onTouch(const platform::TouchEvent& event)
{
    const auto touch = event.getTouch(*this);
    if (!touch) {
        return;
    }
    if (touch->phase() == platform::TouchPhase::ENDED) {
        Global::tweens().to(_joystick, 0.1, {{"x", CENTER_X_JOYSTICK}, {"y", CENTER_Y_JOYSTICK}});
        return;
    }
    if (touch->phase() != platform::TouchPhase::BEGAN && touch->phase() != platform::TouchPhase::MOVED) {
        return;
    }
    // A return still running from the last lift would go on pulling the knob towards the centre
    // against the finger.
    Global::tweens().killTweensOf(*_joystick);
    const platform::Point at = touch->getLocation(this);
    const double dx = at.x - CENTER_X_JOYSTICK;
    const double dy = at.y - CENTER_Y_JOYSTICK;
    // Beyond the radius the knob keeps the finger's direction but stops on the circle: with centre
    // (70, 70) and radius 70, a finger at (210, 70) puts it at (140, 70).
    if (std::sqrt(dx * dx + dy * dy) > radius) {
        const double a = std::atan2(dy, dx);
        _joystick->setX(CENTER_X_JOYSTICK + radius * std::cos(a));
        _joystick->setY(CENTER_Y_JOYSTICK + radius * std::sin(a));
    } else {
        _joystick->setX(at.x);
        _joystick->setY(at.y);
    }
}

void ControlClasico::update()
{
    // With a base 140 wide and a knob 60 high the divisor is 110 - 70 = 40, so a knob at x = 110
    // gives 1 and one at the rim, x = 140, gives 1.75. The vertical divisor is negative, which
    // makes up positive although y grows downwards.
    fuerzaX = (_joystick->x() - CENTER_X_JOYSTICK) / (MAX_X_JOYSTICK - CENTER_X_JOYSTICK);
    fuerzaY = (_joystick->y() - CENTER_Y_JOYSTICK) / (MIN_Y_JOYSTICK - CENTER_Y_JOYSTICK);
}

void ControlClasico::removeFromScene()
{
    // The base class stops only the tweens of the control itself, so the knob's own tween has to
    // be stopped here, before the control leaves the stage.
    Global::tweens().killTweensOf(*_joystick);
    ControlTactil::removeFromScene();
}

} // namespace game
