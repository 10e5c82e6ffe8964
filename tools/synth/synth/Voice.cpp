/*
 * Renders one note of a patch by adding its samples to a stereo buffer. For each layer, render
 * works out the gain and spreads the unison copies in pitch and pan, and renderCopy then
 * synthesises one copy at a time. A copy runs in blocks of kBlock samples: pitch, cutoffs and
 * levels are worked out first, then every sample goes from waveform through filters, formants and
 * drive to level and pan. Oscillator, filter and random state is local to a copy, so copies share
 * nothing but the output they add to. Amplitude curves count time from the layer's start, whereas
 * pitch, cutoff and modulation count from the note's start.
 */
#include "synth/Voice.hpp"

#include "synth/Filter.hpp"
#include "synth/Pitch.hpp"
#include "synth/Random.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kSr = Buffer::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Pitch, cutoffs and levels are worked out once every this many samples and held (levels: ramped)
// in between; fast enough for any envelope we write, and it keeps the inner loop cheap.
constexpr int kBlock = 16;
// Filter tracking pivots here: a note at this frequency leaves the cutoff unchanged, whatever the
// tracking amount.
constexpr double kMiddleC = 261.6255653;

// Rounds off a waveform jump at phase 0 over one sample on either side, to reduce aliasing. The
// result rises from 0 to 1 just before the wrap and climbs from -1 back to 0 just after it, so a
// falling edge subtracts it and a rising edge adds it. dt must stay below 0.5 or the two windows
// would overlap.
double polyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Gives the layer's end in seconds from the note's start. An envelope sees the gate shortened by
// the layer's late start, but never below zero; an amplitude curve runs to its own last point and
// ignores the gate.
double layerLength(const Layer& layer, double gate)
{
    const double body =
        layer.useEnvelope ? layer.envelope.end(std::max(0.0, gate - layer.start)) : layer.ampPoints.end();
    return layer.start + body;
}

// A slowly wandering random value in [-1, 1], for pitch jitter.
class Wander final {
public:
    Wander(std::uint64_t seed, double rate) : random_(seed), step_(rate / kSr)
    {
        from_ = random_.bipolar();
        to_ = random_.bipolar();
    }
    // Moves on by the given samples first, then eases along a half cosine between two random
    // targets; halfway, s is 0.5 and the result is their mean. The loop, rather than a single
    // test, copes with steps that pass several targets at once.
    double next(int samples)
    {
        pos_ += step_ * samples;
        while (pos_ >= 1.0) {
            pos_ -= 1.0;
            from_ = to_;
            to_ = random_.bipolar();
        }
        const double s = 0.5 - 0.5 * std::cos(std::numbers::pi * pos_);
        return from_ + (to_ - from_) * s;
    }

private:
    Random random_;
    double step_;
    double pos_ = 0.0;
    double from_;
    double to_;
};

// Karplus-Strong string: a delay line one period long, filled with a burst of noise, fed back through a
// gentle low-pass and a fractional all-pass that keeps the pitch in tune.
class PluckString final {
public:
    PluckString(double frequency, double bright, double ring, Random& random)
    {
        // The upper limit keeps the period above 3.3 samples, so even after the low-pass delay is
        // taken off the line holds at least two samples and is never empty.
        const double f = std::clamp(frequency, 20.0, kSr * 0.3);
        smooth_ = 0.05 + 0.45 * (1.0 - std::clamp(bright, 0.0, 1.0));
        // The low-pass itself delays the loop by about smooth_ samples, so that is taken off the
        // period; the line supplies the whole samples and the all-pass the rest.
        double delay = kSr / f - smooth_;
        auto whole = static_cast<std::size_t>(std::floor(delay));
        double frac = delay - static_cast<double>(whole);
        // Borrows a sample from the line when the fraction is tiny, since the all-pass coefficient
        // would otherwise approach 1. A delay of 100.05 becomes 99 samples plus 1.05, giving a
        // coefficient near -0.024.
        if (frac < 0.1 && whole > 2) {
            --whole;
            frac += 1.0;
        }
        allpass_ = (1.0 - frac) / (1.0 + frac);
        // Loss per trip round the loop, chosen so that ring * f trips add up to a factor of 0.001,
        // or -60 dB. With ring 2 and f 100 that is 200 trips at about 0.966 each.
        gain_ = std::pow(10.0, -3.0 / (std::max(ring, 0.01) * f));
        line_.assign(whole, 0.0F);
        double lp = 0.0;
        const double colour = 0.2 + 0.8 * std::clamp(bright, 0.0, 1.0);
        double mean = 0.0;
        for (auto& v : line_) {
            lp += colour * (random.bipolar() - lp);
            v = static_cast<float>(lp);
            mean += lp;
        }
        // Takes out the burst's average, because the low-pass and all-pass both let a constant
        // offset through and it would linger in the loop.
        mean /= static_cast<double>(line_.size());
        for (auto& v : line_) {
            v = static_cast<float>(static_cast<double>(v) - mean);
        }
    }

