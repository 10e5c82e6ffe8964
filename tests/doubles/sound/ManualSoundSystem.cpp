/*
 * Hands out sounds and channels that the test drives by hand. A play comes back through open(),
 * which keeps its channel; finish() then queues it and pump() delivers it.
 */
#include "doubles/sound/ManualSoundSystem.hpp"

#include "doubles/sound/ManualSound.hpp"
#include "doubles/sound/ManualSoundChannel.hpp"

#include <algorithm>

namespace platform {

namespace {

constexpr double kDefaultLengthMs = 1000.0;

} // namespace

std::shared_ptr<ManualSoundSystem> ManualSoundSystem::create(int channels)
{
    return std::make_shared<ManualSoundSystem>(Token{}, channels);
}

ManualSoundSystem::ManualSoundSystem(Token, int channels) : _channelLimit(channels)
{
}

std::shared_ptr<Sound> ManualSoundSystem::load(const std::filesystem::path& file)
{
    // The length is copied into the sound here, so setLength() changes no sound already loaded.
    const auto it = _lengths.find(file);
    return std::make_shared<ManualSound>(weak_from_this(), file.string(),
                                         it == _lengths.end() ? kDefaultLengthMs : it->second);
}

void ManualSoundSystem::pump()
{
    std::vector<std::shared_ptr<ManualSoundChannel>> pending;
    // Swapped out first, so a completion handler that finishes another channel queues it for the
    // next pump and cannot disturb this loop.
    pending.swap(_pending);
    for (const auto& channel : pending) {
        channel->deliverComplete();
    }
}

void ManualSoundSystem::setLength(const std::filesystem::path& file, double lengthMs)
{
    _lengths[file] = lengthMs;
}

int ManualSoundSystem::busyChannels() const
{
    return static_cast<int>(std::count_if(_channels.begin(), _channels.end(), [](const auto& channel) {
        return !channel->finished() && !channel->stopped();
    }));
}

std::shared_ptr<ManualSoundChannel> ManualSoundSystem::open(const std::string& file, double lengthMs,
                                                            double startMs, int loops,
                                                            const SoundTransform& transform)
{
    // With a limit of 2 and two unfinished plays the third gets null; a finished or stopped
    // channel frees its place at once, before any completion is delivered.
    if (busyChannels() >= _channelLimit) {
        return nullptr;
    }
    auto channel =
        std::make_shared<ManualSoundChannel>(weak_from_this(), file, lengthMs, startMs, loops, transform);
    _channels.push_back(channel);
    return channel;
}

void ManualSoundSystem::queueComplete(std::shared_ptr<ManualSoundChannel> channel)
{
    _pending.push_back(std::move(channel));
}

} // namespace platform
