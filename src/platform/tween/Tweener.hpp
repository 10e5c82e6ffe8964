#pragma once

#include "platform/core/LifeToken.hpp"
#include "platform/tween/TweenOptions.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Clock;
class Tweenable;

// Identifies a tween or delayed call; 0 is never used.
using TweenId = std::uint64_t;

// Tweens of numeric properties on the wall clock (not the animation clock: they run on while the
// game is paused). A tween holds its target weakly and is dropped, silently, once the target is
// gone. A tween starts when it is made, or at the first update after its delay; when it starts it
// reads its start values and takes over the properties it shares with the tweens of the same
// target that are running: those stop changing them, and a tween left with none is dropped.
class Tweener final {
public:
    explicit Tweener(const Clock& clock);
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Moves each named property of target from its value when the tween starts to the given value
    // over seconds. Throws std::invalid_argument (from the target) for a property it lacks.
    TweenId to(const std::shared_ptr<Tweenable>& target, double seconds,
               std::vector<std::pair<std::string, double>> properties, TweenOptions options = {});
    // Calls fn once, seconds from now, on the same clock as the tweens.
    TweenId delayedCall(double seconds, std::function<void()> fn);

    // Stops every tween of target at once, where it is; no completion runs.
    void killTweensOf(const Tweenable& target);
    // Stops one tween or delayed call; false when it is no longer running.
    bool kill(TweenId id);
    // True while target has a tween that has not ended (a delayed one included).
    bool isTweening(const Tweenable& target) const;
    // Tweens and delayed calls not ended yet.
    std::size_t count() const;

    // Moves every tween to the clock's current time. Called once a frame by the main loop. A
    // tween made during this call is first moved by the next one.
    void update();

private:
    struct Property {
        std::string name;
        double to;
        double from = 0.0;
        bool active = true;
    };
    struct Tween {
        TweenId id;
        bool hasTarget;
        std::weak_ptr<Tweenable> target;
        const Tweenable* key;
        double createdMs;
        double delayMs;
        double durationMs;
        std::vector<Property> properties;
        TweenOptions options;
        std::function<void()> call;
        bool started = false;
        bool dead = false;
    };

    void start(Tween& tween, Tweenable& target);

    const Clock& _clock;
    std::vector<std::shared_ptr<Tween>> _tweens;
    TweenId _nextId = 1;
    LifeToken _life;
};

} // namespace platform
