/*
 * Simulates the particles of one emitter and draws each as a textured quad. An advance moves the
 * living particles, removes the expired ones, then creates the births that fall within the step,
 * each moved by the part of the step it has lived. The time to the next birth is carried from one
 * advance to the next, so the rhythm does not depend on the frame rate. All variances draw from
 * one seeded generator, so the order of the draws is part of the result. Drawing changes no
 * particle.
 */
#include "platform/particles/ParticleEmitter.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace platform {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The clamp keeps a colour that its variance pushed past 0 or 1 from spilling into the
// neighbouring byte. For example 0.5 gives 127.5, rounded to 128, and a shift of 16 makes that
// 0x800000.
std::uint32_t channel(double v, int shift)
{
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)) << shift;
}

} // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, std::shared_ptr<Texture> texture,
                                 std::uint32_t seed)
    : _config(config), _texture(std::move(texture)), _random(seed)
{
    // Tests the member, since the parameter has already been moved from.
    if (!_texture) {
        throw std::invalid_argument("a particle emitter needs a texture");
    }
    setBlendMode(_config.blendMode());
    setTouchable(false);
    // Births stop at maxParticles, so the vector never has to grow beyond this. The count must not
    // be negative, or the cast would make it huge.
    _particles.reserve(static_cast<std::size_t>(_config.maxParticles));
}

void ParticleEmitter::start()
{
    start(_config.duration < 0.0 ? FOREVER : _config.duration);
}

void ParticleEmitter::start(double seconds)
{
    // Written as a negation so that NaN stops the emitter too.
    if (!(seconds > 0.0)) {
        stop();
        return;
    }
    // Only a start from rest puts the first birth at the beginning of the next advance. Restarting
    // a running emitter keeps its rhythm and just replaces the time left.
    if (!_emitting) {
        _nextBirth = 0.0;
    }
    _emitting = true;
    _emissionLeft = seconds;
}

void ParticleEmitter::stop()
{
    _emitting = false;
    _emissionLeft = 0.0;
}

void ParticleEmitter::clear()
{
    _particles.clear();
}

double ParticleEmitter::spread()
{
    // Straight from the generator's bits rather than through a distribution, whose results the
    // standard leaves to each library: the same seed gives the same particles everywhere.
    constexpr double range = 4294967296.0;
    // The generator gives whole numbers from 0 to 4294967295, so the result runs from -1 to just
    // under 1; 2147483648 gives 0.
    return static_cast<double>(_random()) / range * 2.0 - 1.0;
}

// Each channel takes its own draw, red first. Changing the order would change what a given seed
// produces.
ParticleConfig::Color ParticleEmitter::vary(const ParticleConfig::Color& base,
                                            const ParticleConfig::Color& variance)
{
    const double red = vary(base.red, variance.red);
    const double green = vary(base.green, variance.green);
    const double blue = vary(base.blue, variance.blue);
    const double alpha = vary(base.alpha, variance.alpha);
    return {red, green, blue, alpha};
}

