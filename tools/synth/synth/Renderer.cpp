/*
 * Renders a score into a mastered buffer. The song is first flattened into single notes with
 * absolute times and their own seeds; these are grouped by track and patch, and each group is
 * rendered to its own bus, run through the patch's effects and mixed. Loops are rendered with a
 * pre-roll and with copies of the pass before and after, so that tails ring across the seam, and
 * are cropped after limiting. One-shots are levelled by their loudest moment and trimmed.
 */
#include "synth/Renderer.hpp"

#include "synth/BusChain.hpp"
#include "synth/Mastering.hpp"
#include "synth/Random.hpp"
#include "synth/Reverb.hpp"
#include "synth/Voice.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace synth {

namespace {

constexpr double kSr = Buffer::kSampleRate;
// Extra seconds rendered after a loop's end, so the limiter sees the peaks that follow the loop point.
constexpr double kLookPast = 0.05;
// Longest pre-roll a loop gets: tails fade long before.
constexpr double kMaxPreroll = 10.0;
// Notes closer than this count as joined, for patches that glide.
constexpr double kLegatoGap = 0.03;

// Seconds allowed for the hall to die away: 1 at size 0, 6 at size 1.
double hallTail(const Hall& hall)
{
    return 1.0 + 5.0 * hall.size;
}

// An unknown name throws std::out_of_range; the lookups with at() below behave the same way.
const Patch& patchOf(const Score& score, const std::string& name)
{
    return score.patches.at(name);
}

// Sets glideFrom on notes that follow closely on another of the same track and patch. It sorts
// lists of indexes, so the order of `placed` stays as it was.
void assignGlides(std::vector<Renderer::Placed>& placed)
{
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> lanes;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        lanes[{placed[i].track, placed[i].patch}].push_back(i);
    }
    for (auto& [lane, list] : lanes) {
        std::stable_sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) {
            return placed[a].note.start < placed[b].note.start;
        });
        for (std::size_t k = 1; k < list.size(); ++k) {
            const auto& prev = placed[list[k - 1]].note;
            auto& cur = placed[list[k]].note;
            // A note from 1.0 s held for 0.48 s reaches 1.51 s with the gap added, so a note at
            // 1.5 s glides from it. The second test keeps notes that start together from gliding
            // into each other.
            if (prev.start + prev.gate + kLegatoGap >= cur.start && prev.start < cur.start) {
                cur.glideFrom = prev.midi;
            }
        }
    }
}

} // namespace

// Swing moves the middle of each beat and leaves whole beats in place. At tempo 120 and swing 0.6,
// beat 2.5 becomes 2.6, which is 1.3 s instead of 1.25 s.
double Renderer::secondsAt(const Score& score, double beat)
{
    const double whole = std::floor(beat);
    double frac = beat - whole;
    if (score.swing != 0.5) {
        frac = frac < 0.5 ? frac / 0.5 * score.swing : score.swing + (frac - 0.5) / 0.5 * (1.0 - score.swing);
    }
    return (whole + frac) * 60.0 / score.tempo;
}

// A section counts once for every time the song names it.
double Renderer::songSeconds(const Score& score)
{
    int bars = 0;
    for (const auto& name : score.song) {
        bars += score.sections.at(name).bars;
    }
    return bars * score.beatsPerBar() * 60.0 / score.tempo;
}

