/*
 * Feeds an in-memory file to libvorbisfile through callbacks and hands out 16-bit stereo frames,
 * straight from the decoder or through an SDL audio stream when channels or rate differ. The
 * constructor opens and checks the file, seek() decodes and drops frames up to the target, and
 * read() goes on from there. The decoder's place, the converter's content, _flushed, _segmentMs
 * and _framesRead together describe one point in the sound, so seek() brings them into line before
 * the next read().
 */
#include "platform/sound/VorbisStream.hpp"

#include "platform/sound/SoundError.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// Signed 16-bit samples, two speakers.
constexpr std::size_t kFrameBytes = 4;
// Bytes asked of the decoder at a time when its samples are converted.
constexpr int kDecodeBytes = 16384;
// ov_read is told to write samples in the machine's own byte order, which std::int16_t and
// AUDIO_S16SYS both expect.
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

} // namespace

// Works like fread: copies whole items only, returns their number, and 0 at the end of the file.
std::size_t VorbisStream::readSource(void* out, std::size_t size, std::size_t count, void* source)
{
    auto* s = static_cast<Source*>(source);
    if (size == 0) {
        return 0;
    }
    const std::size_t left = s->file->size() - s->at;
    // With 10 bytes left and items of 4, at most 2 are copied. Dividing avoids the overflow that
    // count * size could have.
    const std::size_t items = std::min(count, left / size);
    if (items == 0) {
        return 0;
    }
    std::memcpy(out, s->file->data() + s->at, items * size);
    s->at += items * size;
    return items;
}

// Works like fseek: an offset from the start is used as it stands, the other two kinds are made
// absolute first. A refused seek leaves the position alone.
int VorbisStream::seekSource(void* source, ogg_int64_t offset, int whence)
{
    auto* s = static_cast<Source*>(source);
    const auto size = static_cast<ogg_int64_t>(s->file->size());
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) {
        to += static_cast<ogg_int64_t>(s->at);
    } else if (whence == SEEK_END) {
        to += size;
    }
    // The position just past the last byte is allowed, as the decoder goes to the end to learn the
    // file's length.
    if (to < 0 || to > size) {
        return -1;
    }
    s->at = static_cast<std::size_t>(to);
    return 0;
}

long VorbisStream::tellSource(void* source)
{
    return static_cast<long>(static_cast<Source*>(source)->at);
}

VorbisStream::VorbisStream(std::shared_ptr<const Bytes> file, int deviceRate, const std::string& origin)
    : _deviceRate(deviceRate)
{
    _source.file = std::move(file);
    if (!open()) {
        throw SoundError("sound file " + origin + ": not an Ogg Vorbis stream");
    }
    const vorbis_info* first = ov_info(&_decoder.file, 0);
    _totalFrames = ov_pcm_total(&_decoder.file, -1);
    if (first == nullptr || _totalFrames <= 0) {
        throw SoundError("sound file " + origin + ": holds no samples");
    }
    _channels = first->channels;
    _rate = first->rate;
    // An Ogg file may chain several streams. One converter and one length calculation serve the
    // whole file, so each link must share the first one's format.
    for (int link = 1; link < ov_streams(&_decoder.file); ++link) {
        const vorbis_info* other = ov_info(&_decoder.file, link);
        if (other == nullptr || other->channels != _channels || other->rate != _rate) {
            throw SoundError("sound file " + origin + ": its parts change the sample rate or the speakers");
        }
    }
    _lengthMs = static_cast<double>(_totalFrames) * 1000.0 / static_cast<double>(_rate);
    if (_channels != 2 || _rate != deviceRate) {
        _convert.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(std::clamp(_channels, 0, 255)),
                                          static_cast<int>(_rate), AUDIO_S16SYS, 2, deviceRate));
        if (_convert == nullptr) {
            throw SoundError("sound file " + origin +
                             ": cannot be converted to the device: " + SDL_GetError());
        }
    }
    // Room for 8192 samples, the most that one kDecodeBytes request can fill.
    _pcm.resize(kDecodeBytes / sizeof(std::int16_t));
}

bool VorbisStream::open()
{
    if (_decoder.open) {
        ov_clear(&_decoder.file);
        _decoder.open = false;
    }
    // Opening reads from the current position, so it has to be back at the first byte beforehand.
    _source.at = 0;
    // There is no close callback because the bytes belong to the shared pointer in _source. The
    // decoder keeps the address of _source, which must therefore stay in place while it is open.
    const ov_callbacks callbacks{readSource, seekSource, nullptr, tellSource};
    if (ov_open_callbacks(&_source, &_decoder.file, nullptr, 0, callbacks) != 0) {
        // _decoder.open stays false here, so read() returns 0 and the destructor has nothing to
        // clear.
        return false;
    }
    _decoder.open = true;
    _fresh = true;
    return true;
}

VorbisStream::~VorbisStream() = default;