// Every call of vary uses up a draw, even with a variance of 0, so adding or reordering calls
// alters every later particle of a seed. Both emitter types take the same number of draws.
Particle ParticleEmitter::makeParticle()
{
    const ParticleConfig& c = _config;
    Particle p;
    p.lifespan = vary(c.lifespan, c.lifespanVariance);
    // The centre is fixed at birth: moving the emitter later does not shift the point this
    // particle accelerates from or orbits.
    p.originX = _emitterX;
    p.originY = _emitterY;
    p.x = vary(_emitterX, c.sourceVarianceX);
    p.y = vary(_emitterY, c.sourceVarianceY);
    const double angle = radians(vary(c.angle, c.angleVariance));
    if (c.type == ParticleConfig::Type::GRAVITY) {
        const double speed = vary(c.speed, c.speedVariance);
        // With y pointing down, an angle of 270 and a speed of 100 give a velocity of about (0,
        // -100), which is upwards.
        p.velocityX = speed * std::cos(angle);
        p.velocityY = speed * std::sin(angle);
        p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
        p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    } else {
        p.orbitAngle = angle;
        p.orbitSpeed = radians(vary(c.rotatePerSecond, c.rotatePerSecondVariance));
        p.startRadius = vary(c.maxRadius, c.maxRadiusVariance);
        p.endRadius = vary(c.minRadius, c.minRadiusVariance);
        // The designers' convention: at angle 0 a particle sits on the centre's left.
        p.x = p.originX - std::cos(angle) * p.startRadius;
        // Replaces the position drawn above, so the source variance has no effect on a radial
        // emitter.
        p.y = p.originY - std::sin(angle) * p.startRadius;
    }
    p.startSize = vary(c.startSize, c.startSizeVariance);
    p.endSize = vary(c.finishSize, c.finishSizeVariance);
    p.startRotation = radians(vary(c.rotationStart, c.rotationStartVariance));
    p.endRotation = radians(vary(c.rotationEnd, c.rotationEndVariance));
    p.startColor = vary(c.startColor, c.startColorVariance);
    p.endColor = vary(c.finishColor, c.finishColorVariance);
    return p;
}

void ParticleEmitter::move(Particle& p, double seconds) const
{
    if (_config.type == ParticleConfig::Type::GRAVITY) {
        const double dx = p.x - p.originX;
        const double dy = p.y - p.originY;
        const double distance = std::hypot(dx, dy);
        // A particle exactly on its origin has no outward direction. Zero avoids dividing by zero
        // and leaves gravity alone to act for this step.
        const double rx = distance > 0.0 ? dx / distance : 0.0;
        const double ry = distance > 0.0 ? dy / distance : 0.0;
        // The tangential direction is the outward one turned a quarter: right of the origin (rx 1,
        // ry 0) it pushes towards positive y, clockwise on screen. Both directions are taken at
        // the start of the step and held through it.
        const double ax = _config.gravityX + rx * p.radialAcceleration - ry * p.tangentialAcceleration;
        const double ay = _config.gravityY + ry * p.radialAcceleration + rx * p.tangentialAcceleration;
        // Exact for a constant acceleration, so gravity gives the same path at any frame rate.
        p.x += p.velocityX * seconds + 0.5 * ax * seconds * seconds;
        p.y += p.velocityY * seconds + 0.5 * ay * seconds * seconds;
        p.velocityX += ax * seconds;
        p.velocityY += ay * seconds;
        p.age += seconds;
        return;
    }
    p.age += seconds;
    p.orbitAngle += p.orbitSpeed * seconds;
    // The radius runs in a straight line between its ends: from 100 to 20, a progress of 0.5 gives
    // 60. The position is then worked out afresh from angle and radius, not added to the last one.
    const double radius = p.startRadius + (p.endRadius - p.startRadius) * p.progress();
    p.x = p.originX - std::cos(p.orbitAngle) * radius;
    p.y = p.originY - std::sin(p.orbitAngle) * radius;
}