std::vector<Renderer::Placed> Renderer::events(const Score& score)
{
    std::vector<Placed> out;
    double sectionBeat = 0.0;
    for (const auto& name : score.song) {
        const Section& section = score.sections.at(name);
        for (const auto& part : section.parts) {
            const Track& track = score.tracks.at(part.track);
            double useBeat = sectionBeat;
            for (const auto& use : part.uses) {
                if (!use.pattern.empty()) {
                    const Pattern& pattern = score.patterns.at(use.pattern);
                    for (const auto& n : pattern.notes) {
                        const double beat = useBeat + n.beat;
                        const double start = secondsAt(score, beat);
                        // The end is converted on its own because swing makes the length in
                        // seconds depend on where the note lies in the beat.
                        const double end = secondsAt(score, beat + n.length);
                        // A note that names its own patch is a hit: it replaces the track's patch
                        // and ignores the transposition and the gate settings.
                        const bool hit = !n.patch.empty();
                        for (const int midi : n.midi) {
                            Placed p;
                            p.track = track.name;
                            p.patch = hit ? n.patch : track.patch;
                            p.note.start = start;
                            // Drum hits are held for their step; melodic notes for the track's share.
                            p.note.gate =
                                (end - start) * (hit ? 1.0 : std::min(1.0, track.gate * n.gateScale));
                            p.note.midi = midi + (hit ? 0 : use.transpose);
                            p.note.velocity = n.velocity;
                            p.note.gain = part.gain;
                            out.push_back(p);
                        }
                    }
                }
                // Also advances for a use without a pattern, which makes it a rest.
                useBeat += use.bars * score.beatsPerBar();
            }
        }
        // Advances by the section's own length, whatever its parts add up to.
        sectionBeat += section.bars * score.beatsPerBar();
    }
    for (const auto& t : score.timed) {
        Placed p;
        // A target is looked up as a track first, otherwise taken as a patch name. Without a track
        // the note is mixed at full volume, centred and with no reverb send.
        const auto track = score.tracks.find(t.target);
        if (track != score.tracks.end()) {
            p.track = track->first;
            p.patch = track->second.patch;
        } else {
            p.patch = t.target;
        }
        p.note.start = t.inBeats ? secondsAt(score, t.time) : t.time;
        p.note.gate = t.gate;
        p.note.midi = t.midi;
        p.note.velocity = t.velocity;
        out.push_back(p);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Each note draws from a generator seeded by its index, so a note inserted earlier changes
        // the variation of those after it.
        Random random(Random::mix(score.seed, i));
        auto& note = out[i].note;
        // Drawn first, so the note's seed stays the same whether or not the human settings are on.
        note.seed = random.next();
        if (score.humanTime > 0.0) {
            note.start += score.humanTime * random.bipolar();
        }
        if (score.humanVelocity > 0.0) {
            note.velocity = std::clamp(note.velocity + score.humanVelocity * random.bipolar(), 0.05, 1.0);
        }
    }
    return out;
}

