#include "game/ControlBtnDisparar.hpp"

#include "game/Assets.hpp"
#include "game/Global.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

ControlBtnDisparar::ControlBtnDisparar()
{
    _boton = std::make_shared<platform::Image>(
        Assets::getAtlas("Botones", "BotonesXML")->getTextures("control2").at(0));
    _boton->setSmoothing(Global::suavizadoValue);
    _boton->setScaleX(2.0);
    _boton->setScaleY(2.0);
    _boton->setAlpha(0.5);
    addChild(_boton);

    const double w = width();
    const double h = height();
    setPivotX(w / 2.0);
    setPivotY(h / 2.0);
    setX(800.0 - w / 2.0 - 1.5 * w - 5.0);
    setY(600.0 - h / 2.0 - 10.0);

    // The control's own listener: it goes with the control, so it may hold this.
    addEventListener<platform::TouchEvent>(platform::TouchEvent::TOUCH,
                                           [this](platform::TouchEvent& event) { onTouch(event); });
}

void ControlBtnDisparar::onTouch(const platform::TouchEvent& event)
{
    if (event.getTouch(*this, platform::TouchPhase::BEGAN)) {
        pulsado = true;
    } else if (event.getTouch(*this, platform::TouchPhase::ENDED)) {
        pulsado = false;
    }
}

void ControlBtnDisparar::setVisible()
{
    if (visible()) {
        return;
    }
    setVisible(true);
    setTouchable(true);
    Global::tweens().to(shared_from_this(), 0.5, {{"alpha", 1.0}});
}

void ControlBtnDisparar::setInvisible()
{
    if (!visible()) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> self = shared_from_this();
    platform::TweenOptions options;
    options.onComplete = [self] {
        if (const auto control = self.lock()) {
            control->setTouchable(false);
            control->setVisible(false);
        }
    };
    Global::tweens().to(shared_from_this(), 0.5, {{"alpha", 0.0}}, std::move(options));
}

void ControlBtnDisparar::removeFromScene()
{
    Global::tweens().killTweensOf(*this);
    removeEventListeners(platform::TouchEvent::TOUCH);
    removeFromParent(true);
}

} // namespace game