    float next()
    {
        // Reads the oldest sample before the same slot is overwritten below; that order is what
        // makes the delay exactly one line long.
        const float out = line_[pos_];
        const double lp = (1.0 - smooth_) * static_cast<double>(out) + smooth_ * last_;
        last_ = static_cast<double>(out);
        const double ap = allpass_ * lp + apIn_ - allpass_ * apOut_;
        apIn_ = lp;
        apOut_ = ap;
        line_[pos_] = static_cast<float>(gain_ * ap);
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    double smooth_ = 0.5;
    double allpass_ = 0.0;
    double gain_ = 0.99;
    double last_ = 0.0;
    double apIn_ = 0.0;
    double apOut_ = 0.0;
};

// Formant bank: three band-passes in parallel, the classic vowel resonances of a throat.
class FormantBank final {
public:
    void retune(double f1, double f2, double f3)
    {
        const std::array<double, 3> f = {f1, f2, f3};
        for (std::size_t i = 0; i < 3; ++i) {
            // Bandwidth grows with frequency, and dividing by it gives the Q: a 700 Hz formant
            // gets 99 Hz and a Q of about 7.
            const double bw = 50.0 + 0.07 * f[i];
            bands_[i].tune(f[i], f[i] / bw, kSr);
        }
    }
    float run(float in)
    {
        return static_cast<float>(static_cast<double>(bands_[0].process(in)) +
                                  static_cast<double>(bands_[1].process(in)) * 0.6 +
                                  static_cast<double>(bands_[2].process(in)) * 0.35);
    }

private:
    std::array<Filter, 3> bands_{Filter(Filter::Type::Bandpass), Filter(Filter::Type::Bandpass),
                                 Filter(Filter::Type::Bandpass)};
};

double amplitudeAt(const Layer& layer, double t, double gate)
{
    if (t < 0.0) {
        return 0.0;
    }
    return layer.useEnvelope ? layer.envelope.at(t, gate) : std::max(0.0, layer.ampPoints.at(t));
}

// Adds one detuned, panned copy of a layer to out, whose frame 0 lies at time origin. A copy that
// began earlier is still computed from its first sample, so phases, filters and noise have the
// right state when it enters the buffer; samples outside are computed but not written.
void renderCopy(const Layer& layer, const NoteEvent& note, double detuneCents, double pan, double gain,
                std::uint64_t seed, double origin, Buffer& out)
{
    const double length = layerLength(layer, note.gate);
    const double begin = note.start + layer.start;
    const auto total = static_cast<long>(std::ceil((length - layer.start) * kSr));
    const long first = std::lround((begin - origin) * kSr);
    if (total <= 0 || first + total <= 0 || first >= static_cast<long>(out.frames())) {
        return;
    }

    Random random(seed);
    // Equal-power panning: pan -1 to 1 maps to a quarter turn, so the centre gives each side about
    // 0.707 and the summed power stays constant.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    const double toLeft = std::cos(angle) * gain;
    const double toRight = std::sin(angle) * gain;

    std::vector<Filter> filters;
    for (const auto& stage : layer.filters) {
        filters.emplace_back(stage.type);
    }
    FormantBank formant;
    // Jitter has its own seed, so its draws don't shift the sequence used for phases and noise.
    Wander wander(Random::mix(seed, 77), std::max(layer.jitterRate, 0.1));

    // A random start keeps stacked copies from lining up. A single sine or FM copy starts at 0
    // instead, but the number is drawn anyway, so later draws don't depend on that choice.
    double phase = random.uniform();
    if (layer.unison <= 1 && (layer.wave == Wave::Sine || layer.wave == Wave::Fm)) {
        phase = 0.0;
    }
    double modPhase = 0.0;
    std::vector<double> partialPhases(layer.partials.size(), 0.0);
    for (auto& p : partialPhases) {
        p = layer.unison > 1 ? random.uniform() : 0.0;
    }
    double pink[7] = {0, 0, 0, 0, 0, 0, 0};
    double brown = 0.0;
    std::optional<PluckString> pluck;
    if (layer.wave == Wave::Pluck) {
        // The string's length is set once, from the frequency at note time 0; later pitch movement
        // reaches a plucked layer only through filter tracking.
        const double f0 = Voice::layerFrequency(layer, note, 0.0) * std::pow(2.0, detuneCents / 1200.0);
        pluck.emplace(f0, layer.bright, layer.ring, random);
    }

    double levelNow = amplitudeAt(layer, 0.0, note.gate - layer.start);
    for (long i = 0; i < total; i += kBlock) {
        const double t = static_cast<double>(i) / kSr;
        const double tEnd = static_cast<double>(i + kBlock) / kSr;
        const double noteTime = t + layer.start;
        double freq = Voice::layerFrequency(layer, note, noteTime) * std::pow(2.0, detuneCents / 1200.0);
        double cents = 0.0;
        if (layer.vibratoCents > 0.0) {
            // The delay is a fade-in rather than a wait: with 0.5 s, vibrato is already at half
            // depth after 0.25 s.
            const double fade =
                layer.vibratoDelay > 0.0 ? std::clamp(noteTime / layer.vibratoDelay, 0.0, 1.0) : 1.0;
            cents += layer.vibratoCents * fade * std::sin(kTwoPi * layer.vibratoRate * noteTime);
        }
        if (layer.jitterCents > 0.0) {
            cents += layer.jitterCents * wander.next(kBlock);
        }
        freq *= std::pow(2.0, cents / 1200.0);
        // Phase step per sample, capped below half a cycle to stay under Nyquist and keep
        // polyBlep's windows apart.
        const double dt = std::min(freq / kSr, 0.49);

        for (std::size_t f = 0; f < filters.size(); ++f) {
            const auto& stage = layer.filters[f];
            double cutoff = stage.cutoff.at(noteTime);
            if (stage.track != 0.0) {
                // Tracking 1 moves the cutoff in step with the pitch, so an octave above middle C
                // doubles it; 0.5 multiplies it by about 1.41.
                cutoff *= std::pow(freq / kMiddleC, stage.track);
            }
            filters[f].tune(cutoff, stage.q, kSr);
        }
        if (layer.formant) {
            const auto& fm = *layer.formant;
            formant.retune(fm.f1.at(noteTime) * fm.shift, fm.f2.at(noteTime) * fm.shift,
                           fm.f3.at(noteTime) * fm.shift);
        }
        const double levelNext = amplitudeAt(layer, tEnd, note.gate - layer.start);
        const double width =
            layer.wave == Wave::Pulse ? std::clamp(layer.pulseWidth.at(noteTime), 0.02, 0.98) : 0.5;
        const double index = layer.wave == Wave::Fm ? layer.fmIndex.at(noteTime) : 0.0;
        double trem = 1.0;
        if (layer.tremoloDepth > 0.0) {
            // Tremolo only lowers the level: a depth of 0.4 swings between 0.6 and 1.
            trem = 1.0 - layer.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * layer.tremoloRate * noteTime));
        }

