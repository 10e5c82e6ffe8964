/*
 * Starts plays of a sound kept as file bytes, giving each its own decoder, so plays share the
 * bytes but not a read position. The decoder is opened at the mixer's rate, moved to the start
 * point and handed to the channel, which reads it as the play sounds.
 */
#include "platform/sound/SdlStreamedSound.hpp"

#include "platform/sound/SdlMixer.hpp"
#include "platform/sound/SdlSoundChannel.hpp"
#include "platform/sound/SoundError.hpp"
#include "platform/sound/VorbisStream.hpp"

#include <cmath>

namespace platform {

SdlStreamedSound::SdlStreamedSound(std::weak_ptr<SdlMixer> mixer, std::shared_ptr<const Bytes> file,
                                   double lengthMs, std::string origin)
    : _mixer(std::move(mixer)), _file(std::move(file)), _lengthMs(lengthMs), _origin(std::move(origin))
{
}

std::shared_ptr<SoundChannel> SdlStreamedSound::start(double startMs, int loops,
                                                      const SoundTransform& transform)
{
    const auto mixer = _mixer.lock();
    if (!mixer) {
        return nullptr;
    }
    auto stream = std::make_unique<VorbisStream>(_file, mixer->frequency(), _origin);
    const double from = std::isnan(startMs) ? 0.0 : startMs;
    const bool pastTheEnd = from >= stream->length();
    if (!pastTheEnd && !stream->seek(from)) {
        throw SoundError("sound file " + _origin + ": cannot start at " + std::to_string(from) + " ms");
    }
    // Takes the position the decoder reached, not the one asked for, since the channel seeks back
    // to it for each further loop.
    const double start = pastTheEnd ? stream->length() : stream->position();
    auto play = std::make_shared<SdlSoundChannel>(_mixer, std::move(stream), start, loops,
                                                  mixer->fullScaleVolume(), transform);
    if (pastTheEnd) {
        mixer->finishUnplayed(play);
        return play;
    }
    // The loop count went to the channel, which counts the loops itself.
    if (!mixer->start(play, -1)) {
        return nullptr;
    }
    return play;
}

} // namespace platform
