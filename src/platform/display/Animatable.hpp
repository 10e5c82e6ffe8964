#pragma once

namespace platform {

// Something the animation clock (Juggler) moves forward.
class Animatable {
public:
    virtual ~Animatable() = default;

    // Moves the animation forward by seconds.
    virtual void advanceTime(double seconds) = 0;
};

} // namespace platform
