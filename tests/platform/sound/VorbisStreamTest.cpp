/*
 * Compares the stream's output with a reference decode made directly through libvorbisfile, and
 * checks its seeking, rate conversion and refusals. Tones are written to a temporary folder,
 * loaded into memory and handed to the stream as shared bytes. The stream keeps its place between
 * reads, so a test seeks before it reads the same samples again.
 */
#include "platform/sound/VorbisStream.hpp"

#include "platform/sound/OggTone.hpp"
#include "platform/sound/SoundError.hpp"
#include "platform/storage/TestFolder.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

namespace {

using platform::VorbisStream;

// Reads the file unformatted into shared, constant bytes. A file that cannot be opened gives an
// empty vector here, and the fault shows up later, when a stream is built from it.
std::shared_ptr<const VorbisStream::Bytes> bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::make_shared<const VorbisStream::Bytes>(std::istreambuf_iterator<char>(in),
                                                       std::istreambuf_iterator<char>());
}

// Every sample of the file as libvorbisfile decodes it in one go: signed 16-bit, interleaved.
std::vector<std::int16_t> wholeDecode(const std::filesystem::path& file)
{
    OggVorbis_File vf;
    EXPECT_EQ(ov_fopen(file.c_str(), &vf), 0);
    std::vector<std::int16_t> samples;
    std::vector<char> buffer(8192);
    for (;;) {
        int link = 0;
        // The arguments ask for little-endian, two-byte, signed samples. The result counts bytes
        // and may be far less than the buffer holds, so the loop goes on until 0 (the end) or a
        // negative value (an error). Half the byte count is the number of samples.
        const long got = ov_read(&vf, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &link);
        if (got <= 0) {
            break;
        }
        const auto* s = reinterpret_cast<const std::int16_t*>(buffer.data());
        samples.insert(samples.end(), s, s + got / 2);
    }
    ov_clear(&vf);
    return samples;
}

// The whole rest of the stream, read in pieces of the given number of frames.
std::vector<std::int16_t> readAll(VorbisStream& stream, std::size_t piece)
{
    std::vector<std::int16_t> samples;
    // Two samples a frame, as the stream delivers stereo even from a mono file.
    std::vector<std::int16_t> buffer(piece * 2);
    for (;;) {
        const std::size_t got = stream.read(buffer.data(), piece);
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got * 2));
        // A read shorter than asked marks the end. When the length is an exact multiple of the
        // piece, one more read returning 0 frames ends the loop.
        if (got < piece) {
            return samples;
        }
    }
}

} // namespace

TEST(VorbisStream, ReadsTheSamplesOfAWholeDecodeFromWhereItWasSent)
{
    TestFolder folder;
    const auto file = folder / "tone.ogg";
    platform::test::writeOggTone(file, 400, 44100, 2);
    const std::vector<std::int16_t> whole = wholeDecode(file);
    // 400 ms at 44100 frames a second is 17640 frames of two samples. Asserted, because the slices
    // below index into this vector.
    ASSERT_EQ(whole.size(), 17640U * 2);

    VorbisStream stream(bytesOf(file), 44100, file.string());
    EXPECT_NEAR(stream.length(), 400.0, 0.01);
    EXPECT_DOUBLE_EQ(stream.position(), 0.0);
    // The pieces cut the 17640 frames differently: 1000 leaves 640 for the last read, 37 leaves
    // 28, and 20000 asks for more than there is at once. The samples must not depend on the cut.
    for (const std::size_t piece : {1000U, 37U, 20000U}) {
        SCOPED_TRACE(piece);
        // The previous pass left the stream at its end, so without going back the next would read
        // nothing.
        ASSERT_TRUE(stream.seek(0.0));
        EXPECT_EQ(readAll(stream, piece), whole);
        EXPECT_DOUBLE_EQ(stream.position(), stream.length());
    }

    // 100 ms in is frame 4410.
    ASSERT_TRUE(stream.seek(100.0));
    EXPECT_DOUBLE_EQ(stream.position(), 100.0);
    std::vector<std::int16_t> some(2 * 441);
    ASSERT_EQ(stream.read(some.data(), 441), 441U);
    EXPECT_DOUBLE_EQ(stream.position(), 110.0);
    // 441 frames are 10 ms, which moves the position from 100 to 110. They must be frames 4410 to
    // 4850 of the whole decode, with indices doubled for the two speakers.
    EXPECT_EQ(some, std::vector<std::int16_t>(whole.begin() + 2 * 4410, whole.begin() + 2 * 4851));
}