void ParticleEmitter::advanceTime(double seconds)
{
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        return;
    }
    for (Particle& p : _particles) {
        move(p, seconds);
    }
    // Runs before the births so that the places of the dead can be filled in the same advance. The
    // order of the rest is kept, oldest first.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifespan; });
    if (!_emitting) {
        return;
    }
    if (_config.maxParticles > 0) {
        // The maxParticles test above keeps this from dividing by zero. 100 particles living 2 s
        // give a rate of 50 and a birth every 0.02 s.
        const double interval = 1.0 / emissionRate();
        // Births end with the emission: with 0.05 s left in a step of 0.1 s, none comes after
        // 0.05, though those born still live to the end of the step.
        const double window = std::min(seconds, _emissionLeft);
        double t = _nextBirth;
        // Births earlier than the longest life before the end of this advance would be dead by
        // then: a long stall of the clock skips them rather than making and dropping each.
        const double longest = seconds - (_config.lifespan + std::abs(_config.lifespanVariance));
        if (longest > t) {
            // Jumps by whole intervals, rounded down, to keep the rhythm and lose no birth that
            // could survive. A step of 10 s with a life of 2 s, an interval of 0.02 and t at 0.01
            // skips 399 births to 7.99.
            t += std::floor((longest - t) / interval) * interval;
        }
        // However short the lifespan, one advance makes at most two full emitters' births.
        const long long most = 2LL * _config.maxParticles;
        for (long long births = 0; t < window; ++births) {
            // On leaving early, t still moves past the window in whole intervals: from 0.03 with a
            // window of 0.1 and an interval of 0.02 it goes to 0.11.
            if (numParticles() >= _config.maxParticles || births >= most) {
                // A full emitter loses the births that find no room instead of saving them up
                // for a burst when particles die.
                t += std::ceil((window - t) / interval) * interval;
                break;
            }
            // Born t seconds into this advance, so it has lived the rest of it.
            Particle p = makeParticle();
            move(p, seconds - t);
            // Drops a particle whose varied lifespan is already over, including one of zero or
            // less.
            if (p.age < p.lifespan) {
                _particles.push_back(p);
            }
            t += interval;
        }
        // Carries the rest over: a step of 0.05 with births at 0, 0.02 and 0.04 leaves t at 0.06,
        // so the next birth comes 0.01 into the next advance.
        _nextBirth = std::max(0.0, t - seconds);
    }
    // Stands outside the maxParticles test, so an emitter without particles still runs out its
    // time.
    if (std::isfinite(_emissionLeft)) {
        _emissionLeft -= seconds;
        if (_emissionLeft <= 0.0) {
            stop();
        }
    }
}

Rectangle ParticleEmitter::boundsWith(const Matrix& toTarget) const
{
    const Point origin = toTarget.transform(0.0, 0.0);
    return {origin.x, origin.y, 0.0, 0.0};
}

std::shared_ptr<DisplayObject> ParticleEmitter::hitTest(Point /*local*/, bool /*forTouch*/)
{
    return nullptr;
}

void ParticleEmitter::render(Renderer& renderer, const RenderState& state)
{
    if (_particles.empty()) {
        return;
    }
    ConcreteTexture& root = _texture->root();
    SDL_Texture* gpu = root.gpuTexture(renderer);
    const double w = _texture->regionWidth();
    const double h = _texture->regionHeight();
    // Also protects the divisions by w below.
    if (gpu == nullptr || w <= 0.0 || h <= 0.0) {
        return;
    }
    const Rectangle region = _texture->rootRegion();
    const double rw = root.regionWidth();
    const double rh = root.regionHeight();
    // The texture's part of its root as fractions: a region at x 64, 32 wide, in a root 256 wide
    // gives 0.25 and 0.125.
    const Rectangle uv{region.x / rw, region.y / rh, region.width / rw, region.height / rh};
    // The texture centred on the particle; a particle's size is its width.
    const Rectangle local{-w / 2.0, -h / 2.0, w, h};
    for (const Particle& p : _particles) {
        const double size = p.size();
        const ParticleConfig::Color c = p.color();
        const double alpha = std::clamp(c.alpha, 0.0, 1.0) * state.alpha;
        if (size <= 0.0 || alpha <= 0.0) {
            continue;
        }
        const double scale = size / w;
        // Scale and turn come before the move because the quad is centred on 0,0; turning after
        // the move would swing the particle round the emitter's origin.
        Matrix m = Matrix::scaling(scale, scale);
        if (const double rotation = p.rotation(); rotation != 0.0) {
            m = m.then(Matrix::rotation(rotation));
        }
        m = m.then(Matrix::translation(p.x, p.y)).then(state.matrix);
        const std::uint32_t rgb = channel(c.red, 16) | channel(c.green, 8) | channel(c.blue, 0);
        renderer.drawQuad(m, local, gpu, uv, rgb, alpha, state.blendMode, Smoothing::BILINEAR);
    }
}

// Emission stops and the particles go before the base class releases its share, so an advance that
// still arrives finds nothing to move or emit.
void ParticleEmitter::dispose()
{
    stop();
    clear();
    DisplayObject::dispose();
}

} // namespace platform
