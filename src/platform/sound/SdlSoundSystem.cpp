/*
 * Reads a sound file whole into memory and picks the decoder by trying: what VorbisStream accepts
 * is decoded beside the main thread or by each play, and the rest goes through SDL_mixer's loader.
 * Both ways give samples in the mixer's format, so the mixer has to be open before a load. The
 * system holds the mixer strongly while its sounds hold it weakly, so a sound that outlives the
 * system cannot keep the device open.
 */
#include "platform/sound/SdlSoundSystem.hpp"

#include "platform/core/Deferred.hpp"
#include "platform/sound/SdlMixer.hpp"
#include "platform/sound/SdlSound.hpp"
#include "platform/sound/SdlStreamedSound.hpp"
#include "platform/sound/SoundError.hpp"
#include "platform/sound/VorbisStream.hpp"

#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include <SDL_mixer.h>

namespace platform {

namespace {

constexpr std::size_t kFrameBytes = 4;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

} // namespace

SdlSoundSystem::SdlSoundSystem() : SdlSoundSystem(SdlSoundOptions{})
{
}

SdlSoundSystem::SdlSoundSystem(const SdlSoundOptions& options) : _mixer(std::make_shared<SdlMixer>(options))
{
}

SdlSoundSystem::~SdlSoundSystem() = default;

namespace {

std::shared_ptr<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file)
{
    // With an error code, a failed query returns false instead of throwing a filesystem error, so
    // callers see SoundError here too.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw SoundError("sound file " + file.string() + ": not found");
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so tellg() gives its size. A file that did not open gets an
    // empty buffer and is reported by the check below.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    if (!in ||
        !in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()))) {
        throw SoundError("sound file " + file.string() + ": cannot be read");
    }
    return bytes;
}

// The stream of an Ogg Vorbis file, or none for any other file (or a broken one, which
// SDL_mixer then reports).
std::unique_ptr<VorbisStream> openStream(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                         const std::filesystem::path& file, int frequency)
{
    // A refusal becomes null rather than an error, which lets load and loadStreamed fall back to
    // SDL_mixer.
    try {
        return std::make_unique<VorbisStream>(std::move(bytes), frequency, file.string());
    } catch (const SoundError&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<Sound> SdlSoundSystem::load(const std::filesystem::path& file)
{
    const auto bytes = readFile(file);
    if (std::shared_ptr<VorbisStream> stream = openStream(bytes, file, _mixer->frequency())) {
        // Decoded on another core meanwhile: the game makes all its effects at start-up.
        const double lengthMs = stream->length();
        // The lambda shares the stream, which keeps it alive after load returns. The length is
        // read before decoding starts, as the stream then belongs to the decoding.
        auto decode = [stream, file]() -> std::shared_ptr<const SdlSound::Samples> {
            constexpr std::size_t kPiece = 4096;
            auto samples = std::make_shared<SdlSound::Samples>();
            std::vector<std::int16_t> piece(kPiece * 2);
            std::size_t got = kPiece;
            // A short read marks the end: 10000 frames come as 4096, 4096 and 1808. An exact
            // multiple of 4096 takes one more read, which adds nothing.
            while (got == kPiece) {
                got = stream->read(piece.data(), kPiece);
                const auto* decoded = reinterpret_cast<const std::uint8_t*>(piece.data());
                samples->insert(samples->end(), decoded, decoded + got * kFrameBytes);
            }
            if (samples->empty()) {
                // Thrown while decoding, so it reaches the caller through take() in the sound's
                // first play, not through load.
                throw SoundError("sound file " + file.string() + ": holds no samples");
            }
            return samples;
        };
        return std::make_shared<SdlSound>(_mixer,
                                          Deferred<std::shared_ptr<const SdlSound::Samples>>::start(decode),
                                          lengthMs, _mixer->frequency());
    }
    // The final 1 has SDL_mixer close the memory reader itself, also when loading fails.
    const std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    if (!chunk) {
        throw SoundError("sound file " + file.string() + ": cannot be decoded: " + Mix_GetError());
    }
    // Bytes of an incomplete last frame are dropped: 4098 become 4096, and 3 become 0, which
    // counts as no samples.
    const std::size_t size = chunk->alen - chunk->alen % kFrameBytes;
    if (size == 0) {
        throw SoundError("sound file " + file.string() + ": holds no samples");
    }
    // Copied out of SDL_mixer's chunk so that the samples' life is ours alone.
    auto samples = std::make_shared<const std::vector<std::uint8_t>>(chunk->abuf, chunk->abuf + size);
    return std::make_shared<SdlSound>(_mixer, std::move(samples), _mixer->frequency());
}

std::shared_ptr<Sound> SdlSoundSystem::loadStreamed(const std::filesystem::path& file)
{
    auto bytes = readFile(file);
    // Opened only to check the file and read its length; each play opens a decoder of its own over
    // the same bytes.
    const std::unique_ptr<VorbisStream> stream = openStream(bytes, file, _mixer->frequency());
    if (!stream) {
        return load(file);
    }
    return std::make_shared<SdlStreamedSound>(_mixer, std::move(bytes), stream->length(), file.string());
}

void SdlSoundSystem::pump()
{
    // A listener may destroy this system; the mixer stays until its pump returns.
    const auto mixer = _mixer;
    mixer->pump();
}

} // namespace platform
