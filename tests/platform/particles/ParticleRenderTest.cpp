/*
 * Steps a headless runtime and reads rendered pixels back, to check how particle emitters blend,
 * batch, mirror, pause and show the built effects. An emitter has to be on the stage to be drawn
 * and on the juggler to age, and it must be started before the harness steps, as nothing is born
 * until then. Pixels come back as 32-bit words with red, green and blue in the low three bytes,
 * which three small helpers take apart.
 */
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"
#include "platform/particles/ParticleConfig.hpp"
#include "platform/particles/ParticleEmitter.hpp"
#include "support/HeadlessHarness.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using platform::BlendMode;
using platform::ParticleConfig;
using platform::ParticleEmitter;
using platform::Texture;
using platform::test::HeadlessHarness;

namespace {

// Mid grey leaves room both ways: additive red keeps green at 0x40, while a normal blend lowers it
// to 0x20 or 0. Over black, green could not tell the two modes apart.
constexpr std::uint32_t BACKGROUND = 0x404040;

int red(std::uint32_t p)
{
    return (p >> 16) & 0xff;
}
int green(std::uint32_t p)
{
    return (p >> 8) & 0xff;
}
int blue(std::uint32_t p)
{
    return p & 0xff;
}

// One red square of 40 points that stays where it is born.
ParticleConfig redSquare(BlendMode mode, double alpha, int maxParticles = 1)
{
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.lifespan = 10.0;
    c.startSize = 40.0;
    c.finishSize = 40.0;
    c.startColor = {1.0, 0.0, 0.0, alpha};
    c.finishColor = c.startColor;
    // The blend mode follows from the destination factor: ONE keeps the whole background under the
    // particle, ONE_MINUS_SRC_ALPHA fades it by the particle's alpha.
    c.blendDestination =
        mode == BlendMode::ADD ? ParticleConfig::GL_ONE : ParticleConfig::GL_ONE_MINUS_SRC_ALPHA;
    return c;
}

// Leaving out either the stage or the juggler gives no visible particles. The fixed seed makes the
// random spread repeat on every run.
std::shared_ptr<ParticleEmitter> addEmitter(HeadlessHarness& h, const ParticleConfig& config,
                                            std::shared_ptr<Texture> texture = Texture::fromColor(8, 8,
                                                                                                  0xffffffff))
{
    auto e = std::make_shared<ParticleEmitter>(config, std::move(texture), 3);
    h.stage().addChild(e);
    h.runtime().juggler().add(e);
    return e;
}

} // namespace

TEST(ParticleRender, AdditiveParticlesBrightenWhatIsUnderThemAndNormalOnesCoverIt)
{
    struct Case {
        BlendMode mode;
        double alpha;
        int r;
        int g;
    };
    // Over 0x40 grey: light adds to every channel (red only here); a normal blend replaces.
    for (const Case& k :
         {Case{BlendMode::ADD, 1.0, 0xff, 0x40}, Case{BlendMode::ADD, 0.5, 0x40 + 0x80, 0x40},
          Case{BlendMode::NORMAL, 1.0, 0xff, 0x00}, Case{BlendMode::NORMAL, 0.5, 0xa0, 0x20}}) {
        SCOPED_TRACE(std::string(k.mode == BlendMode::ADD ? "additive" : "normal") + " at alpha " +
                     std::to_string(k.alpha));
        HeadlessHarness h;
        h.stage().setColor(BACKGROUND);
        auto e = addEmitter(h, redSquare(k.mode, k.alpha));
        e->setEmitterX(400.0);
        e->setEmitterY(300.0);
        e->start();
        h.step();
        ASSERT_EQ(e->numParticles(), 1);
        const std::uint32_t centre = h.pixel(400, 300);
        // At alpha 0.5 the square brings 255 · 0.5, about 128, of red. Added to 64 that is 192; a
        // normal blend also halves the background, giving red 128 + 32 = 160 and green 32. At full
        // alpha the sum 64 + 255 is capped at 255. The tolerance takes up rounding.
        EXPECT_NEAR(red(centre), k.r, 2);
        EXPECT_NEAR(green(centre), k.g, 2);
        EXPECT_EQ(green(centre), blue(centre));
        // 40 points wide: from 380 to 420.
        EXPECT_EQ(h.pixel(385, 300), centre);
        EXPECT_EQ(h.pixel(376, 300) & 0xffffff, BACKGROUND);
        EXPECT_EQ(h.pixel(400, 424) & 0xffffff, BACKGROUND);
    }
}

