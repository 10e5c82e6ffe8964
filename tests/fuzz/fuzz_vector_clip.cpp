// A clip file as the screens read theirs: parsed into the library, shown on the vector stage of a
// headless window and drawn at each of its frames, then pointed at and stretched.
#include "FuzzEnvironment.hpp"
#include "platform/vector/ClipLibrary.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/VectorLayer.hpp"
#include "support/HeadlessHarness.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// Fontconfig keeps its caches until FcFini, which pango under librsvg never calls.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

struct Window {
    Window()
        : harness(320, 240), layer(platform::vector::VectorLayer::install(harness.runtime(), "/nonexistent"))
    {
    }
    platform::test::HeadlessHarness harness;
    std::shared_ptr<platform::vector::VectorLayer> layer;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    fuzz::headless();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Window window;
    const std::string svg(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<platform::vector::MovieClip> clip;
    try {
        window.layer->library().add("Fuzz", svg);
        clip = window.layer->library().create("Fuzz");
    } catch (const std::runtime_error&) {
        return 0;
    }
    window.layer->stage().addChild(clip);
    try {
        for (int frame = 1; frame <= clip->totalFrames() && frame <= 16; ++frame) {
            clip->gotoAndStop(frame);
            window.harness.step();
        }
        window.harness.mouseMove({100.0, 80.0});
        window.harness.mouseDown({100.0, 80.0});
        window.harness.mouseUp({100.0, 80.0});
        clip->setScaleX(2.5);
        clip->setScaleY(0.5);
        window.harness.step();
    } catch (const std::runtime_error&) {
        // A piece that cannot be drawn fails naming the file.
    }
    window.layer->stage().removeChild(*clip);
    window.harness.step();
    return 0;
}
