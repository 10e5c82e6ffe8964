#include "platform/sound/SdlSoundSystem.hpp"

#include "platform/sound/SdlMixer.hpp"
#include "platform/sound/SdlSound.hpp"
#include "platform/sound/SoundError.hpp"

#include <cstdint>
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

void SdlSoundSystem::pump()
{
    // A listener may destroy this system; the mixer stays until its pump returns.
    const auto mixer = _mixer;
    mixer->pump();
}

} // namespace platform