        const long end = std::min<long>(i + kBlock, total);
        for (long j = i; j < end; ++j) {
            double v = 0.0;
            switch (layer.wave) {
            case Wave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case Wave::Triangle:
                v = 4.0 * std::abs(phase - 0.5) - 1.0;
                break;
            case Wave::Saw:
                v = 2.0 * phase - 1.0 - polyBlep(phase, dt);
                break;
            case Wave::Square:
            case Wave::Pulse: {
                v = phase < width ? 1.0 : -1.0;
                v += polyBlep(phase, dt);
                // Shifts the phase so that the falling edge at width lands on 0, where polyBlep
                // expects a jump.
                v -= polyBlep(std::fmod(phase + 1.0 - width, 1.0), dt);
                // Removes the offset of an uneven pulse. At width 0.25 the average is 0.25 - 0.75
                // = -0.5, which is exactly what is subtracted.
                v -= 2.0 * width - 1.0;
                break;
            }
            case Wave::Noise: {
                const double white = random.bipolar();
                if (layer.color == NoiseColor::White) {
                    v = white;
                } else if (layer.color == NoiseColor::Pink) {
                    // Pink noise is approximated by summing one-pole filters with staggered decay
                    // rates. The last term is stored after the sum, so it counts one sample late.
                    pink[0] = 0.99886 * pink[0] + white * 0.0555179;
                    pink[1] = 0.99332 * pink[1] + white * 0.0750759;
                    pink[2] = 0.96900 * pink[2] + white * 0.1538520;
                    pink[3] = 0.86650 * pink[3] + white * 0.3104856;
                    pink[4] = 0.55000 * pink[4] + white * 0.5329522;
                    pink[5] = -0.7616 * pink[5] - white * 0.0168980;
                    v = (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] +
                         white * 0.5362) *
                        0.2;
                    pink[6] = white * 0.115926;
                } else {
                    // A leaky running sum; the 0.995 pulls it back towards zero so it can't drift
                    // away.
                    brown = 0.995 * brown + white * 0.1;
                    v = brown * 2.5;
                }
                break;
            }
            case Wave::Pluck:
                v = static_cast<double>(pluck->next());
                break;
            case Wave::Additive:
                for (std::size_t k = 0; k < layer.partials.size(); ++k) {
                    const double step = dt * layer.partials[k].ratio;
                    // Mutes partials close to Nyquist, which would alias. Their phase still
                    // advances, so one that drops back into range resumes where it would have
                    // been.
                    if (step < 0.45) {
                        v += layer.partials[k].amp * std::sin(kTwoPi * partialPhases[k]);
                    }
                    partialPhases[k] += step;
                    partialPhases[k] -= std::floor(partialPhases[k]);
                }
                break;
            case Wave::Fm:
                v = std::sin(kTwoPi * phase + index * std::sin(kTwoPi * modPhase));
                modPhase += dt * layer.fmRatio;
                modPhase -= std::floor(modPhase);
                break;
            }
            phase += dt;
            phase -= std::floor(phase);

