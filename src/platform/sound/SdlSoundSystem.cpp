#include "platform/sound/SdlSoundSystem.hpp"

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

std::shared_ptr<Sound> SdlSoundSystem::load(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw SoundError("sound file " + file.string() + ": not found");
    }
    const std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) {
        throw SoundError("sound file " + file.string() + ": cannot be decoded: " + Mix_GetError());
    }
    const std::size_t bytes = chunk->alen - chunk->alen % kFrameBytes;
    if (bytes == 0) {
        throw SoundError("sound file " + file.string() + ": holds no samples");
    }
    // Copied out of SDL_mixer's chunk so that the samples' life is ours alone.
    auto samples = std::make_shared<const std::vector<std::uint8_t>>(chunk->abuf, chunk->abuf + bytes);
    return std::make_shared<SdlSound>(_mixer, std::move(samples), _mixer->frequency());
}

std::shared_ptr<Sound> SdlSoundSystem::loadStreamed(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw SoundError("sound file " + file.string() + ": not found");
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    if (!in ||
        !in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()))) {
        throw SoundError("sound file " + file.string() + ": cannot be read");
    }
    double lengthMs = 0.0;
    try {
        lengthMs = VorbisStream(bytes, _mixer->frequency(), file.string()).length();
    } catch (const SoundError&) {
        // Not a stream this system decodes as it plays (another format, or a broken file, which
        // load reports).
        return load(file);
    }
    return std::make_shared<SdlStreamedSound>(_mixer, std::move(bytes), lengthMs, file.string());
}

void SdlSoundSystem::pump()
{
    // A listener may destroy this system; the mixer stays until its pump returns.
    const auto mixer = _mixer;
    mixer->pump();
}

} // namespace platform
