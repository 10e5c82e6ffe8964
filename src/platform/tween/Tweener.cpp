/*
 * Runs property tweens and delayed calls from one list, _tweens, against the clock's time in
 * milliseconds. to and delayedCall append entries; update works out how far each has come since
 * its creation, writes the eased values to the target and runs the callbacks. Ending an entry only
 * sets its dead flag, and update erases the marked ones after its loop, so callbacks may add or
 * kill tweens while the loop runs.
 */
#include "platform/tween/Tweener.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Tweenable.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

Tweener::Tweener(const Clock& clock) : _clock(clock)
{
}

TweenId Tweener::to(const std::shared_ptr<Tweenable>& target, double seconds,
                    std::vector<std::pair<std::string, double>> properties, TweenOptions options)
{
    if (!target) {
        throw std::invalid_argument("a tween needs a target");
    }
    auto tween = std::make_shared<Tween>();
    tween->id = _nextId++;
    tween->hasTarget = true;
    tween->target = target;
    // Only compared, never dereferenced; the target itself is reached through the weak pointer.
    tween->key = target.get();
    tween->createdMs = _clock.now();
    tween->delayMs = std::max(0.0, options.delay) * 1000.0;
    tween->durationMs = std::max(0.0, seconds) * 1000.0;
    for (auto& [name, value] : properties) {
        // Reading the property now reports a wrong name where the tween is made.
        target->getProperty(name);
        tween->properties.push_back(Property{std::move(name), value});
    }
    if (!options.ease) {
        options.ease = Ease::quadOut;
    }
    tween->options = std::move(options);
    _tweens.push_back(tween);
    // Without a delay the tween starts now: its start values and its take-over are those of this
    // moment, not of the next frame.
    if (tween->delayMs <= 0.0) {
        start(*tween, *target);
    }
    return tween->id;
}

TweenId Tweener::delayedCall(double seconds, std::function<void()> fn)
{
    auto tween = std::make_shared<Tween>();
    tween->id = _nextId++;
    tween->hasTarget = false;
    tween->key = nullptr;
    tween->createdMs = _clock.now();
    tween->delayMs = std::max(0.0, seconds) * 1000.0;
    tween->durationMs = 0.0;
    tween->call = std::move(fn);
    _tweens.push_back(tween);
    return tween->id;
}

void Tweener::killTweensOf(const Tweenable& target)
{
    for (auto& t : _tweens) {
        if (t->hasTarget && t->key == &target) {
            t->dead = true;
        }
    }
}

bool Tweener::kill(TweenId id)
{
    for (auto& t : _tweens) {
        if (t->id == id && !t->dead) {
            t->dead = true;
            return true;
        }
    }
    return false;
}

bool Tweener::isTweening(const Tweenable& target) const
{
    return std::any_of(_tweens.begin(), _tweens.end(), [&target](const auto& t) {
        // An entry whose target is gone stays in the list until update reaches it, so the weak
        // pointer is checked as well as the address.
        return !t->dead && t->hasTarget && t->key == &target && !t->target.expired();
    });
}

std::size_t Tweener::count() const
{
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->dead; }));
}

void Tweener::start(Tween& tween, Tweenable& target)
{
    tween.started = true;
    for (auto& p : tween.properties) {
        p.from = target.getProperty(p.name);
    }
    for (auto& other : _tweens) {
        // Tweens still waiting for their delay are left alone; they take over in their turn when
        // they start. Delayed calls are never marked as started, so they are skipped too.
        if (other.get() == &tween || other->dead || !other->started || other->key != tween.key) {
            continue;
        }
        bool anyLeft = false;
        for (auto& op : other->properties) {
            if (op.active && std::any_of(tween.properties.begin(), tween.properties.end(),
                                         [&op](const Property& p) { return p.name == op.name; })) {
                op.active = false;
            }
            anyLeft = anyLeft || op.active;
        }
        if (!anyLeft) {
            other->dead = true;
        }
    }
}

void Tweener::update()
{
    const double now = _clock.now();
    const auto alive = _life.watch();
    // Callbacks may append to _tweens. Fixing the count leaves the new entries to the next update,
    // and the shared pointer copied below keeps the current entry valid if the vector reallocates.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->dead) {
            continue;
        }
        // Time is measured from creation, not from the last frame. With creation at 1000, delay
        // 500 and duration 1000, a clock at 2000 gives elapsed 500 and progress 0.5, which quadOut
        // turns into 0.75.
        const double elapsed = now - tween->createdMs - tween->delayMs;
        if (elapsed < 0.0) {
            continue;
        }
        if (!tween->hasTarget) {
            tween->dead = true;
            if (tween->call) {
                tween->call();
                // The callback may have destroyed this Tweener; no member may be touched then.
                if (!alive.alive()) {
                    return;
                }
            }
            continue;
        }
        const std::shared_ptr<Tweenable> target = tween->target.lock();
        if (!target) {
            tween->dead = true;
            continue;
        }
        if (!tween->started) {
            start(*tween, *target);
        }
        const double progress = tween->durationMs > 0.0 ? std::min(1.0, elapsed / tween->durationMs) : 1.0;
        // The end does not depend on the ease, so one that misses 1 at full progress still
        // finishes on the target value.
        const double eased = progress >= 1.0 ? 1.0 : tween->options.ease(progress);
        for (const auto& p : tween->properties) {
            if (p.active) {
                target->setProperty(p.name, p.from + (p.to - p.from) * eased);
            }
        }
        if (tween->options.onUpdate) {
            tween->options.onUpdate();
            if (!alive.alive()) {
                return;
            }
        }
        // onUpdate may have killed this tween, and then onComplete must not run.
        if (progress >= 1.0 && !tween->dead) {
            tween->dead = true;
            if (tween->options.onComplete) {
                tween->options.onComplete();
                if (!alive.alive()) {
                    return;
                }
            }
        }
    }
    std::erase_if(_tweens, [](const auto& t) { return t->dead; });
}

} // namespace platform