TEST(VorbisStream, ConvertsAnotherRateAndOneSpeakerToTheDevice)
{
    TestFolder folder;
    const auto file = folder / "mono.ogg";
    platform::test::writeOggTone(file, 400, 22050, 1);
    VorbisStream stream(bytesOf(file), 44100, file.string());
    EXPECT_NEAR(stream.length(), 400.0, 0.05);
    const std::vector<std::int16_t> samples = readAll(stream, 500);
    // 400 ms at the device's 44100 is 17640 frames, whatever the file's own rate. The converter
    // may give a few more or fewer at the ends, hence the margin of 64 frames.
    EXPECT_NEAR(static_cast<double>(samples.size() / 2), 17640.0, 64.0);
    bool sounds = false;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        ASSERT_EQ(samples[i], samples[i + 1]) << "one speaker's samples on both, at frame " << i / 2;
        // Silence would also be equal on both speakers, so at least one sample has to be clearly
        // loud.
        sounds = sounds || samples[i] > 4000;
    }
    EXPECT_TRUE(sounds);
    EXPECT_DOUBLE_EQ(stream.position(), stream.length());

    // After a seek the conversion starts afresh from there.
    ASSERT_TRUE(stream.seek(200.0));
    // From 200 ms on, half of the 400 ms is left: 0.2 · 44100 = 8820 frames.
    EXPECT_NEAR(static_cast<double>(readAll(stream, 300).size() / 2), 8820.0, 64.0);
}

TEST(VorbisStream, AStreamThatLibvorbisfileCannotSeekInStillGoesToItsMiddleAndBack)
{
    // A broken file (found by fuzzing) on which ov_pcm_seek makes libogg copy a negative size.
    const char* fixtures = std::getenv("TOVI_FIXTURES");
    ASSERT_NE(fixtures, nullptr);
    const auto file = std::filesystem::path(fixtures) / "sound" / "seek_breaks_libogg.ogg";
    VorbisStream stream(bytesOf(file), 44100, file.string());
    // Read in full before any seek, as the reference for the samples after the return to the
    // start.
    const std::vector<std::int16_t> first = readAll(stream, 1000);
    ASSERT_TRUE(stream.seek(stream.length() / 2));
    // Where exactly the stream lands in such a file is left open; it must just not report a place
    // past its end.
    EXPECT_LE(stream.position(), stream.length());
    readAll(stream, 1000);
    ASSERT_TRUE(stream.seek(0.0));
    EXPECT_EQ(readAll(stream, 1000), first) << "back at the start, the same samples";
}

TEST(VorbisStream, RefusesWhatIsNoOggVorbisOrHoldsNoSamplesNamingTheFile)
{
    TestFolder folder;
    const auto file = folder / "tone.ogg";
    platform::test::writeOggTone(file, 200, 44100, 2);
    const auto tone = bytesOf(file);
    // The pages before the first one that ends samples: the headers alone.
    std::size_t headers = 0;
    // Walks the Ogg pages. The granule position starts at byte 6, low byte first, and is zero on
    // header pages. The 200 ms tone has 8820 frames, below 65536, so its two low bytes suffice to
    // tell the pages apart.
    while (headers + 27 <= tone->size() && (*tone)[headers + 6] == 0 && (*tone)[headers + 7] == 0) {
        const std::size_t segments = (*tone)[headers + 26];
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            // Byte 26 counts the segments and the table from byte 27 holds their sizes. With one
            // segment of 30 bytes the page is 27 + 1 + 30 = 58 bytes long, and the next page
            // starts there.
            body += (*tone)[headers + 27 + i];
        }
        headers += 27 + segments + body;
    }
    // Guards the cut itself: at 0 the last case would repeat the empty one, and at the full size
    // it would be a valid tone.
    ASSERT_GT(headers, 0U);
    ASSERT_LT(headers, tone->size());

    const std::string junk = "OggS but nothing of a vorbis stream after it";
    // No bytes at all, a right first word with nothing usable behind it, and complete headers
    // without a single sample.
    const VorbisStream::Bytes cases[] = {
        {},
        VorbisStream::Bytes(junk.begin(), junk.end()),
        VorbisStream::Bytes(tone->begin(), tone->begin() + static_cast<std::ptrdiff_t>(headers)),
    };
    for (const auto& bytes : cases) {
        try {
            // The constructor itself has to throw; the name passed here is a label for messages,
            // and no such file needs to exist.
            VorbisStream(std::make_shared<const VorbisStream::Bytes>(bytes), 44100, "junk.ogg");
            ADD_FAILURE() << "opened junk";
        } catch (const platform::SoundError& e) {
            EXPECT_NE(std::string(e.what()).find("junk.ogg"), std::string::npos) << e.what();
        }
    }
}
