#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <vorbis/vorbisfile.h>

namespace platform {

// Decodes an Ogg Vorbis file held in memory a little at a time, converted to the mixer's format
// (signed 16-bit stereo at the device's rate). Made and moved on one thread, then read on one
// thread at a time.
class VorbisStream final {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Opens file (the whole Ogg Vorbis file); origin names it in errors. Throws SoundError when it
    // is no Ogg Vorbis stream, holds no samples or cannot be converted to deviceRate.
    VorbisStream(std::shared_ptr<const Bytes> file, int deviceRate, const std::string& origin);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Milliseconds.
    double length() const { return _lengthMs; }
    // Milliseconds into the sound of the next frame read; the length once all is read.
    double position() const;

    // Goes to ms into the sound (within [0, length]), decoding from the start up to there; false
    // when the decoder cannot, which then reads nothing more.
    bool seek(double ms);
    // Writes up to frames frames into out (two samples each) and returns how many; fewer only at
    // the end of the sound, or where the data cannot be decoded further.
    std::size_t read(std::int16_t* out, std::size_t frames);

private:
    // (Re)opens the decoder at the start of the file; false when it cannot.
    bool open();
    // The file's frames decoded into _pcm; false at its end.
    bool decodeMore();

    // The file as the decoder reads it, through the three callbacks below.
    struct Source {
        std::shared_ptr<const Bytes> file;
        std::size_t at = 0;
    };
    static std::size_t readSource(void* out, std::size_t size, std::size_t count, void* source);
    static int seekSource(void* source, ogg_int64_t offset, int whence);
    static long tellSource(void* source);

    // Closed with the stream, also when the constructor fails past opening it.
    struct Decoder {
        Decoder() = default;
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;
        ~Decoder();
        OggVorbis_File file{};
        bool open = false;
    };
    struct FreeAudioStream {
        void operator()(SDL_AudioStream* stream) const;
    };

    Source _source;
    Decoder _decoder;
    // True while the decoder stands at the start of the file.
    bool _fresh = false;
    int _deviceRate;
    int _channels = 0;
    long _rate = 0;
    ogg_int64_t _totalFrames = 0;
    double _lengthMs = 0.0;
    // Converts rate and channels when the file's differ from the device's; null when they match.
    std::unique_ptr<SDL_AudioStream, FreeAudioStream> _convert;
    bool _flushed = false;
    // Where the last seek went, and the device frames read since.
    double _segmentMs = 0.0;
    std::uint64_t _framesRead = 0;
    std::vector<std::int16_t> _pcm;
};

} // namespace platform
