#include "synth/Envelope.hpp"
#include "synth/Mastering.hpp"
#include "synth/Pitch.hpp"
#include "synth/Renderer.hpp"
#include "synth/ScoreParser.hpp"
#include "synth/Voice.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using synth::Buffer;

TEST(SynthEnvelope, HitsEachStageExactlyAtItsTime)
{
    const synth::Envelope env(0.01, 0.1, 0.5, 0.2);
    struct Case {
        double t;
        double gate;
        double level;
    };
    const Case
        cases[] =
            {
                {0.0, 1.0, 0.0},           {0.005, 1.0, 0.5}, {0.01, 1.0, 1.0}, {0.11, 1.0, 0.5},
                {0.6, 1.0, 0.5},           {1.2, 1.0, 0.0},   {1.5, 1.0, 0.0},  {-0.1, 1.0, 0.0},
                {0.005 + 0.2, 0.005, 0.0}, // released during the attack: silent once the release is over
            };
    for (const auto& c : cases) {
        EXPECT_NEAR(env.at(c.t, c.gate), c.level, 1e-9) << "t=" << c.t << " gate=" << c.gate;
    }
    // Decay and release fall steadily, never jumping.
    double last = 1.0;
    for (double t = 0.01; t <= 1.2; t += 0.001) {
        const double v = env.at(t, 1.0);
        EXPECT_LE(v, last + 1e-12);
        EXPECT_LT(last - v, 0.06);
        last = v;
    }
    EXPECT_DOUBLE_EQ(env.end(1.0), 1.2);
    const synth::Envelope pluck(0.001, 0.3, 0.0, 0.1);
    EXPECT_DOUBLE_EQ(pluck.end(2.0), 0.301); // silent after the decay, whatever the gate
    EXPECT_DOUBLE_EQ(pluck.end(0.1), 0.2);   // released early
}

TEST(SynthPitch, ReadsNoteNames)
{
    const std::pair<const char*, int> good[] = {{"C4", 60}, {"A4", 69},  {"F#3", 54}, {"Bb5", 82},
                                                {"C-1", 0}, {"B#3", 60}, {"Cb4", 59}, {"G10", 139}};
    for (const auto& [name, midi] : good) {
        EXPECT_EQ(synth::Pitch::parse(name), midi) << name;
    }
    for (const char* bad : {"H4", "c4", "C", "C#", "Cx4", "4", "", "C#4b", "A44"}) {
        EXPECT_FALSE(synth::Pitch::parse(bad).has_value()) << bad;
    }
    EXPECT_DOUBLE_EQ(synth::Pitch::frequency(69), 440.0);
    EXPECT_NEAR(synth::Pitch::frequency(60), 261.6256, 1e-4);
}

// Counts upward zero crossings in the steady middle of the note.
double measuredFrequency(const Buffer& b, double from, double to)
{
    const auto begin = static_cast<std::size_t>(from * Buffer::kSampleRate);
    const auto end = static_cast<std::size_t>(to * Buffer::kSampleRate);
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    for (std::size_t i = begin; i + 1 < end; ++i) {
        const auto a = static_cast<double>(b.left[i]);
        const auto c = static_cast<double>(b.left[i + 1]);
        if (a < 0.0 && c >= 0.0) {
            const double at = static_cast<double>(i) + a / (a - c);
            if (first < 0.0) {
                first = at;
            } else {
                ++crossings;
            }
            last = at;
        }
    }
    return crossings * Buffer::kSampleRate / (last - first);
}

