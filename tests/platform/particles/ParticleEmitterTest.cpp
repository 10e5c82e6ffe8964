#include "platform/particles/ParticleEmitter.hpp"

#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

using platform::Particle;
using platform::ParticleConfig;
using platform::ParticleEmitter;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Particles that stand still where they are born and never vary: ten a second, one second each.
ParticleConfig still(int maxParticles = 10, double lifespan = 1.0)
{
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.lifespan = lifespan;
    c.startSize = 8.0;
    c.finishSize = 8.0;
    c.startColor = {1.0, 1.0, 1.0, 1.0};
    c.finishColor = {1.0, 1.0, 1.0, 1.0};
    return c;
}

std::shared_ptr<ParticleEmitter> emitter(const ParticleConfig& config, std::uint32_t seed = 7)
{
    return std::make_shared<ParticleEmitter>(config, platform::Texture::fromColor(8, 8, 0xffffffff), seed);
}

// Advances in frames of 1/60 s until seconds have passed; returns the most particles seen.
int run(ParticleEmitter& e, double seconds)
{
    int most = e.numParticles();
    const int frames = static_cast<int>(std::lround(seconds / FRAME));
    for (int i = 0; i < frames; ++i) {
        e.advanceTime(FRAME);
        most = std::max(most, e.numParticles());
    }
    return most;
}

} // namespace

TEST(ParticleEmitter, EmitsAtMaxParticlesPerLifespanAndLivesOutTheLifespan)
{
    auto e = emitter(still());
    EXPECT_DOUBLE_EQ(e->emissionRate(), 10.0);
    run(*e, 0.5);
    EXPECT_EQ(e->numParticles(), 0) << "nothing before start";

    e->start();
    EXPECT_TRUE(e->isEmitting());
    // Births at 0, 0.1 and 0.2 s.
    run(*e, 0.25);
    EXPECT_EQ(e->numParticles(), 3);
    run(*e, 0.7);
    EXPECT_EQ(e->numParticles(), 10);
    // From then on every death makes room for one birth, and there is never an eleventh.
    EXPECT_LE(run(*e, 3.0), 10);
    EXPECT_GE(e->numParticles(), 9);
    for (const Particle& p : e->particles()) {
        EXPECT_LT(p.age, 1.0);
    }
}

TEST(ParticleEmitter, NeverHoldsMoreThanMaxParticles)
{
    // Lives of 0.1 to 1.9 s at ten births a second keep ten alive on average, often more but for
    // the limit.
    ParticleConfig c = still();
    c.lifespanVariance = 0.9;
    auto e = emitter(c);
    e->start();
    EXPECT_EQ(run(*e, 5.0), 10);
    // A long stall of the clock emits no burst either.
    e->advanceTime(100.0);
    EXPECT_LE(e->numParticles(), 10);
    EXPECT_EQ(run(*e, 2.0), 10);

    auto none = emitter(still(0));
    none->start();
    EXPECT_EQ(run(*none, 1.0), 0);
}

TEST(ParticleEmitter, ALifespanTooShortToSeeEndsEachAdvanceAndKeepsTheLimit)
{
    // Configurations made in code are not checked as files are: the emitter bounds its own work.
    for (const double lifespan : {1e-300, 1e-6}) {
        SCOPED_TRACE(lifespan);
        auto e = emitter(still(ParticleConfig::MAX_PARTICLES_LIMIT, lifespan));
        e->start();
        run(*e, 0.25);
        EXPECT_LE(e->numParticles(), ParticleConfig::MAX_PARTICLES_LIMIT);
        EXPECT_TRUE(e->isEmitting());
    }
}

TEST(ParticleEmitter, ALongStallStillEndsWithAFullEmitter)
{
    // Births long before the end of the advance are skipped, not lost: the last second's are made.
    auto e = emitter(still());
    e->start();
    e->advanceTime(1000.0);
    // The birth of exactly one lifespan before the end may count as dead.
    EXPECT_GE(e->numParticles(), 9);
    EXPECT_LE(e->numParticles(), 10);
    for (const Particle& p : e->particles()) {
        EXPECT_LT(p.age, 1.0);
    }
}

