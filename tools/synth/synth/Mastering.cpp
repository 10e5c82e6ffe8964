/*
 * Measures a finished buffer and shapes its final level. The two loudness measures filter the
 * whole buffer from silence into one power value per frame, then average over the frames they
 * want. The limiter works in passes: the gain each frame may have, the minimum over the frames
 * ahead, then a smoothed gain applied in place. Results in dB have a floor, so silence gives a
 * very low finite number.
 */
#include "synth/Mastering.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

namespace synth {

namespace {

constexpr double kSr = Buffer::kSampleRate;
// A tail this far under the peak (-54 dB) is lost under any game's mix; cut there.
constexpr double kTrimFloor = 0.002;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting curve, from their analogue prototypes.
std::vector<Biquad> kWeighting()
{
    std::vector<Biquad> stages;
    {
        const double gainDb = 3.999843853973347;
        const double f0 = 1681.974450955533;
        const double q = 0.7071752369554196;
        const double k = std::tan(std::numbers::pi * f0 / kSr);
        const double vh = std::pow(10.0, gainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        // All five coefficients are divided by a0 because Biquad::run has no term for it.
        stages.push_back({(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                          (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                          (1.0 - k / q + k * k) / a0});
    }
    {
        const double f0 = 38.13547087602444;
        const double q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * f0 / kSr);
        const double a0 = 1.0 + k / q + k * k;
        // The numerator 1, -2, 1 sums to zero, so a constant offset adds nothing to the loudness
        // once the filter has settled.
        stages.push_back({1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0});
    }
    return stages;
}

// Squared K-weighted samples, both channels summed (a mono buffer counted twice).
std::vector<double> weightedPower(const Buffer& b, int channels)
{
    std::vector<double> power(b.frames(), 0.0);
    auto left = kWeighting();
    auto right = kWeighting();
    for (std::size_t i = 0; i < b.frames(); ++i) {
        auto l = static_cast<double>(b.left[i]);
        for (auto& s : left) {
            l = s.run(l);
        }
        // The right channel is not read here; doubling the left power raises the figure by about 3
        // dB.
        if (channels == 1) {
            power[i] = 2.0 * l * l;
            continue;
        }
        auto r = static_cast<double>(b.right[i]);
        for (auto& s : right) {
            r = s.run(r);
        }
        power[i] = l * l + r * r;
    }
    return power;
}

double toDb(double meanSquare)
{
    // The floor keeps log10 away from zero: silence reads -200.691 dB.
    return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20));
}

} // namespace

double Mastering::loudness(const Buffer& b, int channels, std::size_t begin, std::size_t end)
{
    const auto power = weightedPower(b, channels);
    // An end past the buffer is cut back to it. A range left empty counts as silence, which also
    // avoids dividing by zero below.
    end = std::min(end, power.size());
    if (end <= begin) {
        return toDb(0.0);
    }
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += power[i];
    }
    return toDb(sum / static_cast<double>(end - begin));
}

double Mastering::loudestWindow(const Buffer& b, int channels, double window)
{
    const auto power = weightedPower(b, channels);
    const auto size = static_cast<std::size_t>(window * kSr);
    const auto hop = static_cast<std::size_t>(0.01 * kSr);
    double best = 0.0;
    // The start == 0 case gives a buffer shorter than the window its one pass.
    for (std::size_t start = 0; start == 0 || start + size <= power.size(); start += hop) {
        double sum = 0.0;
        const std::size_t end = std::min(power.size(), start + size);
        for (std::size_t i = start; i < end; ++i) {
            sum += power[i];
        }
        // Dividing by the full window size, not by the frames summed, is what pads with silence: a
        // steady 0.2 s sound in a 0.4 s window reads 3 dB lower.
        best = std::max(best, sum / static_cast<double>(size));
        if (end == power.size()) {
            break;
        }
    }
    return toDb(best);
}

double Mastering::peak(const Buffer& b)
{
    float top = 0.0F;
    for (std::size_t i = 0; i < b.frames(); ++i) {
        top = std::max({top, std::abs(b.left[i]), std::abs(b.right[i])});
    }
    // Silence reads -200 dB, which lets Renderer::render recognise it with a plain threshold.
    return 20.0 * std::log10(std::max(static_cast<double>(top), 1e-10));
}

