#pragma once

#include "synth/Buffer.hpp"

#include <string>

namespace synth {

// Encodes audio as Ogg Vorbis at 44.1 kHz.
class OggWriter final {
public:
    // Writes `audio` to `path` (through a temporary file renamed at the end, so a failed run leaves no
    // half file). channels 1 writes the left channel. quality is the encoder's -0.1 to 1 scale. The
    // stream serial number comes from `title`, so the same sound always gives the same bytes. Throws
    // std::runtime_error naming the path when the file cannot be written.
    static void write(const std::string& path, const Buffer& audio, int channels, double quality,
                      const std::string& title);
};

} // namespace synth
