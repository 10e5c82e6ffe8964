#pragma once

#include "platform/tween/Ease.hpp"

#include <functional>

namespace platform {

// The optional parts of a tween.
struct TweenOptions {
    // Seconds before the tween starts; its start values are read when it starts.
    double delay = 0.0;
    EaseFunction ease = Ease::quadOut;
    // Runs once the properties have their end values; never for a tween that was killed,
    // overwritten or whose target is gone.
    std::function<void()> onComplete;
    // Runs after each step that changed the properties.
    std::function<void()> onUpdate;
};

} // namespace platform
