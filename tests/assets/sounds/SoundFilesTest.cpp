/*
 * Decodes the built Ogg Vorbis files back to samples and checks length, level, offset and looping
 * on what a player would hear. Each test turns a name into a path with builtSound, decodes it and
 * measures the resulting Buffer. A file that cannot be opened is recorded as a failure inside
 * decode and comes back empty; the table-driven tests then skip it or stop at a length assertion,
 * so nothing is measured on an empty buffer there. The loop test also parses the tune's score to
 * learn where its bar lines fall.
 */
#include "synth/Buffer.hpp"
#include "synth/Mastering.hpp"
#include "synth/Renderer.hpp"
#include "synth/ScoreParser.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

namespace {

using synth::Buffer;

struct Decoded {
    int channels = 0;
    long rate = 0;
    Buffer audio; // mono files: the one channel in both
};

std::string builtSound(const std::string& name)
{
    // The environment variable, when set, wins over the folder compiled in as TOVI_SOUND_BUILT.
    const char* dir = std::getenv("TOVI_ASSETS");
    return (dir ? std::string(dir) + "/sounds" : std::string(TOVI_SOUND_BUILT)) + "/" + name + ".ogg";
}

Decoded decode(const std::string& path)
{
    Decoded d;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        ADD_FAILURE() << "cannot decode " << path;
        return d;
    }
    const vorbis_info* info = ov_info(&file, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    float** pcm = nullptr;
    int section = 0;
    long got = 0;
    // One call yields at most 4096 frames, and pcm points into the decoder's own buffers, so they
    // are copied before the next call. 0 means the end and a negative value an error; both end the
    // loop, so a damaged file can come back short.
    while ((got = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
        for (long i = 0; i < got; ++i) {
            d.audio.left.push_back(pcm[0][i]);
            d.audio.right.push_back(pcm[d.channels > 1 ? 1 : 0][i]);
        }
    }
    ov_clear(&file);
    return d;
}

struct Sound {
    const char* name;
    bool music;
    double shortest; // seconds
    double longest;
};

// Every embedded sound of the game, with the length its use allows.
constexpr Sound kSounds[] = {
    {"sndMusica1", true, 40.0, 120.0}, {"sndMusica2", true, 60.0, 120.0},
    {"sndMusica3", true, 30.0, 120.0}, {"sndSalto", false, 0.1, 0.3},
    {"sndGolpe", false, 0.2, 0.6},     {"sndCaer", false, 0.6, 2.0},
    {"sndGanar", false, 0.5, 2.5},     {"sndMuerteEnemigo", false, 0.15, 0.5},
    {"sndGrito1", false, 1.0, 2.2},    {"sndGrito5", false, 0.2, 0.7},
    {"sndBien", false, 0.2, 0.7},      {"sndFin", false, 2.0, 4.0},
    {"sndGameover", false, 1.5, 4.5},  {"sndVida", false, 0.4, 1.6},
    {"sndRayo", false, 0.7, 1.8},      {"sndLuz1", false, 0.4, 1.0},
    {"sndNubrika", false, 0.6, 2.5},
};

double peakDb(const Buffer& b)
{
    return synth::Mastering::peak(b);
}

TEST(SoundFiles, EachDecodesWithASensibleLengthAndHeadroom)
{
    for (const auto& s : kSounds) {
        const Decoded d = decode(builtSound(s.name));
        if (d.audio.frames() == 0) {
            continue;
        }
        const double seconds = static_cast<double>(d.audio.frames()) / 44100.0;
        EXPECT_EQ(d.rate, 44100) << s.name;
        // Only music is held to two channels; an effect may have any count.
        EXPECT_EQ(d.channels, s.music ? 2 : d.channels) << s.name;
        EXPECT_GE(seconds, s.shortest) << s.name;
        EXPECT_LE(seconds, s.longest) << s.name;
        // Mastered to -3 dBFS; the codec may overshoot a little, never to clipping. The game plays some
        // effects at 1.4, so the headroom matters.
        EXPECT_LT(peakDb(d.audio), -1.5) << s.name;
        EXPECT_GT(peakDb(d.audio), -20.0) << s.name << " is nearly silent";
        double sum = 0.0;
        for (std::size_t i = 0; i < d.audio.frames(); ++i) {
            sum += static_cast<double>(d.audio.left[i]) + static_cast<double>(d.audio.right[i]);
        }
        // The sum runs over both channels, hence the division by twice the frames. A steady offset
        // of 0.01 in both gives 0.01 and fails.
        EXPECT_LT(std::abs(sum / (2.0 * static_cast<double>(d.audio.frames()))), 0.002)
            << s.name << " has DC";
    }
}

TEST(SoundFiles, EffectsShareOneLoudnessAndMusicSitsBelowThem)
{
    for (const auto& s : kSounds) {
        const Decoded d = decode(builtSound(s.name));
        if (d.audio.frames() == 0) {
            continue;
        }
        // Music is measured over its full length, effects by their loudest window, so that a quiet
        // tail does not pull a short sound's figure down.
        if (s.music) {
            const double level = synth::Mastering::loudness(d.audio, 2, 0, d.audio.frames());
            EXPECT_NEAR(level, -18.0, 1.0) << s.name;
        } else {
            const double level = synth::Mastering::loudestWindow(d.audio, d.channels, 0.4);
            EXPECT_NEAR(level, -14.0, 1.0) << s.name;
        }
    }
}

TEST(SoundFiles, SilenceIsDigitalSilence)
{
    const Decoded d = decode(builtSound("sndSilencio"));
    EXPECT_NEAR(static_cast<double>(d.audio.frames()) / 44100.0, 0.2, 0.01);
    EXPECT_TRUE(std::all_of(d.audio.left.begin(), d.audio.left.end(), [](float v) { return v == 0.0F; }));
}

// Level of the frames from begin up to, not including, end, over both channels. Positions wrap
// round the loop, so begin may be negative: with 1000 frames, -1 reads frame 999. The buffer must
// not be empty and end must lie after begin. The added 1e-12 makes silence -120 dB where the
// logarithm of zero would be minus infinity.
double rmsDb(const Buffer& b, long begin, long end)
{
    double sum = 0.0;
    const long n = static_cast<long>(b.frames());
    for (long i = begin; i < end; ++i) {
        const auto k = static_cast<std::size_t>((i % n + n) % n);
        const auto l = static_cast<double>(b.left[k]);
        const auto r = static_cast<double>(b.right[k]);
        sum += l * l + r * r;
    }
    return 10.0 * std::log10(sum / (2.0 * static_cast<double>(end - begin)) + 1e-12);
}

TEST(SoundFiles, MusicLoopsRoundWithoutAClick)
{
    // The loop point must look like any bar line of the tune: the step from the last sample to the first
    // no bigger than the usual steps, and the change of level across it (10 ms either side) no bigger than
    // the tune's own biggest change across a bar line.
    constexpr long kWindow = 441;
    for (const auto& s : kSounds) {
        if (!s.music) {
            continue;
        }
        const Decoded d = decode(builtSound(s.name));
        const auto& a = d.audio;
        const long n = static_cast<long>(a.frames());
        // Ends the test at once, because the code below reads the first and last samples and needs
        // steps to choose from.
        ASSERT_GT(n, 44100) << s.name;

        std::vector<float> steps;
        for (long i = 1; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            steps.push_back(
                std::max(std::abs(a.left[k] - a.left[k - 1]), std::abs(a.right[k] - a.right[k - 1])));
        }
        // Picks the step that 99.9 % of the others do not exceed, without a full sort: of
        // 1,000,000 steps, the one at sorted index 999,000. Using the very largest would let a
        // single sharp attack in the tune hide a click at the join.
        const auto at = steps.begin() + static_cast<long>(steps.size() * 999 / 1000);
        std::nth_element(steps.begin(), at, steps.end());
        const float join =
            std::max(std::abs(a.left[0] - a.left.back()), std::abs(a.right[0] - a.right.back()));
        EXPECT_LE(join, *at) << s.name;

        const auto score =
            synth::ScoreParser::parseFile(std::string(TOVI_SOUND_SOURCES) + "/" + s.name + ".score");
        // Seconds per bar: 4 beats at tempo 120 last 2 seconds.
        const double bar = score.beatsPerBar() * 60.0 / score.tempo;
        const double bars = synth::Renderer::songSeconds(score) / bar;
        // The bar lines below are placed by the score's timing, so the file must match its length,
        // here to within about 44 frames.
        EXPECT_NEAR(static_cast<double>(n) / 44100.0, synth::Renderer::songSeconds(score), 0.001) << s.name;
        double widest = 0.0;
        // Visits the inner bar lines only; the start and end of the tune are the join itself,
        // measured separately. Rounding keeps a count such as 15.9999 from losing a bar.
        for (int k = 1; k < static_cast<int>(std::lround(bars)); ++k) {
            const auto line = static_cast<long>(std::lround(k * bar * 44100.0));
            widest =
                std::max(widest, std::abs(rmsDb(a, line, line + kWindow) - rmsDb(a, line - kWindow, line)));
        }
        const double across = std::abs(rmsDb(a, 0, kWindow) - rmsDb(a, n - kWindow, n));
        // Allows 1 dB beyond the tune's own widest change.
        EXPECT_LE(across, widest + 1.0) << s.name;
    }
}

} // namespace