Buffer Renderer::render(const Score& score)
{
    const auto pass = events(score);
    double longest = 0.0; // longest sound of one note, bus tails included
    double oneShotEnd = 0.0;
    bool anySend = false;
    for (const auto& p : pass) {
        const Patch& patch = patchOf(score, p.patch);
        const double sound = Voice::length(patch, p.note.gate) + BusChain::tail(patch.post, score.tempo);
        longest = std::max(longest, sound);
        oneShotEnd = std::max(oneShotEnd, p.note.start + sound);
        if (!p.track.empty() && score.tracks.at(p.track).reverb > 0.0) {
            anySend = true;
        }
    }
    const double hall = anySend ? hallTail(score.hall) : 0.0;

    double origin = 0.0;
    double seconds = 0.0;
    double crop = 0.0;
    std::vector<Placed> placed;
    if (score.loop) {
        crop = songSeconds(score);
        // Long enough for the longest tail, but no longer than one pass, since only one earlier
        // copy is placed. An 8 s loop whose longest sound and hall take 3 s gets 3 s.
        const double preroll = std::min({crop, kMaxPreroll, longest + hall});
        origin = -preroll;
        seconds = preroll + crop + kLookPast;
        // Copy -1 supplies the tails that ring into the loop's start, copy 1 the notes just after
        // its end.
        for (int copy = -1; copy <= 1; ++copy) {
            for (auto p : pass) {
                p.note.start += copy * crop;
                const Patch& patch = patchOf(score, p.patch);
                const double end = p.note.start + Voice::length(patch, p.note.gate) +
                                   BusChain::tail(patch.post, score.tempo) + hall;
                if (p.note.start < crop + kLookPast && end > -preroll) {
                    placed.push_back(p);
                }
            }
        }
    } else {
        seconds = score.length ? *score.length : oneShotEnd + hall + score.tail;
        placed = pass;
    }
    // Runs after the copies are placed, so a loop's first note can glide from the last note of the
    // pass before.
    assignGlides(placed);

    const auto frames = static_cast<std::size_t>(std::lround(seconds * kSr));
    Buffer mix(frames);
    Buffer send(frames);
    // Holds pointers into `placed`, which must not grow or be reordered from here on.
    std::map<std::pair<std::string, std::string>, std::vector<const Placed*>> buses;
    for (const auto& p : placed) {
        buses[{p.track, p.patch}].push_back(&p);
    }
    for (const auto& [key, notes] : buses) {
        const Patch& patch = patchOf(score, key.second);
        Buffer bus(frames);
        for (const Placed* p : notes) {
            Voice::render(patch, p->note, origin, bus);
        }
        BusChain::apply(patch.post, score.tempo, bus);
        double volume = 1.0;
        double pan = 0.0;
        double reverb = 0.0;
        if (!key.first.empty()) {
            const Track& track = score.tracks.at(key.first);
            volume = track.volume;
            pan = track.pan;
            reverb = track.reverb;
        }
        // Panning only lowers the opposite side: at pan 0.5 the left is halved and the right keeps
        // its level.
        const auto gl = static_cast<float>(volume * (pan > 0.0 ? 1.0 - pan : 1.0));
        const auto gr = static_cast<float>(volume * (pan < 0.0 ? 1.0 + pan : 1.0));
        const auto gs = static_cast<float>(reverb);
        for (std::size_t i = 0; i < frames; ++i) {
            const float l = bus.left[i] * gl;
            const float r = bus.right[i] * gr;
            mix.left[i] += l;
            mix.right[i] += r;
            // Taken after volume and pan, so turning a track down lowers its reverb as well.
            send.left[i] += l * gs;
            send.right[i] += r * gs;
        }
    }
    if (anySend) {
        Reverb reverb(score.hall.size, score.hall.damping, score.hall.predelay);
        reverb.process(send, 1.0, mix);
    }

    // DC blocker, then mono if asked.
    double xl = 0.0, yl = 0.0, xr = 0.0, yr = 0.0;
    // The filter's memory fades over about 2000 frames, or 45 ms at 44.1 kHz.
    constexpr double kPole = 0.9995;
    for (std::size_t i = 0; i < frames; ++i) {
        yl = static_cast<double>(mix.left[i]) - xl + kPole * yl;
        xl = static_cast<double>(mix.left[i]);
        yr = static_cast<double>(mix.right[i]) - xr + kPole * yr;
        xr = static_cast<double>(mix.right[i]);
        mix.left[i] = static_cast<float>(yl);
        mix.right[i] = static_cast<float>(yr);
        if (score.channels == 1) {
            // Both channels get the mean, as the loudness measures read only the left one for
            // mono.
            const float m = 0.5F * (mix.left[i] + mix.right[i]);
            mix.left[i] = m;
            mix.right[i] = m;
        }
    }

    const double ceiling = std::pow(10.0, score.peak / 20.0);
    if (score.loop) {
        // Frame 0 lies at `origin`, so the loop itself starts after the pre-roll.
        const auto begin = static_cast<std::size_t>(std::lround(-origin * kSr));
        const auto length = static_cast<std::size_t>(std::lround(crop * kSr));
        const double level = Mastering::loudness(mix, score.channels, begin, begin + length);
        Mastering::applyGain(mix, std::pow(10.0, (score.loudness - level) / 20.0));
        // Limiting before the crop lets the gain at the loop's start carry over from the pre-roll,
        // and the gain at its end take in the peaks beyond.
        Mastering::limit(mix, ceiling);
        Buffer out(length);
        std::copy_n(mix.left.begin() + static_cast<long>(begin), length, out.left.begin());
        std::copy_n(mix.right.begin() + static_cast<long>(begin), length, out.right.begin());
        return out;
    }
    // A one-shot: set its loudest moment to the target; limiting takes a little off, so a second round
    // makes up for it.
    const bool silent = Mastering::peak(mix) < -150.0;
    // Silence is left alone, as raising it to the target would need an enormous gain. The first
    // round applies its change even when that turns the sound down; later ones stop once less than
    // 0.1 dB is missing.
    for (int round = 0; round < 3 && !silent; ++round) {
        const double level = Mastering::loudestWindow(mix, score.channels, 0.4);
        const double change = score.loudness - level;
        if (round > 0 && change < 0.1) {
            break;
        }
        Mastering::applyGain(mix, std::pow(10.0, change / 20.0));
        Mastering::limit(mix, ceiling, 0.03);
    }
    // A length set by the score is kept to the frame.
    if (!score.length && !silent) {
        Mastering::trimTail(mix, 0.01);
    }
    return mix;
}

} // namespace synth