            auto s = static_cast<float>(v);
            for (auto& filter : filters) {
                s = filter.process(s);
            }
            if (layer.formant) {
                s = formant.run(s);
            }
            if (layer.drive > 0.0) {
                // Dividing by tanh(drive) keeps an input of 1 at 1. Level comes afterwards, so the
                // envelope doesn't alter the amount of distortion.
                s = static_cast<float>(std::tanh(layer.drive * static_cast<double>(s)) /
                                       std::tanh(layer.drive));
            }
            // Divides by the full block even when the last one is cut short, because levelNext
            // belongs to the full block's end. From 0.2 to 0.6, the fifth sample gets 0.3.
            const double ramp = static_cast<double>(j - i) / kBlock;
            const double level = (levelNow + (levelNext - levelNow) * ramp) * trem;
            const long at = first + j;
            if (at >= 0 && at < static_cast<long>(out.frames())) {
                out.left[static_cast<std::size_t>(at)] +=
                    static_cast<float>(static_cast<double>(s) * level * toLeft);
                out.right[static_cast<std::size_t>(at)] +=
                    static_cast<float>(static_cast<double>(s) * level * toRight);
            }
        }
        levelNow = levelNext;
    }
}

} // namespace

double Voice::length(const Patch& patch, double gate)
{
    double longest = 0.0;
    for (const auto& layer : patch.layers) {
        longest = std::max(longest, layerLength(layer, gate));
    }
    return longest;
}

// A fixed frequency ignores the note, its glide and the layer's cents, but still follows semitones
// and the pitch curve. Otherwise the glide is linear in semitones: from 60 to 64 over 0.1 s, it
// stands at 62 after 0.05 s.
double Voice::layerFrequency(const Layer& layer, const NoteEvent& note, double seconds)
{
    if (layer.fixedHz) {
        return *layer.fixedHz * std::pow(2.0, (layer.semitones + layer.pitch.at(seconds)) / 12.0);
    }
    double midi = note.midi + layer.semitones + layer.pitch.at(seconds);
    if (note.glideFrom && layer.glide > 0.0 && seconds < layer.glide) {
        midi += (*note.glideFrom - note.midi) * (1.0 - seconds / layer.glide);
    }
    return Pitch::frequency(midi + layer.cents / 100.0);
}

void Voice::render(const Patch& patch, const NoteEvent& note, double origin, Buffer& out)
{
    const double velocity = std::clamp(note.velocity, 0.0, 1.0);
    for (std::size_t l = 0; l < patch.layers.size(); ++l) {
        const auto& layer = patch.layers[l];
        // layer.velocity sets how much soft playing lowers the level: at 0.5, a velocity of 0.6
        // gives 1 - 0.5 * 0.4 = 0.8.
        const double gain = note.gain * layer.level * (1.0 - layer.velocity * (1.0 - velocity));
        const int copies = std::max(1, layer.unison);
        // Copies with unrelated phases add in power rather than amplitude, so the square root
        // keeps loudness roughly steady as unison grows.
        const double copyGain = gain / std::sqrt(static_cast<double>(copies));
        for (int c = 0; c < copies; ++c) {
            // Places copies evenly from -1 to 1; three copies with a spread of 20 are detuned by
            // -10, 0 and 10 cents. A lone copy sits at 0, which also avoids dividing by zero.
            const double spot = copies > 1 ? static_cast<double>(c) / (copies - 1) * 2.0 - 1.0 : 0.0;
            const double detune = spot * layer.spread * 0.5;
            const double pan = layer.pan + spot * layer.width;
            renderCopy(layer, note, detune, pan, copyGain, Random::mix(note.seed, l * 131 + c), origin, out);
        }
    }
}

} // namespace synth
