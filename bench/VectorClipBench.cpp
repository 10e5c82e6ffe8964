// The vector layer drawing the example clip (800 x 600 design units) stretched to a 1280 x 720
// window, as the overlays are: drawn afresh by librsvg (each piece rasterised again), and from
// the cache (the textures only).
#include "platform/app/Runtime.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

struct Scene {
    Scene()
    {
        platform::RuntimeOptions options;
        options.headless = true;
        options.window.width = 1280;
        options.window.height = 720;
        runtime = std::make_unique<platform::Runtime>(std::move(options));
        const auto clips = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "clips";
        layer = platform::vector::VectorLayer::install(*runtime, clips);
        clip = layer->library().create("Ejemplo");
        clip->setScaleX(1280.0 / 800.0);
        clip->setScaleY(720.0 / 600.0);
        clip->setX(640.0);
        clip->setY(360.0);
        layer->stage().addChild(clip);
    }
    void draw()
    {
        layer->draw(runtime->renderer());
        runtime->renderer().flush();
    }
    std::unique_ptr<platform::Runtime> runtime;
    std::shared_ptr<platform::vector::VectorLayer> layer;
    std::shared_ptr<platform::vector::MovieClip> clip;
};

void BM_VectorClipRasterised(benchmark::State& state)
{
    Scene scene;
    int frame = 0;
    for (auto _ : state) {
        // A sub-pixel move makes every piece stale.
        scene.clip->setX(640.0 + ((++frame % 2) != 0 ? 0.25 : 0.0));
        scene.draw();
    }
}
BENCHMARK(BM_VectorClipRasterised)->Unit(benchmark::kMillisecond);

void BM_VectorClipCached(benchmark::State& state)
{
    Scene scene;
    scene.draw();
    for (auto _ : state) {
        scene.draw();
    }
}
BENCHMARK(BM_VectorClipCached)->Unit(benchmark::kMillisecond);

} // namespace
