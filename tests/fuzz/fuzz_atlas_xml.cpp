// An atlas XML as the asset cache reads it, every region then handed out.
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    static const auto texture = platform::Texture::fromColor(512, 512, 0xffffffff, 1.0);
    try {
        const platform::TextureAtlas atlas(texture, xml, "fuzz.xml");
        for (const auto& region : atlas.getTextures()) {
            static_cast<void>(region->width() + region->height());
        }
    } catch (const std::runtime_error&) {
        // A broken atlas is refused with a message.
    }
    return 0;
}
