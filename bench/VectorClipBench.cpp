// The vector layer drawing the example clip (800 x 600 design units) stretched to a 1280 x 720
// window, as the overlays are: drawn afresh by librsvg (each piece rasterised again), and from
// the cache (the textures only). And loading clips: the menu as drawn, and a clip that places one
// six-frame symbol four times between runs of drawing.
#include "doubles/app/HeadlessOptions.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/vector/ClipLibrary.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace {

std::filesystem::path clipFolder()
{
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "clips";
}

struct Scene {
    Scene()
    {
        platform::ManualClock* clock = nullptr;
        runtime = std::make_unique<platform::Runtime>(platform::headlessOptions(clock, 1280, 720));
        layer = platform::vector::VectorLayer::install(*runtime, clipFolder());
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

void BM_MenuClipLoaded(benchmark::State& state)
{
    for (auto _ : state) {
        platform::vector::ClipLibrary library(clipFolder());
        benchmark::DoNotOptimize(library.symbol("MCMenu"));
    }
}
BENCHMARK(BM_MenuClipLoaded)->Unit(benchmark::kMillisecond);

// A thumbnail symbol of six frames, each a card of 40 strokes, placed four times, with a run of
// drawing before each placement (as a page of templates is drawn).
std::string sharedSymbolClip()
{
    std::string frames;
    for (int f = 1; f <= 6; ++f) {
        frames += "<g inkscape:label=\"@" + std::to_string(f) +
                  "\"><rect width=\"200\" height=\"140\" fill=\"#fff\"/>";
        for (int i = 0; i < 40; ++i) {
            frames += "<path d=\"M" + std::to_string(10 + i * 4) + ",20 q20,40 " + std::to_string(f * 5) +
                      ",90\" stroke=\"#1d1526\" stroke-width=\"2\" fill=\"none\"/>";
        }
        frames += "</g>";
    }
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"><defs><symbol id="miniatura">)" +
                      frames + "</symbol></defs>";
    for (int n = 0; n < 4; ++n) {
        svg += "<rect x=\"" + std::to_string(n * 200) +
               "\" y=\"300\" width=\"190\" height=\"20\" fill=\"#7a3cff\"/>";
        svg += "<use inkscape:label=\"plantilla" + std::to_string(n) + "\" xlink:href=\"#miniatura\" x=\"" +
               std::to_string(n * 200) + "\"/>";
    }
    return svg + "</svg>";
}

void BM_SharedSymbolClipLoaded(benchmark::State& state)
{
    const std::string svg = sharedSymbolClip();
    for (auto _ : state) {
        platform::vector::ClipLibrary library(clipFolder());
        library.add("Plantillas", svg);
        benchmark::DoNotOptimize(library.symbol("Plantillas"));
    }
}
BENCHMARK(BM_SharedSymbolClipLoaded)->Unit(benchmark::kMillisecond);

} // namespace
