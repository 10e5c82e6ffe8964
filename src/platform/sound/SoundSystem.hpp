#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class Sound;

// Loads sounds and delivers the completion of their channels on the main thread.
class SoundSystem {
public:
    SoundSystem() = default;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    virtual ~SoundSystem() = default;

    // Decodes a whole sound file (Ogg Vorbis or WAV). Throws SoundError naming the file and
    // the fault when it is missing or cannot be decoded. A system may decode beside the main
    // thread once the file's headers are read: data behind sound headers that holds no samples
    // at all is then reported by the first play, with the same error.
    virtual std::shared_ptr<Sound> load(const std::filesystem::path& file) = 0;
    // A long sound (music) that may be decoded while it plays instead of at once, which takes
    // little time and memory; it plays as load's sound would. The same checks and errors as load.
    // Unless a system can do better, the same as load.
    virtual std::shared_ptr<Sound> loadStreamed(const std::filesystem::path& file) { return load(file); }

    // Delivers the completions of the plays that ended since the last call, in the order
    // they ended. The main loop calls it once a frame, between frames.
    virtual void pump() = 0;
};

} // namespace platform
