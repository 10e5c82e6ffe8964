#pragma once

#include "platform/display/Animatable.hpp"

#include <memory>
#include <vector>

namespace platform {

// The shared animation clock: advances every animatable object added to it, in the order they
// were added. It holds them weakly: an object that is destroyed simply leaves it. While paused it
// advances nothing. An object added during an advance is first advanced by the next one; one
// removed during an advance is not advanced after its removal.
class Juggler final : public Animatable {
public:
    // Adding an object twice has no further effect.
    void add(const std::shared_ptr<Animatable>& object);
    void remove(const Animatable& object);
    bool contains(const Animatable& object) const;
    // Removes every object.
    void purge();
    std::size_t size() const;

    void setPaused(bool paused) { _paused = paused; }
    bool isPaused() const { return _paused; }
    // Seconds advanced so far (not counting paused frames).
    double elapsedTime() const { return _elapsed; }

    void advanceTime(double seconds) override;

private:
    struct Entry {
        std::weak_ptr<Animatable> object;
        const Animatable* key;
    };

    std::vector<Entry> _objects;
    bool _paused = false;
    double _elapsed = 0.0;
};

} // namespace platform
