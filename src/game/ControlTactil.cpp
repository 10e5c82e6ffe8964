#include "game/ControlTactil.hpp"

#include "game/Global.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/tween/Tweener.hpp"

#include <memory>

namespace game {

void ControlTactil::setVisible()
{
    if (visible()) {
        return;
    }
    setVisible(true);
    setTouchable(true);
    Global::tweens().to(shared_from_this(), 0.5, {{"alpha", 1.0}});
}

void ControlTactil::setInvisible()
{
    if (!visible()) {
        return;
    }
    // The fade may end after the control has left the scene: it only reaches the control while
    // the control is alive.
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

void ControlTactil::removeFromScene()
{
    Global::tweens().killTweensOf(*this);
    removeEventListeners(platform::TouchEvent::TOUCH);
    removeFromParent(true);
}

} // namespace game
