#pragma once

#include "platform/sound/SdlSoundOptions.hpp"
#include "platform/sound/SoundSystem.hpp"

#include <memory>

namespace platform {

class SdlMixer;

// Sound over SDL_mixer. A sound is decoded whole, an Ogg Vorbis file on another core while the
// app goes on (its first play waits for it), or, loaded as streamed, decoded as it plays; either
// plays on one of a fixed number of mixer channels. Completions are recorded
// on the audio thread and delivered by pump(). Only one may exist at a time; sounds and channels may outlive
// it, and then do nothing.
class SdlSoundSystem final : public SoundSystem {
public:
    // Opens the default audio device; throws SoundError when it cannot.
    SdlSoundSystem();
    explicit SdlSoundSystem(const SdlSoundOptions& options);
    ~SdlSoundSystem() override;

    std::shared_ptr<Sound> load(const std::filesystem::path& file) override;
    // An Ogg Vorbis file is kept in memory as it is and decoded by each play as it sounds; any
    // other file is loaded as load does.
    std::shared_ptr<Sound> loadStreamed(const std::filesystem::path& file) override;
    void pump() override;

private:
    std::shared_ptr<SdlMixer> _mixer;
};

} // namespace platform