VorbisStream::Decoder::~Decoder()
{
    if (open) {
        ov_clear(&file);
    }
}

void VorbisStream::FreeAudioStream::operator()(SDL_AudioStream* stream) const
{
    SDL_FreeAudioStream(stream);
}

double VorbisStream::position() const
{
    // Frames are counted at the device's rate: after a seek to 2000 ms, 22050 frames at 44100 Hz
    // give 2500 ms. The cap absorbs rounding in the rate conversion.
    return std::min(_lengthMs, _segmentMs + static_cast<double>(_framesRead) * 1000.0 / _deviceRate);
}

bool VorbisStream::seek(double ms)
{
    // Counts in the file's own rate, not the device's: 1500 ms at 44100 Hz is frame 66150. NaN
    // goes to the start, and the clamp below keeps llround within 64 bits.
    const double wanted = std::isnan(ms) ? 0.0 : ms * static_cast<double>(_rate) / 1000.0;
    const ogg_int64_t frame =
        std::clamp<ogg_int64_t>(std::llround(std::clamp(wanted, 0.0, 9.0e18)), 0, _totalFrames);
    // Opened afresh and decoded up to the frame rather than through the decoder's own seek, which
    // libogg 1.3.5 gets wrong on some broken streams (a copy of negative size). Plays start at the
    // beginning, and a loop goes back to where its play started.
    if (!_fresh && !open()) {
        return false;
    }
    ogg_int64_t skipped = 0;
    // Size of a frame before conversion, which differs from kFrameBytes unless the file is stereo.
    const ogg_int64_t frameBytes = 2 * static_cast<ogg_int64_t>(_channels);
    while (skipped < frame) {
        int link = 0;
        // The last request is cut to what is still missing, so decoding does not run past the
        // wanted frame.
        const int wantedBytes =
            static_cast<int>(std::min<ogg_int64_t>((frame - skipped) * frameBytes, kDecodeBytes));
        const long got = ov_read(&_decoder.file, reinterpret_cast<char*>(_pcm.data()), wantedBytes,
                                 kBigEndian, 2, 1, &link);
        // A hole is a gap in the data, after which decoding can go on.
        if (got == OV_HOLE) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        // Not reached for a target of 0, so a decoder that was just opened is not opened again by
        // the next seek to the start.
        _fresh = false;
        skipped += got / frameBytes;
    }
    if (_convert != nullptr) {
        // Samples converted before the seek would otherwise be heard after it.
        SDL_AudioStreamClear(_convert.get());
    }
    _flushed = false;
    // Uses the frames really skipped, so position() stays true when the data ends before the
    // target.
    _segmentMs = static_cast<double>(skipped) * 1000.0 / static_cast<double>(_rate);
    _framesRead = 0;
    return true;
}

// Passes the result of one successful ov_read to the converter; read() calls it only when there is
// one. A converter failure counts as the end of the data.
bool VorbisStream::decodeMore()
{
    for (;;) {
        int link = 0;
        const long got = ov_read(&_decoder.file, reinterpret_cast<char*>(_pcm.data()), kDecodeBytes,
                                 kBigEndian, 2, 1, &link);
        if (got == OV_HOLE) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        if (SDL_AudioStreamPut(_convert.get(), _pcm.data(), static_cast<int>(got)) != 0) {
            return false;
        }
        return true;
    }
}

std::size_t VorbisStream::read(std::int16_t* out, std::size_t frames)
{
    if (!_decoder.open) {
        return 0;
    }
    _fresh = false;
    std::size_t done = 0;
    while (done < frames) {
        char* at = reinterpret_cast<char*>(out + done * 2);
        const std::size_t wantedBytes = (frames - done) * kFrameBytes;
        if (_convert == nullptr) {
            int link = 0;
            // The cap of 1 << 30 keeps the size within int and is a multiple of 4, so it still
            // asks for whole frames.
            const long got =
                ov_read(&_decoder.file, at, static_cast<int>(std::min<std::size_t>(wantedBytes, 1U << 30)),
                        kBigEndian, 2, 1, &link);
            if (got == OV_HOLE) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            done += static_cast<std::size_t>(got) / kFrameBytes;
            continue;
        }
        const int got = SDL_AudioStreamGet(_convert.get(), at,
                                           static_cast<int>(std::min<std::size_t>(wantedBytes, 1U << 30)));
        if (got < 0) {
            break;
        }
        done += static_cast<std::size_t>(got) / kFrameBytes;
        if (got > 0) {
            // The converter may give less than asked, so it is emptied before more is decoded.
            continue;
        }
        if (_flushed) {
            break;
        }
        if (!decodeMore()) {
            // The converter holds back a few samples for resampling. Flushing releases them, and
            // the loop collects them before _flushed ends it.
            SDL_AudioStreamFlush(_convert.get());
            _flushed = true;
        }
    }
    _framesRead += done;
    return done;
}

} // namespace platform