TEST(ParticleEmitter, ADurationEndsTheEmissionAndStopLetsParticlesLiveOut)
{
    struct Case {
        const char* what;
        double configured;
        double started;
        int born;
    };
    // Ten births a second: at 0, 0.1, 0.2 ...
    for (const Case& k : {Case{"started for 0.45 s", -1.0, 0.45, 5}, Case{"configured 0.25 s", 0.25, -1.0, 3},
                          Case{"configured 0.25 s, started for 0.65 s", 0.25, 0.65, 7}}) {
        SCOPED_TRACE(k.what);
        ParticleConfig c = still();
        c.duration = k.configured;
        auto e = emitter(c);
        if (k.started < 0.0) {
            e->start();
        } else {
            e->start(k.started);
        }
        EXPECT_EQ(run(*e, 0.95), k.born);
        EXPECT_FALSE(e->isEmitting());
        run(*e, 1.0);
        EXPECT_EQ(e->numParticles(), 0);
    }

    auto e = emitter(still());
    e->start();
    run(*e, 0.45);
    ASSERT_EQ(e->numParticles(), 5);
    e->stop();
    EXPECT_FALSE(e->isEmitting());
    // The first-born dies at 1 s, the last at 1.4 s.
    run(*e, 0.6);
    EXPECT_EQ(e->numParticles(), 4);
    run(*e, 0.4);
    EXPECT_EQ(e->numParticles(), 0);
    // Started again, it emits at the next advance.
    e->start();
    e->advanceTime(FRAME);
    EXPECT_EQ(e->numParticles(), 1);
    e->clear();
    EXPECT_EQ(e->numParticles(), 0);
    EXPECT_TRUE(e->isEmitting());
}

TEST(ParticleEmitter, NewParticlesAppearAtTheEmitterPositionAndOldOnesStayWhereTheyWere)
{
    ParticleConfig c = still(100, 10.0);
    auto e = emitter(c);
    e->start();
    e->advanceTime(0.05);
    ASSERT_EQ(e->numParticles(), 1);

    // Parked far away, as a monster does with its sparks.
    e->setEmitterX(0.0);
    e->setEmitterY(-100000.0);
    e->advanceTime(0.1);
    e->setEmitterX(120.0);
    e->setEmitterY(40.0);
    e->advanceTime(0.1);
    const auto& p = e->particles();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_DOUBLE_EQ(p[0].x, 0.0);
    EXPECT_DOUBLE_EQ(p[0].y, 0.0);
    EXPECT_DOUBLE_EQ(p[1].y, -100000.0);
    EXPECT_DOUBLE_EQ(p[2].x, 120.0);
    EXPECT_DOUBLE_EQ(p[2].y, 40.0);

    // The source variance spreads them within its box round the emitter position.
    c.sourceVarianceX = 14.0;
    c.sourceVarianceY = 18.0;
    auto spread = emitter(c);
    spread->setEmitterX(50.0);
    spread->setEmitterY(-20.0);
    spread->start();
    run(*spread, 5.0);
    double minX = 1e9;
    double maxX = -1e9;
    double minY = 1e9;
    double maxY = -1e9;
    for (const Particle& q : spread->particles()) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    EXPECT_GE(minX, 36.0);
    EXPECT_LE(maxX, 64.0);
    EXPECT_GE(minY, -38.0);
    EXPECT_LE(maxY, -2.0);
    EXPECT_LT(minX, 40.0) << "the spread is used";
    EXPECT_GT(maxY, -6.0);
}