TEST(SynthVoice, SoundsTheNoteAtItsPitch)
{
    // Each wave through a low-pass, so only the fundamental crosses zero; the plucked string checks the
    // delay line's tuning, the glide that a slide lands on its note.
    struct Case {
        const char* wave;
        const char* note;
        double hz;
    };
    const Case cases[] = {{"sine", "A4", 440.0},     {"saw", "E2", 82.4069},     {"pluck", "A3", 220.0},
                          {"pluck", "C6", 1046.502}, {"square", "G3", 195.9977}, {"fm", "D4", 293.6648}};
    for (const auto& c : cases) {
        const std::string text = std::string("loop no\nlength 1\n"
                                             "patch p\n  layer\n    wave ") +
                                 c.wave + "\n    ring 4\n    adsr 1ms 10ms 1 10ms\n    lowpass " +
                                 std::to_string(c.hz * 1.5) + "\n    lowpass " + std::to_string(c.hz * 1.5) +
                                 "\nend\nat 0 p " + c.note + " 0.9\n";
        const auto score = synth::ScoreParser::parseText(text, "pitch.score");
        const Buffer b = synth::Renderer::render(score);
        EXPECT_NEAR(measuredFrequency(b, 0.2, 0.8), c.hz, c.hz * 0.001) << c.wave << " " << c.note;
    }
}

double rmsDb(const Buffer& b, std::size_t begin, std::size_t end)
{
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        const auto l = static_cast<double>(b.left[i]);
        const auto r = static_cast<double>(b.right[i]);
        sum += l * l + r * r;
    }
    return 10.0 * std::log10(sum / (2.0 * static_cast<double>(end - begin)) + 1e-20);
}

TEST(SynthLoop, EndRunsOnIntoTheStart)
{
    // Slow chords that ring over the loop point, with a hall and an echo: the last milliseconds must carry
    // on into the first at the same level (the first chord's slow attack adds next to nothing yet, the
    // last chord's release and the echoes must be there), with no step from the last sample to the first.
    const char* text = R"(tempo 120
loop yes
hall 0.8 0.3
patch organ
  layer
    wave saw
    lowpass 1500
    adsr 0.3 0.1 0.8 0.4
  post
    echo 0.5b 0.4 0.3
end
track t patch organ reverb 0.5 gate 1
pattern held
  [C4 E4 G4]w | [A3 C4 E4]w |
end
section s 2
  t held
end
song s
)";
    const auto score = synth::ScoreParser::parseText(text, "loop.score");
    const Buffer a = synth::Renderer::render(score);
    const Buffer b = synth::Renderer::render(score);
    ASSERT_EQ(a.frames(), static_cast<std::size_t>(4.0 * Buffer::kSampleRate));
    EXPECT_EQ(a.left, b.left); // the same score gives the same samples
    const std::size_t n = a.frames();
    const std::size_t w = 441; // 10 ms
    EXPECT_NEAR(rmsDb(a, n - w, n), rmsDb(a, 0, w), 1.0);
    // The step across the loop point is an ordinary one: under the 99th percentile of the steps inside.
    std::vector<float> steps;
    for (std::size_t i = 1; i < n; ++i) {
        steps.push_back(std::max(std::abs(a.left[i] - a.left[i - 1]), std::abs(a.right[i] - a.right[i - 1])));
    }
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    const float usual = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::max(std::abs(a.left[0] - a.left[n - 1]), std::abs(a.right[0] - a.right[n - 1])), usual);
}

TEST(SynthMastering, OneShotMeetsItsLoudnessAndCeiling)
{
    const char* text = R"(loop no
loudness -14
peak -3
patch hit
  layer
    wave noise
    amp 0:0 1ms:1 0.2:0
  layer
    wave sine
    amp 0:0 1ms:0.2 0.2:0
end
at 0 hit C4 0.2
at 0.3 hit C4 0.2 0.3
)";
    const auto score = synth::ScoreParser::parseText(text, "hit.score");
    const Buffer b = synth::Renderer::render(score);
    EXPECT_NEAR(synth::Mastering::loudestWindow(b, 2, 0.4), -14.0, 0.3);
    EXPECT_LE(synth::Mastering::peak(b), -3.0 + 0.01);
    EXPECT_LT(b.frames(), static_cast<std::size_t>(0.6 * Buffer::kSampleRate)); // the silence is trimmed
}

} // namespace
