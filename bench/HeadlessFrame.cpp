// One headless frame of the GPU layer (offscreen window, software renderer) drawing 2,000 images
// cut from one atlas, with the images in a plain container and in a flattened one.
#include "doubles/app/HeadlessOptions.hpp"
#include "doubles/core/ManualClock.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

// Builds one atlas and one container of images on a headless runtime, then times repeated
// clock-and-step pairs. Both benchmarks go through frame(), so their scenes differ only in whether
// the container is flattened.
constexpr int IMAGES = 2000;
// An atlas of 8 × 8 regions of 32 × 32 pixels, each a colour of its own.
constexpr int CELLS = 8;
constexpr int CELL = 32;

// Paints the cells on one surface and writes matching XML, so each region's name gives its place:
// cell10 is row 1, column 2, at x 64, y 32, coloured 0xff204080.
std::shared_ptr<platform::TextureAtlas> makeAtlas()
{
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, CELLS * CELL, CELLS * CELL, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string xml = "<TextureAtlas>";
    for (int row = 0; row < CELLS; ++row) {
        for (int col = 0; col < CELLS; ++col) {
            const SDL_Rect r{col * CELL, row * CELL, CELL, CELL};
            SDL_FillRect(s, &r, 0xff000000u | static_cast<Uint32>((row * 32) << 16 | (col * 32) << 8 | 0x80));
            xml += "<SubTexture name=\"cell" + std::to_string(row * CELLS + col) + "\" x=\"" +
                   std::to_string(r.x) + "\" y=\"" + std::to_string(r.y) + "\" width=\"32\" height=\"32\"/>";
        }
    }
    xml += "</TextureAtlas>";
    return std::make_shared<platform::TextureAtlas>(std::make_shared<platform::ConcreteTexture>(s, 1.0), xml);
}

void frame(benchmark::State& state, bool flattened)
{
    // Filled in by headlessOptions and owned by the runtime, so it is usable only after the next
    // line and while the runtime lives.
    platform::ManualClock* clock = nullptr;
    platform::Runtime runtime(platform::headlessOptions(clock));
    const auto atlas = makeAtlas();
    auto layer = std::make_shared<platform::Sprite>();
    // Names repeat every 64 images. Positions are fixed by the index, so every run draws the same
    // layout: image 100 uses cell36 at x 580, y 80.
    for (int i = 0; i < IMAGES; ++i) {
        auto image = std::make_shared<platform::Image>(
            atlas->getTexture("cell" + std::to_string(i % (CELLS * CELLS))));
        image->setX((i * 37) % 780);
        image->setY((i * 53) % 580);
        image->setSmoothing("none");
        layer->addChild(image);
    }
    runtime.stage().addChild(layer);
    if (flattened) {
        layer->flatten();
    }
    // Done before the loop so that this one-off work stays out of the timings.
    runtime.step(); // uploads the atlas and, when flattened, makes the cache
    for (auto _ : state) {
        clock->advance(1000.0 / 60.0);
        runtime.step();
    }
    state.SetLabel(std::to_string(IMAGES) + " images, " + (flattened ? "flattened" : "not flattened"));
}

void BM_HeadlessFrame2000Images(benchmark::State& state)
{
    frame(state, false);
}

void BM_HeadlessFrame2000ImagesFlattened(benchmark::State& state)
{
    frame(state, true);
}

} // namespace

// Each repetition calls the function afresh, with a new runtime and atlas; only the statistics
// over the five are reported.
BENCHMARK(BM_HeadlessFrame2000Images)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HeadlessFrame2000ImagesFlattened)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