TEST(ParticleEmitter, GravityEmittersFollowTheirPathAtAnyFrameRate)
{
    // Thrown at 100 points a second, pulled down at 200: after t seconds a particle has gone
    // 100 t along its angle and fallen 100 t².
    struct Case {
        double angle;
        double dx;
        double dy;
    };
    for (const Case& k :
         {Case{0.0, 1.0, 0.0}, Case{90.0, 0.0, 1.0}, Case{180.0, -1.0, 0.0}, Case{270.0, 0.0, -1.0}}) {
        for (const double frame : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0}) {
            SCOPED_TRACE("angle " + std::to_string(k.angle) + ", frame " + std::to_string(frame));
            ParticleConfig c = still(1, 10.0);
            c.speed = 100.0;
            c.angle = k.angle;
            c.gravityY = 200.0;
            auto e = emitter(c);
            e->setEmitterX(10.0);
            e->setEmitterY(20.0);
            e->start();
            for (int i = 0; i < static_cast<int>(std::lround(0.5 / frame)); ++i) {
                e->advanceTime(frame);
            }
            ASSERT_EQ(e->numParticles(), 1);
            const Particle& p = e->particles()[0];
            EXPECT_NEAR(p.age, 0.5, 1e-9);
            EXPECT_NEAR(p.x, 10.0 + 50.0 * k.dx, 1e-6);
            EXPECT_NEAR(p.y, 20.0 + 50.0 * k.dy + 25.0, 1e-6);
        }
    }
}

TEST(ParticleEmitter, RadialAndTangentialAccelerationPushFromAndRoundThePointOfBirth)
{
    ParticleConfig c = still(1, 10.0);
    c.speed = 100.0;
    c.radialAcceleration = 40.0;
    auto away = emitter(c);
    away->start();
    run(*away, 1.0);
    // Straight out along its direction, pushed from its first frame's end on (at the point of
    // birth there is no direction to push along): 100 + ½ · 40 · (59/60)².
    EXPECT_NEAR(away->particles()[0].x, 100.0 + 20.0 * (59.0 / 60.0) * (59.0 / 60.0), 1e-6);
    EXPECT_NEAR(away->particles()[0].y, 0.0, 1e-9);

    c.radialAcceleration = 0.0;
    c.tangentialAcceleration = 60.0;
    auto round = emitter(c);
    round->start();
    run(*round, 1.0);
    // Heading right, it bends clockwise on screen: downwards.
    EXPECT_GT(round->particles()[0].y, 20.0);
    EXPECT_LT(round->particles()[0].x, 100.0);
}

TEST(ParticleEmitter, RadialEmittersTurnParticlesRoundTheirPointOfBirth)
{
    ParticleConfig c = still(1, 2.0);
    c.type = ParticleConfig::Type::RADIAL;
    c.maxRadius = 100.0;
    c.minRadius = 20.0;
    c.rotatePerSecond = 90.0;
    auto e = emitter(c);
    e->setEmitterX(300.0);
    e->setEmitterY(200.0);
    e->start();
    e->advanceTime(1e-9);
    // Angle 0 is on the centre's left.
    EXPECT_NEAR(e->particles()[0].x, 200.0, 1e-3);
    EXPECT_NEAR(e->particles()[0].y, 200.0, 1e-3);
    // Half its life later: a quarter turn, halfway from 100 to 20 points out.
    e->advanceTime(1.0);
    EXPECT_NEAR(e->particles()[0].x, 300.0, 1e-3);
    EXPECT_NEAR(e->particles()[0].y, 140.0, 1e-3);
}

TEST(ParticleEmitter, SizeColourAndTurnGoFromBirthToDeathValues)
{
    ParticleConfig c = still(1, 2.0);
    c.startSize = 30.0;
    c.finishSize = 10.0;
    c.startColor = {1.0, 0.5, 0.0, 1.0};
    c.finishColor = {0.0, 0.5, 1.0, 0.0};
    c.rotationStart = 0.0;
    c.rotationEnd = 180.0;
    auto e = emitter(c);
    e->start();
    e->advanceTime(0.5);
    e->advanceTime(0.5);
    const Particle& p = e->particles()[0];
    EXPECT_NEAR(p.size(), 20.0, 1e-9);
    EXPECT_NEAR(p.rotation(), std::numbers::pi / 2.0, 1e-9);
    const auto color = p.color();
    EXPECT_NEAR(color.red, 0.5, 1e-9);
    EXPECT_NEAR(color.green, 0.5, 1e-9);
    EXPECT_NEAR(color.blue, 0.5, 1e-9);
    EXPECT_NEAR(color.alpha, 0.5, 1e-9);
}

