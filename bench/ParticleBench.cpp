// Eight emitters of 200 particles each: a whole headless frame (offscreen window, software
// renderer) that advances and draws them, and the advance alone.
#include "doubles/app/HeadlessOptions.hpp"
#include "doubles/core/ManualClock.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/particles/ParticleConfig.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Measures the cost of particle effects in two ways: stepping the whole runtime, and calling only
// its juggler. Both benchmarks build the same emitters, attached to the stage for drawing and to
// the juggler for time, then warm up for 60 untimed frames before the timed loop. The live
// particle count goes into the label, so that runs can be checked for equal load.
constexpr int EMITTERS = 8;
constexpr int PARTICLES = 200;
constexpr double FRAME_S = 1.0 / 60.0;

// Sparks as the game's effects make them: every setting that costs something is used.
platform::ParticleConfig sparks()
{
    platform::ParticleConfig c;
    c.maxParticles = PARTICLES;
    // With the variance a life can reach 0.5 + 0.1 = 0.6 s, about 36 frames, which the 60-frame
    // warm-up must outlast.
    c.lifespan = 0.5;
    c.lifespanVariance = 0.1;
    c.sourceVarianceX = 20.0;
    c.sourceVarianceY = 20.0;
    c.speed = 110.0;
    c.speedVariance = 60.0;
    c.angle = 270.0;
    c.angleVariance = 180.0;
    c.gravityY = -90.0;
    c.radialAcceleration = 10.0;
    c.tangentialAcceleration = 5.0;
    c.startSize = 16.0;
    c.startSizeVariance = 6.0;
    c.finishSize = 4.0;
    c.startColor = {1.0, 0.97, 0.78, 1.0};
    c.startColorVariance = {0.3, 0.03, 0.22, 0.0};
    c.finishColor = {1.0, 0.81, 0.23, 0.0};
    c.rotationStartVariance = 180.0;
    c.rotationEnd = 90.0;
    c.blendDestination = platform::ParticleConfig::GL_ONE;
    return c;
}

std::vector<std::shared_ptr<platform::ParticleEmitter>> addEmitters(platform::Runtime& runtime)
{
    // One white texture serves all the emitters.
    const auto texture = platform::Texture::fromColor(32, 32, 0xffffffff);
    std::vector<std::shared_ptr<platform::ParticleEmitter>> emitters;
    for (int i = 0; i < EMITTERS; ++i) {
        auto e =
            std::make_shared<platform::ParticleEmitter>(sparks(), texture, static_cast<std::uint32_t>(i));
        e->setEmitterX(100.0 + 85.0 * i);
        // Columns are 85 apart and rows repeat every four: emitter 5 sits at x 525, y 240.
        e->setEmitterY(200.0 + 40.0 * (i % 4));
        runtime.stage().addChild(e);
        runtime.juggler().add(e);
        e->start();
        // The move leaves e null, so this has to follow every other use of it.
        emitters.push_back(std::move(e));
    }
    return emitters;
}

int liveParticles(const std::vector<std::shared_ptr<platform::ParticleEmitter>>& emitters)
{
    int n = 0;
    for (const auto& e : emitters) {
        n += e->numParticles();
    }
    return n;
}

void BM_ParticleFrame8x200(benchmark::State& state)
{
    platform::ManualClock* clock = nullptr;
    // headlessOptions fills in the clock pointer, which is null until then and must not be used
    // earlier.
    platform::Runtime runtime(platform::headlessOptions(clock));
    const auto emitters = addEmitters(runtime);
    // A second, so that every emitter is full.
    for (int i = 0; i < 60; ++i) {
        // The clock counts in milliseconds, hence the factor of 1000; the juggler takes seconds.
        clock->advance(FRAME_S * 1000.0);
        runtime.step();
    }
    for (auto _ : state) {
        clock->advance(FRAME_S * 1000.0);
        runtime.step();
    }
    state.SetLabel(std::to_string(liveParticles(emitters)) + " particles alive at the end");
}

void BM_ParticleAdvance8x200(benchmark::State& state)
{
    platform::ManualClock* clock = nullptr;
    platform::Runtime runtime(platform::headlessOptions(clock));
    const auto emitters = addEmitters(runtime);
    for (int i = 0; i < 60; ++i) {
        // The clock stands still here: the time step goes straight to the juggler, and nothing is
        // drawn.
        runtime.juggler().advanceTime(FRAME_S);
    }
    for (auto _ : state) {
        runtime.juggler().advanceTime(FRAME_S);
    }
    // Counted after the loop, so the tally adds nothing to the measured time.
    state.SetLabel(std::to_string(liveParticles(emitters)) + " particles alive at the end");
}

} // namespace

BENCHMARK(BM_ParticleFrame8x200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ParticleAdvance8x200)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