double Mastering::rms(const Buffer& b)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < b.frames(); ++i) {
        sum += static_cast<double>(b.left[i]) * static_cast<double>(b.left[i]) +
               static_cast<double>(b.right[i]) * static_cast<double>(b.right[i]);
    }
    const double ms = b.frames() ? sum / (2.0 * static_cast<double>(b.frames())) : 0.0;
    return 10.0 * std::log10(std::max(ms, 1e-20));
}

void Mastering::applyGain(Buffer& b, double linear)
{
    const auto g = static_cast<float>(linear);
    for (std::size_t i = 0; i < b.frames(); ++i) {
        b.left[i] *= g;
        b.right[i] *= g;
    }
}

void Mastering::limit(Buffer& b, double ceiling, double release)
{
    constexpr std::size_t kAhead = 64;
    const std::size_t n = b.frames();
    if (n == 0) {
        return;
    }
    // Gain each sample may have at most.
    std::vector<double> allowed(n + kAhead, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        const auto level = static_cast<double>(std::max(std::abs(b.left[i]), std::abs(b.right[i])));
        allowed[i] = level > ceiling ? ceiling / level : 1.0;
    }
    // Minimum over the next kAhead samples (a monotone queue), then a slow return upwards.
    std::vector<double> held(n + kAhead, 1.0);
    // Holds frame indexes whose allowed gains rise from front to back, so the front is the minimum
    // of the window. A new frame first removes the entries at the back that are no lower, as they
    // can never be the minimum again.
    std::deque<std::size_t> window;
    const double back = 1.0 - std::exp(-1.0 / (release * kSr));
    double g = 1.0;
    for (std::size_t i = 0; i < n + kAhead; ++i) {
        while (!window.empty() && allowed[window.back()] >= allowed[i]) {
            window.pop_back();
        }
        window.push_back(i);
        // Frame `at` needs the allowed gains up to at + 63, so the first result, for frame 0,
        // comes at i = 63. The kAhead extra entries of 1.0 let the loop finish the last frames.
        if (i < kAhead - 1) {
            continue;
        }
        const std::size_t at = i + 1 - kAhead;
        while (window.front() < at) {
            window.pop_front();
        }
        const double target = allowed[window.front()];
        // Drops at once but rises by a small fraction per frame, so g never exceeds the target.
        g = target < g ? target : g + (target - g) * back;
        held[at] = g;
    }
    // A moving average over kAhead samples: smooth, and still under the allowed gain at every peak.
    double sum = static_cast<double>(kAhead);
    std::vector<double> past(kAhead, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        // With a ceiling of 0.5 and a peak of 1.0 at frame 100, held is at most 0.5 from frame 37
        // to 100. Those are the 64 values averaged at frame 100, so the peak gets a gain of at
        // most 0.5.
        sum += held[i] - past[i % kAhead];
        past[i % kAhead] = held[i];
        // The running sum can drift by rounding; the cap prevents a slight boost.
        const double gain = std::min(1.0, sum / kAhead);
        b.left[i] = static_cast<float>(static_cast<double>(b.left[i]) * gain);
        b.right[i] = static_cast<float>(static_cast<double>(b.right[i]) * gain);
    }
}

void Mastering::trimTail(Buffer& b, double fade)
{
    const double top = std::pow(10.0, peak(b) / 20.0);
    const double floor = top * kTrimFloor;
    std::size_t last = 0;
    for (std::size_t i = 0; i < b.frames(); ++i) {
        if (static_cast<double>(std::max(std::abs(b.left[i]), std::abs(b.right[i]))) > floor) {
            last = i;
        }
    }
    const auto fadeFrames = static_cast<std::size_t>(fade * kSr);
    // The fade goes after the last loud frame when enough is left: with last = 10000 and 441 fade
    // frames, 10442 remain and the fade starts at 10001. In a shorter buffer it reaches back into
    // the loud part.
    b.resize(std::min(b.frames(), last + 1 + fadeFrames));
    const std::size_t n = b.frames();
    const std::size_t span = std::min(fadeFrames, n);
    for (std::size_t k = 0; k < span; ++k) {
        const std::size_t i = n - span + k;
        const double w = 0.5 + 0.5 * std::cos(std::numbers::pi * static_cast<double>(k + 1) / span);
        b.left[i] = static_cast<float>(static_cast<double>(b.left[i]) * w);
        b.right[i] = static_cast<float>(static_cast<double>(b.right[i]) * w);
    }
}

} // namespace synth
