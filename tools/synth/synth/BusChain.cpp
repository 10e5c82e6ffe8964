/*
 * Applies a chain of effects to a stereo buffer in place, each effect working on the output of the
 * one before, so their order changes the sound. The meaning of a, b and c in an effect depends on
 * its kind. tail() estimates how long the same chain rings on, and shares echoSeconds() with the
 * echo itself so that both use the same delay.
 */
#include "synth/BusChain.hpp"

#include "synth/Filter.hpp"
#include "synth/Reverb.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kSr = Buffer::kSampleRate;

double echoSeconds(const BusEffect& e, double tempo)
{
    // For beats, 0.75 at a tempo of 120 gives 0.375 seconds.
    return e.inBeats ? e.a * 60.0 / tempo : e.a;
}

void echo(const BusEffect& e, double tempo, Buffer& b)
{
    // At least one frame, since the delay is also the line length and the modulus below; 0.375 s
    // becomes 16537 frames.
    const auto delay = std::max<std::size_t>(1, static_cast<std::size_t>(echoSeconds(e, tempo) * kSr));
    std::vector<float> lineL(delay, 0.0F);
    std::vector<float> lineR(delay, 0.0F);
    const auto fb = static_cast<float>(std::clamp(e.b, 0.0, 0.95));
    const auto mix = static_cast<float>(e.c);
    // Each side needs its own filter because a filter carries state from sample to sample.
    Filter toneL(Filter::Type::Lowpass);
    Filter toneR(Filter::Type::Lowpass);
    toneL.tune(5000.0, 0.6, kSr);
    toneR.tune(5000.0, 0.6, kSr);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < b.frames(); ++i) {
        // The slot at pos holds what was written one delay ago, so it must be read before it is
        // overwritten.
        const float dl = lineL[pos];
        const float dr = lineR[pos];
        // Ping-pong: each repeat crosses to the other side, darker than the last.
        lineL[pos] = toneL.process(b.left[i] + dr * fb);
        // The weaker right input keeps the sides unequal, so the crossing is heard even with a
        // centred sound. The lines are fed before the echo is added to b; otherwise the output
        // would feed back as well.
        lineR[pos] = toneR.process(b.right[i] * 0.6F + dl * fb);
        pos = (pos + 1) % delay;
        b.left[i] += dl * mix;
        b.right[i] += dr * mix;
    }
}

void chorus(const BusEffect& e, Buffer& b)
{
    const double depth = e.a / 1000.0 * kSr;
    // The delay swings between 10 ms and 10 ms plus twice the depth: a depth of 3 ms sweeps from
    // 441 to 705.6 frames, in a line of 709.
    const double base = depth + 0.010 * kSr;
    const auto size = static_cast<std::size_t>(base + depth + 4);
    std::vector<float> lineL(size, 0.0F);
    std::vector<float> lineR(size, 0.0F);
    const double rate = e.b;
    const auto mix = static_cast<float>(e.c);
    std::size_t pos = 0;
    auto tap = [&](const std::vector<float>& line, double delay) {
        // Adding size keeps the position positive before the cast. A position of 12.25 blends
        // three quarters of frame 12 with one quarter of frame 13.
        const double at = static_cast<double>(pos) - delay + static_cast<double>(size);
        const auto i0 = static_cast<std::size_t>(at) % size;
        const double frac = at - std::floor(at);
        return static_cast<float>(static_cast<double>(line[i0]) * (1.0 - frac) +
                                  static_cast<double>(line[(i0 + 1) % size]) * frac);
    };
    for (std::size_t i = 0; i < b.frames(); ++i) {
        lineL[pos] = b.left[i];
        lineR[pos] = b.right[i];
        const double phase = 2.0 * std::numbers::pi * rate * static_cast<double>(i) / kSr;
        const float wl = tap(lineL, base + depth * std::sin(phase));
        // The right side runs a quarter cycle ahead, so the two channels drift apart and the sound
        // widens.
        const float wr = tap(lineR, base + depth * std::sin(phase + std::numbers::pi / 2.0));
        b.left[i] += wl * mix;
        b.right[i] += wr * mix;
        pos = (pos + 1) % size;
    }
}

} // namespace

void BusChain::apply(const std::vector<BusEffect>& effects, double tempo, Buffer& b)
{
    for (const auto& e : effects) {
        switch (e.kind) {
        case BusEffect::Kind::Gain:
            for (std::size_t i = 0; i < b.frames(); ++i) {
                b.left[i] *= static_cast<float>(e.a);
                b.right[i] *= static_cast<float>(e.a);
            }
            break;
        case BusEffect::Kind::Drive: {
            // Dividing by tanh(a) keeps full scale at full scale while lifting quieter samples:
            // with a = 2, an input of 0.5 becomes about 0.79.
            const double norm = std::tanh(e.a);
            for (std::size_t i = 0; i < b.frames(); ++i) {
                b.left[i] = static_cast<float>(std::tanh(e.a * static_cast<double>(b.left[i])) / norm);
                b.right[i] = static_cast<float>(std::tanh(e.a * static_cast<double>(b.right[i])) / norm);
            }
            break;
        }
        case BusEffect::Kind::Filter: {
            Filter l(e.filterType);
            Filter r(e.filterType);
            l.tune(e.a, e.b, kSr);
            r.tune(e.a, e.b, kSr);
            for (std::size_t i = 0; i < b.frames(); ++i) {
                b.left[i] = l.process(b.left[i]);
                b.right[i] = r.process(b.right[i]);
            }
            break;
        }
        case BusEffect::Kind::Echo:
            echo(e, tempo, b);
            break;
        case BusEffect::Kind::Chorus:
            chorus(e, b);
            break;
        case BusEffect::Kind::Reverb: {
            // The copy gives the reverb an input separate from b, which is passed as its other
            // buffer.
            Buffer dry = b;
            Reverb reverb(e.a, e.b);
            reverb.process(dry, e.c, b);
            break;
        }
        }
    }
}

double BusChain::tail(const std::vector<BusEffect>& effects, double tempo)
{
    double seconds = 0.0;
    for (const auto& e : effects) {
        if (e.kind == BusEffect::Kind::Echo) {
            // The lower bound keeps the logarithm away from zero, and the upper one matches the
            // limit in echo(). Feedback of 0.5 needs 10 repeats, so a 0.375 s delay adds 3.75 s.
            const double fb = std::clamp(e.b, 0.01, 0.95);
            // Repeats until they are 60 dB down.
            seconds += echoSeconds(e, tempo) * std::ceil(-3.0 / std::log10(fb));
        } else if (e.kind == BusEffect::Kind::Reverb) {
            seconds += 1.0 + 4.0 * e.a;
        }
    }
    return seconds;
}

} // namespace synth
