#pragma once

#include <filesystem>

namespace platform::test {

// Writes an Ogg Vorbis file of a 440 Hz tone: lengthMs long, at rate frames a second, on one or
// two speakers (the right one an octave up). Fails the test when it cannot.
void writeOggTone(const std::filesystem::path& file, int lengthMs, int rate, int channels);

} // namespace platform::test
