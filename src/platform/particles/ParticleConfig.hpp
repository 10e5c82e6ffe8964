#pragma once

#include "platform/display/BlendMode.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// An emitter's description in the particle designers' common XML (<particleEmitterConfig>, one
// element per setting with its numbers in attributes). Angles are degrees measured with y
// pointing down, so 270 points up; a negative gravity y makes particles rise. Every variance is
// the most a particle's value may differ either way from the setting.
struct ParticleConfig {
    // A colour with channels from 0 to 1 (variances too).
    struct Color {
        double red = 0.0;
        double green = 0.0;
        double blue = 0.0;
        double alpha = 0.0;
        bool operator==(const Color&) const = default;
    };

    // Gravity emitters throw particles out, then accelerate them; radial emitters turn them
    // round the point they were emitted around.
    enum class Type { GRAVITY, RADIAL };

    // The blend factors the designers write (OpenGL's numbers).
    static constexpr int GL_ONE = 1;
    static constexpr int GL_SRC_ALPHA = 0x0302;
    static constexpr int GL_ONE_MINUS_SRC_ALPHA = 0x0303;
    // More particles than this in one emitter is a broken file rather than an effect.
    static constexpr int MAX_PARTICLES_LIMIT = 100000;
    // Seconds a particle must live at the least: a full emitter renews its particles once a
    // lifespan, so a shorter one would ask for millions of births a frame. The game's effects
    // live 0.3 s and more; a frame lasts 0.017 s.
    static constexpr double MIN_LIFESPAN = 0.001;

    Type type = Type::GRAVITY;
    // Most particles alive at once.
    int maxParticles = 0;
    // Seconds a particle lives; a file's setting is at least MIN_LIFESPAN.
    double lifespan = 1.0;
    double lifespanVariance = 0.0;
    // Seconds of emission after start() (below 0: for ever).
    double duration = -1.0;
    // Points either way of the emitter's position where particles appear.
    double sourceVarianceX = 0.0;
    double sourceVarianceY = 0.0;
    // Degrees: the direction a gravity emitter throws particles in, or a radial emitter's start
    // angle round its centre.
    double angle = 0.0;
    double angleVariance = 0.0;

    // Gravity emitters. Points per second, and points per second squared.
    double speed = 0.0;
    double speedVariance = 0.0;
    double gravityX = 0.0;
    double gravityY = 0.0;
    // Away from the point of emission (negative: towards it).
    double radialAcceleration = 0.0;
    double radialAccelerationVariance = 0.0;
    // Across the radial direction, clockwise on screen.
    double tangentialAcceleration = 0.0;
    double tangentialAccelerationVariance = 0.0;

    // Radial emitters: the distance from the centre goes from the maximum radius at birth to the
    // minimum at death (points) while the angle turns (degrees per second).
    double maxRadius = 0.0;
    double maxRadiusVariance = 0.0;
    double minRadius = 0.0;
    double minRadiusVariance = 0.0;
    double rotatePerSecond = 0.0;
    double rotatePerSecondVariance = 0.0;

    // A particle's width in points at birth and at death (the texture keeps its proportions).
    double startSize = 0.0;
    double startSizeVariance = 0.0;
    double finishSize = 0.0;
    double finishSizeVariance = 0.0;
    // The turn of a particle's picture at birth and at death, degrees clockwise.
    double rotationStart = 0.0;
    double rotationStartVariance = 0.0;
    double rotationEnd = 0.0;
    double rotationEndVariance = 0.0;
    // The tint and opacity at birth and at death.
    Color startColor;
    Color startColorVariance;
    Color finishColor;
    Color finishColorVariance;

    int blendSource = GL_SRC_ALPHA;
    int blendDestination = GL_ONE_MINUS_SRC_ALPHA;
    // The picture the designer used (the emitter is given its texture separately).
    std::string textureName;

    // Particles a second: a full emitter renews all its particles once a lifespan.
    double emissionRate() const { return maxParticles / lifespan; }
    // Additive when the destination factor is one (light adds up), else the usual alpha blend.
    BlendMode blendMode() const { return blendDestination == GL_ONE ? BlendMode::ADD : BlendMode::NORMAL; }

    // Reads a configuration file. Throws ParticleConfigError naming the file and the fault when
    // it cannot be read, is not XML of this kind, lacks a required element or holds a value that
    // is not a number or out of range.
    static ParticleConfig fromFile(const std::filesystem::path& file);
    // The same from the text of a file; origin names it in messages.
    static ParticleConfig fromXml(std::string_view xml, const std::string& origin);
};

} // namespace platform
