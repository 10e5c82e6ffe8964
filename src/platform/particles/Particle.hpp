#pragma once

#include "platform/particles/ParticleConfig.hpp"

namespace platform {

// One live particle of an emitter, in the emitter's own points. Size, turn and colour go in a
// straight line from their birth values to their death values over the particle's life.
struct Particle {
    // Where the particle is.
    double x = 0.0;
    double y = 0.0;
    // The emitter's position when the particle was born: what radial acceleration pushes away
    // from, and what a radial emitter's particles turn round.
    double originX = 0.0;
    double originY = 0.0;
    // Gravity emitters: points per second, and points per second squared.
    double velocityX = 0.0;
    double velocityY = 0.0;
    double radialAcceleration = 0.0;
    double tangentialAcceleration = 0.0;
    // Radial emitters: the angle round the origin (radians) and how fast it turns (radians per
    // second); the distance from the origin at birth and at death (points).
    double orbitAngle = 0.0;
    double orbitSpeed = 0.0;
    double startRadius = 0.0;
    double endRadius = 0.0;
    // Seconds lived, and seconds it lives (above 0).
    double age = 0.0;
    double lifespan = 1.0;
    // Width in points.
    double startSize = 0.0;
    double endSize = 0.0;
    // Radians clockwise.
    double startRotation = 0.0;
    double endRotation = 0.0;
    ParticleConfig::Color startColor;
    ParticleConfig::Color endColor;

    // How far through its life the particle is, from 0 to 1.
    double progress() const { return age < lifespan ? age / lifespan : 1.0; }
    double size() const { return startSize + (endSize - startSize) * progress(); }
    double rotation() const { return startRotation + (endRotation - startRotation) * progress(); }
    ParticleConfig::Color color() const
    {
        const double t = progress();
        return {startColor.red + (endColor.red - startColor.red) * t,
                startColor.green + (endColor.green - startColor.green) * t,
                startColor.blue + (endColor.blue - startColor.blue) * t,
                startColor.alpha + (endColor.alpha - startColor.alpha) * t};
    }
};

} // namespace platform