TEST(ParticleEmitter, VariancesStayInTheirRangeAndRepeatForTheSameSeed)
{
    ParticleConfig c = still(200, 1.0);
    c.speed = 50.0;
    c.speedVariance = 20.0;
    c.angleVariance = 180.0;
    c.startSizeVariance = 4.0;
    c.lifespanVariance = 0.5;
    c.startColor = {0.5, 0.5, 0.5, 1.0};
    c.startColorVariance = {0.25, 0.0, 0.5, 0.0};
    const auto particlesOf = [&](std::uint32_t seed) {
        auto e = emitter(c, seed);
        e->start();
        run(*e, 0.5);
        return e->particles();
    };
    const auto a = particlesOf(11);
    const auto b = particlesOf(11);
    const auto other = particlesOf(12);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 50u);
    bool differs = other.size() != a.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].lifespan, b[i].lifespan);
        if (i < other.size() && other[i].x != a[i].x) {
            differs = true;
        }
        const double speed = std::hypot(a[i].velocityX, a[i].velocityY);
        EXPECT_GE(speed, 30.0 - 1e-9);
        EXPECT_LE(speed, 70.0 + 1e-9);
        EXPECT_GE(a[i].startSize, 4.0);
        EXPECT_LE(a[i].startSize, 12.0);
        EXPECT_GE(a[i].lifespan, 0.5);
        EXPECT_LE(a[i].lifespan, 1.5);
        EXPECT_GE(a[i].startColor.red, 0.25);
        EXPECT_LE(a[i].startColor.red, 0.75);
        EXPECT_EQ(a[i].startColor.green, 0.5);
    }
    EXPECT_TRUE(differs) << "another seed gives other particles";
}

TEST(ParticleEmitter, FreezesWithThePausedAnimationClockAndLeavesItWhenGone)
{
    ParticleConfig c = still(50, 1.0);
    c.speed = 60.0;
    auto e = emitter(c);
    auto juggler = std::make_shared<platform::Juggler>();
    juggler->add(e);
    e->start();
    for (int i = 0; i < 20; ++i) {
        juggler->advanceTime(FRAME);
    }
    const auto before = e->particles();
    juggler->setPaused(true);
    for (int i = 0; i < 30; ++i) {
        juggler->advanceTime(FRAME);
    }
    ASSERT_EQ(e->particles().size(), before.size());
    EXPECT_EQ(e->particles().back().x, before.back().x);
    EXPECT_EQ(e->particles().back().age, before.back().age);
    juggler->setPaused(false);
    juggler->advanceTime(FRAME);
    EXPECT_GT(e->particles().back().age, 0.0);
    EXPECT_GT(e->particles().front().x, before.front().x);

    e.reset();
    juggler->advanceTime(FRAME);
    EXPECT_EQ(juggler->size(), 0u);
}

TEST(ParticleEmitter, IsPlacedLikeAnyChildButTakesNoTouchesAndHasNoSize)
{
    ParticleConfig c = still(10, 1.0);
    c.speed = 200.0;
    auto container = std::make_shared<platform::Sprite>();
    auto e = emitter(c);
    e->setX(0.0);
    e->setY(40.0);
    container->addChild(e);
    container->setX(300.0);
    container->setScaleX(-1.0);
    e->start();
    run(*e, 0.5);
    EXPECT_EQ(e->hitTest({0.0, 0.0}, true), nullptr);
    EXPECT_EQ(e->getBounds(container.get()), (platform::Rectangle{0.0, 40.0, 0.0, 0.0}));
    // A particle at local x travels right in the emitter, left on the mirrored screen.
    const platform::Point global = e->localToGlobal({e->particles()[0].x, e->particles()[0].y});
    EXPECT_LT(global.x, 300.0 - 50.0);

    e->dispose();
    EXPECT_EQ(e->numParticles(), 0);
    EXPECT_FALSE(e->isEmitting());
}
