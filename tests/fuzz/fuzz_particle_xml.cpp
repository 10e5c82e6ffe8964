// A particle configuration as the monsters read theirs: an emitter made of it, started, moved and
// advanced two seconds in frames, then once by a stall of the clock.
#include "platform/display/Texture.hpp"
#include "platform/particles/ParticleConfig.hpp"
#include "platform/particles/ParticleConfigError.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    static const auto texture = platform::Texture::fromColor(16, 16, 0xffffffff, 1.0);
    platform::ParticleConfig config;
    try {
        config = platform::ParticleConfig::fromXml(xml, "fuzz.pex");
    } catch (const platform::ParticleConfigError&) {
        return 0;
    }
    auto emitter = std::make_shared<platform::ParticleEmitter>(config, texture, 7);
    emitter->start();
    for (int frame = 0; frame < 120; ++frame) {
        emitter->setEmitterX(frame * 3.0);
        emitter->advanceTime(1.0 / 60.0);
    }
    emitter->advanceTime(30.0);
    emitter->dispose();
    return 0;
}
