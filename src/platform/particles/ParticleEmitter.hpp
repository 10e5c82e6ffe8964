#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/particles/Particle.hpp"
#include "platform/particles/ParticleConfig.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace platform {

class Texture;

// A particle effect: a display object that emits particles from a configuration and draws them
// with one texture, all of an emitter's particles in one batch. Particles live in the emitter's
// own points: moving the emitter position changes only where new ones appear, so the old ones
// stay and die where they were, and they mirror, scale and move with the emitter's transform
// and its parent's. The emitter moves only when advanced: its user adds it to the animation
// clock (Juggler), so it freezes while the clock is paused. It never takes touches and its
// bounds are its origin (particles are decoration, never part of a layout).
class ParticleEmitter final : public DisplayObject, public Animatable {
public:
    // A duration for start() that never ends.
    static constexpr double FOREVER = std::numeric_limits<double>::infinity();

    // texture: not null (std::invalid_argument otherwise). seed: the random sequence of the
    // variances, so that an emitter given the same seed and the same steps repeats itself.
    ParticleEmitter(const ParticleConfig& config, std::shared_ptr<Texture> texture,
                    std::uint32_t seed = std::random_device{}());

    const ParticleConfig& config() const { return _config; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    // Emits for the configuration's duration (for ever when it is below 0).
    void start();
    // Emits for seconds (FOREVER: until stop). The first particle appears at the next advance
    // unless the emitter was already emitting, which only changes when it stops.
    void start(double seconds);
    // Emits no more; the particles alive live out their lives.
    void stop();
    // Removes every particle at once (emission goes on if it was on).
    void clear();
    bool isEmitting() const { return _emitting; }

    // Where new particles appear, in the emitter's points.
    double emitterX() const { return _emitterX; }
    double emitterY() const { return _emitterY; }
    void setEmitterX(double x) { _emitterX = x; }
    void setEmitterY(double y) { _emitterY = y; }

    // Particles a second while emitting.
    double emissionRate() const { return _config.emissionRate(); }
    int numParticles() const { return static_cast<int>(_particles.size()); }
    // The live particles, oldest first.
    const std::vector<Particle>& particles() const { return _particles; }

    // Ages, moves and emits particles by seconds (below or at 0: nothing happens).
    void advanceTime(double seconds) override;

    Rectangle boundsWith(const Matrix& toTarget) const override;
    std::shared_ptr<DisplayObject> hitTest(Point local, bool forTouch) override;
    void render(Renderer& renderer, const RenderState& state) override;
    // Drops the particles and stops emitting, besides what every display object releases.
    void dispose() override;

private:
    // From -1 to 1.
    double spread();
    double vary(double base, double variance) { return base + variance * spread(); }
    ParticleConfig::Color vary(const ParticleConfig::Color& base, const ParticleConfig::Color& variance);
    Particle makeParticle();
    void move(Particle& p, double seconds) const;

    ParticleConfig _config;
    std::shared_ptr<Texture> _texture;
    std::mt19937 _random;
    std::vector<Particle> _particles;
    double _emitterX = 0.0;
    double _emitterY = 0.0;
    bool _emitting = false;
    // Seconds of emission left.
    double _emissionLeft = 0.0;
    // Seconds from the start of the next advance to the next birth.
    double _nextBirth = 0.0;
};

} // namespace platform
