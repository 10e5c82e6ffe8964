// A sound's bytes as the sound system reads an Ogg Vorbis file: opened, decoded a piece at a time
// (as a streamed play does, and as an effect is decoded whole), sent to its middle and to its
// start and decoded from there.
#include "platform/sound/SoundError.hpp"
#include "platform/sound/VorbisStream.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// libvorbisfile 1.3.7 and libvorbis lose some of what they allocate opening some broken streams:
// ov_open_callbacks then ov_clear alone lose it too, and the libraries' frames are all the leak
// checker sees of those allocations. That the decoder's own buffers close with VorbisStream is
// checked by its unit tests under the sanitizers, which suppress nothing.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libvorbisfile.so\nleak:libvorbis.so\nleak:libogg.so\n";
}

namespace {

// Some seconds at most: a small file may hold many long silent blocks.
constexpr std::size_t MAX_FRAMES = 44100 * 4;

void readSome(platform::VorbisStream& stream, std::size_t frames)
{
    std::vector<std::int16_t> piece(2 * 1024);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t got = stream.read(piece.data(), 1024);
        if (got > 1024 || stream.position() < 0.0 || stream.position() > stream.length()) {
            std::abort();
        }
        done += got;
        if (got < 1024) {
            return;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto bytes = std::make_shared<const platform::VorbisStream::Bytes>(data, data + size);
    try {
        platform::VorbisStream stream(bytes, 44100, "fuzz.ogg");
        readSome(stream, MAX_FRAMES);
        if (stream.seek(stream.length() / 2)) {
            readSome(stream, MAX_FRAMES / 4);
        }
        if (stream.seek(0.0)) {
            readSome(stream, MAX_FRAMES / 4);
        }
    } catch (const platform::SoundError&) {
        // No Ogg Vorbis stream: refused with a message.
    }
    return 0;
}
