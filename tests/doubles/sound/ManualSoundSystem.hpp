#pragma once

#include "platform/sound/SoundSystem.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ManualSoundChannel;
struct SoundTransform;

// A sound system for tests: nothing is heard, and plays end only when the test says so
// (ManualSoundChannel::finish); their completions still wait for pump(), as on the real
// system. Made through create(), because its sounds hold it weakly.
class ManualSoundSystem final : public SoundSystem, public std::enable_shared_from_this<ManualSoundSystem> {
    struct Token {};

public:
    // channels: how many plays may be unfinished at once before play() gives no channel.
    static std::shared_ptr<ManualSoundSystem> create(int channels = 32);
    ManualSoundSystem(Token, int channels);

    // Any file "loads"; its length is 1000 ms unless setLength named it before.
    std::shared_ptr<Sound> load(const std::filesystem::path& file) override;
    void pump() override;

    // Milliseconds; applies to later loads of that file.
    void setLength(const std::filesystem::path& file, double lengthMs);
    void setChannelLimit(int channels) { _channelLimit = channels; }

    // Every channel handed out, oldest first, finished or not.
    const std::vector<std::shared_ptr<ManualSoundChannel>>& channels() const { return _channels; }
    // Channels neither finished nor stopped.
    int busyChannels() const;

    // Used by the double's sounds and channels.
    std::shared_ptr<ManualSoundChannel> open(const std::string& file, double lengthMs, double startMs,
                                             int loops, const SoundTransform& transform);
    void queueComplete(std::shared_ptr<ManualSoundChannel> channel);

private:
    int _channelLimit;
    std::map<std::filesystem::path, double> _lengths;
    std::vector<std::shared_ptr<ManualSoundChannel>> _channels;
    std::vector<std::shared_ptr<ManualSoundChannel>> _pending;
};

} // namespace platform