TEST(ParticleRender, AnEmitterDrawsInOneGeometryCallAndMirrorsWithItsContainer)
{
    HeadlessHarness h;
    h.stage().setColor(0x000000);
    ParticleConfig c = redSquare(BlendMode::ADD, 1.0, 200);
    c.startSize = 4.0;
    c.finishSize = 4.0;
    // A limit of 200 over a life of 1 s means 200 births a second, so 30 steps of 1/60 s leave
    // about 100 alive.
    c.lifespan = 1.0;
    c.sourceVarianceX = 300.0;
    c.sourceVarianceY = 200.0;
    auto many = addEmitter(h, c);
    many->setEmitterX(400.0);
    many->setEmitterY(300.0);
    many->start();
    h.step(30);
    ASSERT_GT(many->numParticles(), 50);
    // Reset after the warm-up, so that the count covers a single frame.
    h.runtime().renderer().resetDrawCalls();
    h.step();
    EXPECT_EQ(h.runtime().renderer().drawCalls(), 1);
    many->removeFromParent();

    // A monster's sparks: a child at (0, 40) of a container that faces left.
    auto monster = std::make_shared<platform::Sprite>();
    monster->setX(400.0);
    monster->setY(300.0);
    monster->setScaleX(-1.0);
    h.stage().addChild(monster);
    auto sparks = std::make_shared<ParticleEmitter>(redSquare(BlendMode::ADD, 1.0),
                                                    Texture::fromColor(8, 8, 0xffffffff), 3);
    sparks->setY(40.0);
    // The spark is born at (100, 40) in the container's space. Mirrored about x = 400 it lands at
    // 400 - 100 = 300, and at 300 + 40 = 340 down; unmirrored it would show at x = 500, which must
    // stay black.
    sparks->setEmitterX(100.0);
    monster->addChild(sparks);
    h.runtime().juggler().add(sparks);
    sparks->start();
    h.step();
    EXPECT_EQ(red(h.pixel(300, 340)), 0xff);
    EXPECT_EQ(red(h.pixel(500, 340)), 0x00);

    // Frozen with the animation clock, the spark stays drawn where it was.
    h.runtime().juggler().setPaused(true);
    // A particle keeps its place of birth, so moving the emission point must not move the square
    // already drawn.
    sparks->setEmitterY(-100000.0);
    h.step(5);
    EXPECT_EQ(red(h.pixel(300, 340)), 0xff);
}

// The four effects as built, each with its own picture, on a dark wall. With TOVI_PARTICLE_STRIPS
// set to a folder, each effect's frames after 0.1, 0.3 and 0.6 s are saved there side by side.
TEST(ParticleRender, TheBuiltEffectsLoadAndLightUpTheirSpot)
{
    const char* assets = std::getenv("TOVI_ASSETS");
    ASSERT_NE(assets, nullptr) << "TOVI_ASSETS is set by the test CMake";
    const char* strips = std::getenv("TOVI_PARTICLE_STRIPS");
    struct Effect {
        const char* config;
        const char* picture;
        // The trails follow a ball that flies 7 points a frame.
        bool trail;
    };
    constexpr int cropW = 400;
    constexpr int cropH = 240;
    constexpr std::uint32_t wall = 0x202030;
    for (const Effect& k : {Effect{"GlimboConfig", "GlimboParticle", false},
                            Effect{"GlimboMonstruo1Config", "GlimboMonstruo1Particle", false},
                            Effect{"BolaHechizoConfig", "GlimboParticle", true},
                            Effect{"BolaVerdeConfig", "BolaVerdeParticle", true}}) {
        SCOPED_TRACE(k.config);
        const std::filesystem::path folder = std::filesystem::path(assets) / "1x";
        const ParticleConfig config = ParticleConfig::fromFile(folder / (std::string(k.config) + ".pex"));
        EXPECT_EQ(config.blendMode(), BlendMode::ADD);
        HeadlessHarness h;
        h.stage().setColor(wall);
        auto e =
            addEmitter(h, config, Texture::fromFile((folder / (std::string(k.picture) + ".png")).string()));
        // A trail moves 7 points in each of 36 frames, from 250 to 502, and so stays inside the
        // cropped columns 200 to 599.
        e->setEmitterX(k.trail ? 250.0 : 400.0);
        e->setEmitterY(300.0);
        e->start();

        SDL_Surface* strip =
            SDL_CreateRGBSurfaceWithFormat(0, cropW * 3, cropH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(strip, nullptr);
        int shot = 0;
        int frames = 0;
        for (const int until : {6, 18, 36}) {
            while (frames < until) {
                if (k.trail) {
                    e->setEmitterX(e->emitterX() + 7.0);
                }
                h.step();
                ++frames;
            }
            EXPECT_GT(e->numParticles(), 0);
            EXPECT_LE(e->numParticles(), config.maxParticles);
            const std::vector<std::uint32_t> pixels = h.pixels();
            int brightest = 0;
            auto* out = static_cast<std::uint32_t*>(strip->pixels);
            for (int y = 0; y < cropH; ++y) {
                for (int x = 0; x < cropW; ++x) {
                    // The crop's top left corner is screen point (200, 180), word 180 · 800 + 200
                    // of a frame 800 wide.
                    const std::uint32_t p =
                        pixels[static_cast<std::size_t>(y + 300 - cropH / 2) * 800 + x + 200];
                    brightest = std::max(brightest, red(p) + green(p) + blue(p));
                    // The pitch counts bytes, so a quarter of it is one row in pixels. Shot 2
                    // starts at column 800 of the strip.
                    out[y * (strip->pitch / 4) + shot * cropW + x] = p;
                }
            }
            // The wall's channels sum to 112, so some pixel in the crop has to pass 312 out of a
            // possible 765.
            EXPECT_GT(brightest, red(wall) + green(wall) + blue(wall) + 200)
                << "after " << frames << " frames";
            ++shot;
        }
        if (strips != nullptr) {
            const std::string file =
                (std::filesystem::path(strips) / (std::string(k.config) + ".png")).string();
            EXPECT_EQ(IMG_SavePNG(strip, file.c_str()), 0) << file;
        }
        // The surface is a raw pointer freed by hand. The checks since its creation are EXPECTs,
        // which carry on after a failure; a failing ASSERT there would return and leak it.
        SDL_FreeSurface(strip);
    }
}
