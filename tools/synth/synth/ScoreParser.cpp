/*
 * Reads the text of a score line by line into a Score and stops at the first mistake with a
 * ParseError that names file and line. Each line is cut into words, and the open block decides
 * which handler gets them; the handlers fill a working patch, pattern or section that moves into
 * the score at 'end'. Included files go through a parser of their own that writes patches into the
 * same score. Names may be used before they are defined, so they are checked in a second step,
 * resolve(), which must follow the reading and also fills in how many bars each pattern use lasts.
 */
#include "synth/ScoreParser.hpp"

#include "synth/ParseError.hpp"
#include "synth/Pitch.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace synth {

namespace {

// Velocities of notes and grid steps: unmarked or 'x' gives 0.8, '!' or 'X' gives 1.0, '_' or 'o'
// gives 0.55.
constexpr double kNormal = 0.8;
constexpr double kAccent = 1.0;
constexpr double kSoft = 0.55;

// A failure is blamed on the line that asked for the file when `from` is given, otherwise on the
// path itself. Binary mode leaves line ends as they are; a carriage return left at the end of a
// line is whitespace to split().
std::string readFile(const std::string& path, const std::string& from, int fromLine)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ParseError(from.empty() ? path : from, fromLine, "cannot open '" + path + "'");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Cuts at runs of whitespace, so no word is ever empty and callers may look at the first character
// of a word without a check.
std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

// Turns vowels into formant frequencies (an adult voice; `shift` scales them).
struct Vowel {
    char name;
    double f1, f2, f3;
};
// The 'formant' setting looks a vowel up here by its one letter and copies the three frequencies,
// in Hz, into three curves.
constexpr Vowel kVowels[] = {
    {'a', 800, 1150, 2800}, {'e', 500, 1750, 2600}, {'i', 300, 2250, 3000},
    {'o', 450, 800, 2830},  {'u', 325, 700, 2530},
};

// State for reading one text. An include gets its own Parser with its own line count and open
// block, while the Score behind the reference is shared. Only the outermost parser runs resolve().
class Parser final {
public:
    Parser(Score& score, std::string file) : score_(score), file_(std::move(file)) {}

    // `library` marks an included file, which may hold nothing but patch blocks. Blank lines and
    // comment lines are counted before they are skipped, so line numbers in messages match the
    // text.
    void run(const std::string& text, bool library)
    {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            ++line_;
            // '#' starts a comment unless it follows a note letter (a sharp, such as F#4).
            std::string clean;
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '#' && (i == 0 || raw[i - 1] < 'A' || raw[i - 1] > 'G')) {
                    break;
                }
                clean += raw[i];
            }
            auto words = split(clean);
            if (words.empty()) {
                continue;
            }
            line(words, library);
        }
        // Reported at the line that opened the block, since the end of the text says nothing about
        // where the mistake is.
        if (block_ != Block::None) {
            fail(blockLine_, "'" + blockName_ + "' is not closed with 'end'");
        }
    }

private:
    enum class Block { None, Patch, Pattern, Grid, Section };

    // Both forms throw, so code after a call may rely on the test before it having passed. The
    // second is for mistakes found later than the line that caused them.
    [[noreturn]] void fail(const std::string& what) const { throw ParseError(file_, line_, what); }
    [[noreturn]] void fail(int at, const std::string& what) const { throw ParseError(file_, at, what); }

    // ---- numbers -------------------------------------------------------------------------------

    double number(const std::string& word, const std::string& what) const
    {
        double v = 0.0;
        const char* begin = word.data();
        const char* end = begin + word.size();
        // std::from_chars takes a leading minus but no plus, and a transposition such as '+12'
        // arrives here with its sign.
        if (begin != end && *begin == '+') {
            ++begin;
        }
        const auto [ptr, ec] = std::from_chars(begin, end, v);
        // The whole word must be used up, so '12x' fails. from_chars also reads 'inf' and 'nan',
        // which the finite test keeps out; range checks further on count on that, because
        // comparisons with NaN are false.
        if (ec != std::errc() || ptr != end || !std::isfinite(v)) {
            fail(what + ": '" + word + "' is not a number");
        }
        return v;
    }

    // A level: a plain factor ("0.5") or decibels ("-6dB").
    double gain(const std::string& word, const std::string& what) const
    {
        // Decibels become a factor: '-6dB' gives 10^(-6/20), about 0.501, and '0dB' gives 1. A
        // negative number is fine here because the power is still positive; only a plain factor
        // has to be 0 or more.
        if (word.size() > 2 && (word.ends_with("dB") || word.ends_with("db"))) {
            return std::pow(10.0, number(word.substr(0, word.size() - 2), what) / 20.0);
        }
        const double v = number(word, what);
        if (v < 0.0) {
            fail(what + ": a level cannot be negative (write decibels as '-6dB')");
        }
        return v;
    }

    // Unlike gain(), this keeps the value in decibels and the unit is optional: '-16' and '-16dB'
    // both give -16. It serves settings that are stored in dB, loudness and peak.
    double decibels(const std::string& word, const std::string& what) const
    {
        std::string w = word;
        if (w.size() > 2 && (w.ends_with("dB") || w.ends_with("db"))) {
            w = w.substr(0, w.size() - 2);
        }
        return number(w, what);
    }

    // Seconds: "0.25", "0.25s" or "250ms".
    double seconds(const std::string& word, const std::string& what) const
    {
        double v = 0.0;
        // 'ms' has to be tried before 's', because '250ms' ends with both; taken as seconds it
        // would leave '250m', which is not a number.
        if (word.ends_with("ms")) {
            v = number(word.substr(0, word.size() - 2), what) / 1000.0;
        } else if (word.ends_with("s")) {
            v = number(word.substr(0, word.size() - 1), what);
        } else {
            v = number(word, what);
        }
        if (v < 0.0) {
            fail(what + ": a time cannot be negative");
        }
        return v;
    }

    // Both limits are allowed values. The message quotes the word as it was written, not the
    // parsed number.
    double ranged(const std::string& word, const std::string& what, double lo, double hi) const
    {
        const double v = number(word, what);
        if (v < lo || v > hi) {
            std::ostringstream m;
            m << what << ": " << word << " is outside " << lo << " to " << hi;
            fail(m.str());
        }
        return v;
    }

    // '4.0' passes and '4.5' does not. The range is tested before the conversion, and since the
    // limits are ints themselves the cast cannot overflow.
    int integer(const std::string& word, const std::string& what, int lo, int hi) const
    {
        const double v = ranged(word, what, lo, hi);
        if (v != std::floor(v)) {
            fail(what + ": '" + word + "' is not a whole number");
        }
        return static_cast<int>(v);
    }

    // `count` includes the keyword, so a setting with one argument asks for 2. Call it before
    // reading w[1] and beyond; it is what keeps those accesses inside the vector.
    void need(const std::vector<std::string>& w, std::size_t count, const std::string& usage) const
    {
        if (w.size() < count) {
            fail("'" + w[0] + "' needs " + usage);
        }
    }

    // Counts the keyword too. After curve() the callers pass `at`, the index of the first unread
    // word, so anything left over is reported by name.
    void atMost(const std::vector<std::string>& w, std::size_t count) const
    {
        if (w.size() > count) {
            fail("'" + w[0] + "' has a word too many: '" + w[count] + "'");
        }
    }

    // Breakpoints "time:value ..." from word `from` on, or a single constant.
    Curve curve(const std::vector<std::string>& w, std::size_t& at, const std::string& what) const
    {
        // `at` is both input and output: it starts at the first word to read and ends behind the
        // last one used, so the caller can go on from there with further options.
        if (at >= w.size()) {
            fail("'" + w[0] + "' needs a value or time:value points");
        }
        if (w[at].find(':') == std::string::npos) {
            return Curve(number(w[at++], what));
        }
        std::vector<Curve::Point> points;
        // Stops at the first word without a colon. In 'lowpass 0:200 0.5:4000 q 2' it takes two
        // points and leaves `at` at 3, on the 'q'.
        while (at < w.size() && w[at].find(':') != std::string::npos) {
            const auto colon = w[at].find(':');
            const double t = seconds(w[at].substr(0, colon), what);
            const double v = number(w[at].substr(colon + 1), what);
            // Equal times are accepted, so two points may share one moment; only a step backwards
            // is refused.
            if (!points.empty() && t < points.back().time) {
                fail(what + ": point '" + w[at] + "' goes back in time");
            }
            points.push_back({t, v});
            ++at;
        }
        return Curve(std::move(points));
    }

    // ---- top level -----------------------------------------------------------------------------

    void line(const std::vector<std::string>& w, bool library)
    {
        // 'end' is tested before the block handlers see the line, so no row of a grid or section
        // can start with a patch or track of that name.
        const std::string& key = w[0];
        if (key == "end") {
            if (block_ == Block::None) {
                fail("'end' without a block to close");
            }
            atMost(w, 1);
            closeBlock();
            return;
        }
        // Inside a block the line belongs to that block whatever its first word is, so blocks do
        // not nest: 'patch' within a pattern is read as notes and fails there.
        switch (block_) {
        case Block::Patch:
            patchLine(w);
            return;
        case Block::Pattern:
            patternLine(w);
            return;
        case Block::Grid:
            gridLine(w);
            return;
        case Block::Section:
            sectionLine(w);
            return;
        case Block::None:
            break;
        }
        // Comes before the library test because patches are allowed in both kinds of file. Other
        // top-level words, 'include' among them, are for the main score only.
        if (key == "patch") {
            need(w, 2, "a name");
            atMost(w, 2);
            if (score_.patches.contains(w[1])) {
                fail("patch '" + w[1] + "' is defined twice");
            }
            open(Block::Patch, w[1]);
            // A fresh patch, so no layer or bus effect of the previous one carries over. It is
            // built up here and enters the score only at its 'end'.
            patch_ = Patch{w[1], file_, line_, {}, {}};
            inPost_ = false;
            return;
        }
        if (library) {
            fail("a patch library holds only 'patch' blocks, not '" + key + "'");
        }
        topLine(w);
    }

    // Keeps the name and the opening line for messages about the block as a whole, such as a
    // missing 'end' or an empty pattern.
    void open(Block block, const std::string& name)
    {
        block_ = block;
        blockName_ = name;
        blockLine_ = line_;
    }

    // Checks the finished block and copies it into the score. Duplicate names were already refused
    // when the block was opened, so the assignments do not replace an earlier definition.
    void closeBlock()
    {
        switch (block_) {
        case Block::Patch:
            if (patch_.layers.empty()) {
                fail(blockLine_, "patch '" + patch_.name + "' has no layer");
            }
            score_.patches[patch_.name] = patch_;
            break;
        case Block::Pattern:
        case Block::Grid:
            closePattern();
            break;
        case Block::Section:
            score_.sections[section_.name] = section_;
            break;
        case Block::None:
            break;
        }
        // Has to come last: closePattern() still reads block_ to tell a pattern from a grid.
        block_ = Block::None;
    }

    // A plain setting such as 'tempo' may be repeated and the last one holds. Tracks, patterns and
    // sections must have unique names, and 'song' and 'at' lines add to what is there.
    void topLine(const std::vector<std::string>& w)
    {
        const std::string& key = w[0];
        if (key == "tempo") {
            need(w, 2, "beats a minute");
            atMost(w, 2);
            score_.tempo = ranged(w[1], "tempo", 20, 400);
        } else if (key == "meter") {
            need(w, 2, "a time signature such as 4/4");
            atMost(w, 2);
            // Bar lines are checked and grid steps are spaced with the meter in force when they
            // are read, so a later change would leave earlier patterns with the wrong bar length.
            // patternsSeen_ is set when a pattern opens, before it is in the score.
            if (!score_.patterns.empty() || patternsSeen_) {
                fail("'meter' must come before the first pattern");
            }
            const auto slash = w[1].find('/');
            if (slash == std::string::npos) {
                fail("meter: '" + w[1] + "' is not a time signature such as 3/4");
            }
            // '6/8' stores 6 and 8, which makes a bar 6 * 4 / 8 = 3 quarter notes long.
            score_.meterTop = integer(w[1].substr(0, slash), "meter", 1, 32);
            score_.meterBottom = integer(w[1].substr(slash + 1), "meter", 1, 32);
            if (score_.meterBottom != 2 && score_.meterBottom != 4 && score_.meterBottom != 8 &&
                score_.meterBottom != 16) {
                fail("meter: the lower number must be 2, 4, 8 or 16");
            }
        } else if (key == "swing") {
            need(w, 2, "the off-beat position, 0.5 (straight) to 0.75");
            atMost(w, 2);
            score_.swing = ranged(w[1], "swing", 0.5, 0.75);
        } else if (key == "key") {
            need(w, 3, "a tonic and a mode, such as 'D minor'");
            atMost(w, 3);
            // Pitch::parse wants a full note name, so an octave is added to check the tonic: 'Bb'
            // is tried as 'Bb4'. Only the text is stored.
            if (!Pitch::parse(w[1] + "4") || (w[2] != "major" && w[2] != "minor")) {
                fail("key: '" + w[1] + " " + w[2] + "' is not a key such as 'D minor' or 'Bb major'");
            }
            score_.key = w[1] + " " + w[2];
        } else if (key == "loop") {
            need(w, 2, "yes or no");
            atMost(w, 2);
            if (w[1] != "yes" && w[1] != "no") {
                fail("loop: write 'yes' or 'no'");
            }
            score_.loop = w[1] == "yes";
        } else if (key == "channels") {
            need(w, 2, "1 or 2");
            atMost(w, 2);
            score_.channels = integer(w[1], "channels", 1, 2);
        } else if (key == "seed") {
            need(w, 2, "a whole number");
            atMost(w, 2);
            score_.seed = static_cast<std::uint64_t>(integer(w[1], "seed", 0, 1000000000));
        } else if (key == "loudness") {
            need(w, 2, "a target in dB, such as -16");
            atMost(w, 2);
            score_.loudness = decibels(w[1], "loudness");
        } else if (key == "peak") {
            need(w, 2, "a ceiling in dBFS, such as -3");
            atMost(w, 2);
            score_.peak = decibels(w[1], "peak");
            if (score_.peak > 0.0) {
                fail("peak: the ceiling must be at or below 0 dBFS");
            }
        } else if (key == "tail") {
            need(w, 2, "seconds");
            atMost(w, 2);
            score_.tail = seconds(w[1], "tail");
        } else if (key == "length") {
            need(w, 2, "seconds");
            atMost(w, 2);
            score_.length = seconds(w[1], "length");
        } else if (key == "humanize") {
            need(w, 3, "a timing spread in seconds and a velocity spread");
            atMost(w, 3);
            score_.humanTime = seconds(w[1], "humanize");
            score_.humanVelocity = ranged(w[2], "humanize", 0, 0.5);
        } else if (key == "hall") {
            need(w, 3, "a size and a damping, 0 to 1");
            atMost(w, 4);
            score_.hall.size = ranged(w[1], "hall size", 0, 1);
            score_.hall.damping = ranged(w[2], "hall damping", 0, 1);
            // Without a third value the predelay stays as it was, 0.02 s unless an earlier 'hall'
            // line changed it.
            if (w.size() > 3) {
                score_.hall.predelay = seconds(w[3], "hall predelay");
            }
        } else if (key == "include") {
            need(w, 2, "a file name");
            atMost(w, 2);
            include(w[1]);
        } else if (key == "track") {
            trackLine(w);
        } else if (key == "pattern" || key == "grid") {
            need(w, 2, "a name");
            atMost(w, key == "grid" ? 3 : 2);
            if (score_.patterns.contains(w[1])) {
                fail("pattern '" + w[1] + "' is defined twice");
            }
            patternsSeen_ = true;
            // Start of the state shared by the lines of a pattern or grid. The bar count stays 0
            // until closePattern() works it out, and a duration of 1 makes a first note without a
            // length a quarter note.
            pattern_ = Pattern{w[1], 0, {}, line_};
            cursor_ = 0.0;
            barStart_ = 0.0;
            duration_ = 1.0;
            rows_.clear();
            // The default grid step is a sixteenth: 4 beats a bar give 16 steps, and the 3 beats
            // of 6/8 give 12. The smallest allowed bar, 1/16, still gives 1, so gridLine() never
            // divides by zero.
            steps_ = static_cast<int>(std::lround(score_.beatsPerBar() * 4));
            if (key == "grid" && w.size() > 2) {
                steps_ = integer(w[2], "grid steps a bar", 1, 96);
            }
            open(key == "grid" ? Block::Grid : Block::Pattern, w[1]);
        } else if (key == "section") {
            need(w, 3, "a name and a length in bars");
            atMost(w, 3);
            if (score_.sections.contains(w[1])) {
                fail("section '" + w[1] + "' is defined twice");
            }
            section_ = Section{w[1], integer(w[2], "section bars", 1, 1000), {}, line_};
            open(Block::Section, w[1]);
        } else if (key == "song") {
            need(w, 2, "section names");
            // Several 'song' lines join into one running order; songLine keeps the first of them.
            if (score_.songLine == 0) {
                score_.songLine = line_;
            }
            for (std::size_t i = 1; i < w.size(); ++i) {
                // 'verse*2' puts the section into the song twice but notes the name once, which is
                // enough for the check in resolve().
                auto [name, times] = repeated(w[i]);
                for (int k = 0; k < times; ++k) {
                    score_.song.push_back(name);
                }
                songRefs_.push_back({name, line_});
            }
        } else if (key == "at") {
            atLine(w);
        } else {
            fail("unknown word '" + key + "'");
        }
    }

    void include(const std::string& name)
    {
        // The name is taken relative to the folder of the file being read, not the working
        // directory. Normalizing works on the text of the path alone, so 'lib/../a' becomes 'a'
        // without looking at the disk.
        const auto base = std::filesystem::path(file_).parent_path();
        const auto path = (base / name).lexically_normal().string();
        if (including_.contains(path)) {
            fail("'" + name + "' includes itself");
        }
        const std::string text = readFile(path, file_, line_);
        // The inner parser writes straight into this score, so its patches count as defined from
        // here on. A library with patches that is included twice therefore fails on its first
        // patch as a duplicate.
        Parser inner(score_, path);
        inner.including_ = including_;
        inner.including_.insert(file_);
        inner.including_.insert(path);
        inner.run(text, true);
    }

    // "name*3" -> (name, 3)
    std::pair<std::string, int> repeated(const std::string& word) const
    {
        const auto star = word.find('*');
        if (star == std::string::npos) {
            return {word, 1};
        }
        // The count must be there once the star is: 'verse*' leaves an empty word, which number()
        // refuses. At least 1 is required, so a name cannot vanish from the song through a count
        // of 0.
        return {word.substr(0, star), integer(word.substr(star + 1), "repeat count", 1, 999)};
    }

    // Settings follow the name in any order, as pairs of key and value; those left out keep the
    // defaults of Track. The patch name is only stored here, so a track may stand above the patch
    // it plays.
    void trackLine(const std::vector<std::string>& w)
    {
        need(w, 2, "a name");
        if (score_.tracks.contains(w[1])) {
            fail("track '" + w[1] + "' is defined twice");
        }
        Track t;
        t.name = w[1];
        t.line = line_;
        // An odd number of words left means a key without its value. The loop below could
        // otherwise drop the last word silently.
        if ((w.size() - 2) % 2 != 0) {
            fail("track settings come in pairs such as 'volume -6dB'");
        }
        for (std::size_t i = 2; i + 1 < w.size(); i += 2) {
            const std::string& k = w[i];
            const std::string& v = w[i + 1];
            if (k == "patch") {
                t.patch = v;
            } else if (k == "volume") {
                t.volume = gain(v, "track volume");
            } else if (k == "pan") {
                t.pan = ranged(v, "track pan", -1, 1);
            } else if (k == "reverb") {
                t.reverb = gain(v, "track reverb");
            } else if (k == "gate") {
                t.gate = ranged(v, "track gate", 0.05, 1.0);
            } else {
                fail("unknown track setting '" + k + "'");
            }
        }
        score_.tracks[t.name] = t;
    }

    // One timed note: time, target, pitch, length and an optional velocity. The target may name a
    // track or a patch, and resolve() finds out whether it exists.
    void atLine(const std::vector<std::string>& w)
    {
        need(w, 5, "a time, a track or patch, a note and a length: 'at 0.1 bell C5 0.3'");
        atMost(w, 6);
        TimedNote n;
        n.line = line_;
        // A 'b' at the end means beats: '1.5b' stores 1.5 with inBeats set. The number is not
        // turned into seconds here, so the tempo may still change further down.
        if (w[1].ends_with("b")) {
            n.inBeats = true;
            n.time = number(w[1].substr(0, w[1].size() - 1), "at");
        } else {
            n.time = seconds(w[1], "at");
        }
        n.target = w[2];
        const auto midi = Pitch::parse(w[3]);
        if (!midi) {
            fail("'" + w[3] + "' is not a note name such as C4 or F#5");
        }
        n.midi = *midi;
        n.gate = seconds(w[4], "note length");
        if (w.size() > 5) {
            n.velocity = ranged(w[5], "velocity", 0, 1);
        }
        score_.timed.push_back(n);
    }

    // ---- patches -------------------------------------------------------------------------------

    Layer& layer()
    {
        // Sound settings always go to the latest layer, and there is none until the first 'layer'
        // line. Taking back() of an empty vector would be undefined.
        if (patch_.layers.empty()) {
            fail("'layer' must come before the sound settings of a patch");
        }
        return patch_.layers.back();
    }

    // Any word it does not know comes out as Notch, so callers must ask isFilter() first. A new
    // filter name has to be added to both functions.
    Filter::Type filterType(const std::string& word) const
    {
        if (word == "lowpass") {
            return Filter::Type::Lowpass;
        }
        if (word == "highpass") {
            return Filter::Type::Highpass;
        }
        if (word == "bandpass") {
            return Filter::Type::Bandpass;
        }
        return Filter::Type::Notch;
    }

    static bool isFilter(const std::string& word)
    {
        return word == "lowpass" || word == "highpass" || word == "bandpass" || word == "notch";
    }

    // Settings before 'post' shape the latest layer, those after it go to postLine(). 'drive' and
    // the filter names exist on both sides, so the position of the line decides what they act on.
    void patchLine(const std::vector<std::string>& w)
    {
        const std::string& key = w[0];
        if (key == "layer") {
            // There is no way back from the bus effects to the layers within a patch; inPost_ is
            // cleared when the next patch opens.
            if (inPost_) {
                fail("'layer' after 'post': the bus effects come last");
            }
            atMost(w, 2);
            patch_.layers.emplace_back();
            patch_.layers.back().label = w.size() > 1 ? w[1] : "";
            return;
        }
        if (key == "post") {
            atMost(w, 1);
            if (patch_.layers.empty()) {
                fail("'post' before any 'layer'");
            }
            inPost_ = true;
            return;
        }
        if (inPost_) {
            postLine(w);
            return;
        }
        Layer& l = layer();
        std::size_t at = 1;
        if (key == "wave") {
            need(w, 2, "a wave: sine, triangle, saw, square, pulse, noise, pluck, additive or fm");
            static const std::map<std::string, Wave> waves = {
                {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                {"square", Wave::Square}, {"pulse", Wave::Pulse},       {"noise", Wave::Noise},
                {"pluck", Wave::Pluck},   {"additive", Wave::Additive}, {"fm", Wave::Fm}};
            const auto found = waves.find(w[1]);
            if (found == waves.end()) {
                fail("unknown wave '" + w[1] + "'");
            }
            l.wave = found->second;
            // Only noise takes a further word. 'wave noise' alone leaves the colour of the layer
            // as it was.
            if (l.wave == Wave::Noise && w.size() > 2) {
                atMost(w, 3);
                if (w[2] == "white") {
                    l.color = NoiseColor::White;
                } else if (w[2] == "pink") {
                    l.color = NoiseColor::Pink;
                } else if (w[2] == "brown") {
                    l.color = NoiseColor::Brown;
                } else {
                    fail("unknown noise colour '" + w[2] + "' (white, pink or brown)");
                }
            } else {
                atMost(w, 2);
            }
        } else if (key == "level") {
            need(w, 2, "a level");
            atMost(w, 2);
            l.level = gain(w[1], "level");
        } else if (key == "octave") {
            need(w, 2, "a number of octaves");
            atMost(w, 2);
            // 'octave' and 'transpose' add to the same field: 'octave -1' with 'transpose 7'
            // shifts the layer by -12 + 7 = -5 semitones, in either order. 'detune' below replaces
            // its value instead.
            l.semitones += 12.0 * number(w[1], "octave");
        } else if (key == "transpose") {
            need(w, 2, "semitones");
            atMost(w, 2);
            l.semitones += number(w[1], "transpose");
        } else if (key == "detune") {
            need(w, 2, "cents");
            atMost(w, 2);
            l.cents = number(w[1], "detune");
        } else if (key == "fixed") {
            need(w, 2, "a frequency in Hz");
            atMost(w, 2);
            l.fixedHz = ranged(w[1], "fixed", 1, 20000);
        } else if (key == "unison") {
            need(w, 3, "a count and a spread in cents");
            atMost(w, 4);
            l.unison = integer(w[1], "unison", 1, 16);
            l.spread = number(w[2], "unison spread");
            if (w.size() > 3) {
                l.width = ranged(w[3], "unison width", 0, 1);
            }
        } else if (key == "duty") {
            // `at` is still 1 here, the first word behind the key. curve() moves it, and atMost()
            // then refuses whatever it did not read.
            l.pulseWidth = curve(w, at, "duty");
            atMost(w, at);
        } else if (key == "pitch") {
            l.pitch = curve(w, at, "pitch");
            atMost(w, at);
        } else if (key == "glide") {
            need(w, 2, "seconds");
            atMost(w, 2);
            l.glide = seconds(w[1], "glide");
        } else if (key == "vibrato") {
            need(w, 3, "a rate in Hz and a depth in cents");
            atMost(w, 4);
            l.vibratoRate = ranged(w[1], "vibrato rate", 0, 50);
            l.vibratoCents = number(w[2], "vibrato depth");
            if (w.size() > 3) {
                l.vibratoDelay = seconds(w[3], "vibrato delay");
            }
        } else if (key == "jitter") {
            need(w, 3, "a depth in cents and a rate in Hz");
            atMost(w, 3);
            l.jitterCents = number(w[1], "jitter depth");
            l.jitterRate = ranged(w[2], "jitter rate", 0.1, 500);
        } else if (key == "adsr") {
            need(w, 5, "attack, decay, sustain level and release");
            atMost(w, 5);
            // 'adsr' and 'amp' are two ways to shape the level, and the flag records which one
            // came last in the layer.
            l.useEnvelope = true;
            l.envelope = Envelope(seconds(w[1], "attack"), seconds(w[2], "decay"),
                                  ranged(w[3], "sustain", 0, 1), seconds(w[4], "release"));
        } else if (key == "amp") {
            // Looks at the first point only. In 'amp 0:1 0.5' curve() stops at the word without a
            // colon and atMost() then refuses it, so at least two real points are needed.
            if (w.size() < 3 || w[1].find(':') == std::string::npos) {
                fail("'amp' needs at least two time:level points, such as 'amp 0:0 0.01:1 0.5:0'");
            }
            l.useEnvelope = false;
            l.ampPoints = curve(w, at, "amp");
            atMost(w, at);
        } else if (key == "tremolo") {
            need(w, 3, "a rate in Hz and a depth 0 to 1");
            atMost(w, 3);
            l.tremoloRate = ranged(w[1], "tremolo rate", 0, 100);
            l.tremoloDepth = ranged(w[2], "tremolo depth", 0, 1);
        } else if (key == "velocity") {
            need(w, 2, "a sensitivity 0 to 1");
            atMost(w, 2);
            l.velocity = ranged(w[1], "velocity", 0, 1);
        } else if (isFilter(key)) {
            FilterStage f;
            f.type = filterType(key);
            f.cutoff = curve(w, at, key);
            // curve() checks the order of times but puts no limit on values, so each cutoff point
            // is tested here.
            for (const auto& p : f.cutoff.points()) {
                if (p.value < 10.0 || p.value > 22000.0) {
                    fail(key + ": a cutoff must lie between 10 and 22000 Hz");
                }
            }
            // 'q' and 'track' are optional and may come in either order. The test for a following
            // word sends a 'q' at the end of the line to the error instead of reading past the
            // vector.
            while (at < w.size()) {
                if (w[at] == "q" && at + 1 < w.size()) {
                    f.q = ranged(w[at + 1], "q", 0.1, 40);
                } else if (w[at] == "track" && at + 1 < w.size()) {
                    f.track = ranged(w[at + 1], "track", -2, 2);
                } else {
                    fail(key + ": expected 'q <resonance>' or 'track <amount>', found '" + w[at] + "'");
                }
                at += 2;
            }
            // Each filter line adds a stage, in the order written, so two 'lowpass' lines give two
            // stages and the second does not replace the first.
            l.filters.push_back(f);
        } else if (key == "formant") {
            need(w, 2, "a vowel (a e i o u) or time:vowel points");
            Formant f;
            // One list for each of the three formants, filled in step so that they share their
            // times. 'formant 0:a 0.3:i' makes p1 go from 800 to 300 Hz, p2 from 1150 to 2250 and
            // p3 from 2800 to 3000.
            std::vector<Curve::Point> p1, p2, p3;
            while (at < w.size() && w[at] != "shift") {
                std::string word = w[at];
                double t = 0.0;
                const auto colon = word.find(':');
                // A vowel without a time counts as time 0. It can therefore stand alone or first,
                // but after a later point it goes back in time and is refused.
                if (colon != std::string::npos) {
                    t = seconds(word.substr(0, colon), "formant");
                    word = word.substr(colon + 1);
                }
                const Vowel* v = nullptr;
                for (const auto& candidate : kVowels) {
                    if (word.size() == 1 && word[0] == candidate.name) {
                        v = &candidate;
                    }
                }
                if (v == nullptr) {
                    fail("formant: '" + word + "' is not a vowel (a e i o u)");
                }
                if (!p1.empty() && t < p1.back().time) {
                    fail("formant: point '" + w[at] + "' goes back in time");
                }
                p1.push_back({t, v->f1});
                p2.push_back({t, v->f2});
                p3.push_back({t, v->f3});
                ++at;
            }
            if (p1.empty()) {
                fail("formant needs a vowel");
            }
            if (at < w.size()) {
                // `at` is the index of 'shift' here, so the line must have at + 2 words for the
                // factor to exist.
                need(w, at + 2, "'shift' and a factor");
                f.shift = ranged(w[at + 1], "formant shift", 0.2, 4);
                at += 2;
                atMost(w, at);
            }
            f.f1 = Curve(p1);
            f.f2 = Curve(p2);
            f.f3 = Curve(p3);
            l.formant = f;
        } else if (key == "drive") {
            need(w, 2, "an amount");
            atMost(w, 2);
            l.drive = ranged(w[1], "drive", 0, 100);
        } else if (key == "pan") {
            need(w, 2, "-1 to 1");
            atMost(w, 2);
            l.pan = ranged(w[1], "pan", -1, 1);
        } else if (key == "start") {
            need(w, 2, "seconds");
            atMost(w, 2);
            l.start = seconds(w[1], "start");
        } else if (key == "bright") {
            need(w, 2, "0 to 1");
            atMost(w, 2);
            l.bright = ranged(w[1], "bright", 0, 1);
        } else if (key == "ring") {
            need(w, 2, "seconds");
            atMost(w, 2);
            l.ring = seconds(w[1], "ring");
        } else if (key == "harmonics") {
            need(w, 2, "the levels of harmonics 1, 2, 3, ...");
            // 'harmonics' and 'partials' fill the same list, so the later of the two lines
            // replaces the earlier one completely.
            l.partials.clear();
            for (std::size_t i = 1; i < w.size(); ++i) {
                // The index of the word is the frequency ratio, since w[0] is the keyword:
                // 'harmonics 1 0.5 0.25' gives the ratios 1, 2 and 3 with those levels. A harmonic
                // is skipped by writing 0.
                l.partials.push_back({static_cast<double>(i), gain(w[i], "harmonics")});
            }
        } else if (key == "partials") {
            need(w, 2, "ratio:level pairs");
            l.partials.clear();
            for (std::size_t i = 1; i < w.size(); ++i) {
                const auto colon = w[i].find(':');
                if (colon == std::string::npos) {
                    fail("partials: '" + w[i] + "' is not ratio:level");
                }
                l.partials.push_back({number(w[i].substr(0, colon), "partial ratio"),
                                      gain(w[i].substr(colon + 1), "partial level")});
            }
        } else if (key == "fm") {
            need(w, 3, "a ratio and an index (or time:index points)");
            // The ratio takes the first word, so the index curve starts at word 2. This line does
            // not choose the wave; that takes a 'wave fm' line as well.
            l.fmRatio = ranged(w[1], "fm ratio", 0.01, 32);
            at = 2;
            l.fmIndex = curve(w, at, "fm index");
            atMost(w, at);
        } else {
            fail("unknown patch setting '" + key + "'");
        }
    }

    // Adds one effect to the bus, in the order written. The fields a, b and c change meaning with
    // the kind: 'echo 0.75b 0.3 -6dB' stores 0.75 beats, a feedback of 0.3 and a mix of about
    // 0.501.
    void postLine(const std::vector<std::string>& w)
    {
        const std::string& key = w[0];
        BusEffect e;
        if (key == "gain") {
            need(w, 2, "a level");
            atMost(w, 2);
            e.kind = BusEffect::Kind::Gain;
            e.a = gain(w[1], "gain");
        } else if (key == "drive") {
            need(w, 2, "an amount");
            atMost(w, 2);
            e.kind = BusEffect::Kind::Drive;
            e.a = ranged(w[1], "drive", 0.01, 100);
        } else if (isFilter(key)) {
            need(w, 2, "a cutoff in Hz");
            atMost(w, 4);
            e.kind = BusEffect::Kind::Filter;
            e.filterType = filterType(key);
            // One fixed cutoff, where a layer's filter can follow a curve. The resonance goes into
            // b and is 0.707 unless the line gives a 'q'.
            e.a = ranged(w[1], key, 10, 22000);
            e.b = 0.707;
            if (w.size() > 2) {
                if (w[2] != "q" || w.size() < 4) {
                    fail(key + ": expected 'q <resonance>'");
                }
                e.b = ranged(w[3], "q", 0.1, 40);
            }
        } else if (key == "echo") {
            need(w, 4, "a time (seconds, or beats as '0.75b'), a feedback and a mix");
            atMost(w, 4);
            e.kind = BusEffect::Kind::Echo;
            // A time in beats is stored as beats and marked with inBeats, so it does not depend on
            // a 'tempo' line having been read before.
            if (w[1].ends_with("b")) {
                e.inBeats = true;
                e.a = ranged(w[1].substr(0, w[1].size() - 1), "echo time", 0.01, 16);
            } else {
                e.a = seconds(w[1], "echo time");
            }
            // seconds() lets 0 through, and an echo needs a real delay.
            if (e.a <= 0.0) {
                fail("echo: the time must be above 0");
            }
            e.b = ranged(w[2], "echo feedback", 0, 0.95);
            e.c = gain(w[3], "echo mix");
        } else if (key == "chorus") {
            need(w, 4, "a depth in ms, a rate in Hz and a mix");
            atMost(w, 4);
            e.kind = BusEffect::Kind::Chorus;
            e.a = ranged(w[1], "chorus depth", 0, 30);
            e.b = ranged(w[2], "chorus rate", 0, 20);
            e.c = gain(w[3], "chorus mix");
        } else if (key == "reverb") {
            need(w, 4, "a size, a damping and a mix");
            atMost(w, 4);
            e.kind = BusEffect::Kind::Reverb;
            e.a = ranged(w[1], "reverb size", 0, 1);
            e.b = ranged(w[2], "reverb damping", 0, 1);
            e.c = gain(w[3], "reverb mix");
        } else {
            fail("unknown bus effect '" + key + "'");
        }
        patch_.post.push_back(e);
    }

    // ---- patterns ------------------------------------------------------------------------------

    // Beats (quarter notes) of a duration word such as "q", "e.", "q3", "h+e".
    double duration(const std::string& word) const
    {
        // Sums the parts joined by '+': 'h+e' is 2 + 0.5 = 2.5 beats. An empty word would give 0,
        // so the caller passes only words with at least one character.
        double total = 0.0;
        std::size_t i = 0;
        while (i < word.size()) {
            double unit = 0.0;
            switch (word[i]) {
            case 'w':
                unit = 4.0;
                break;
            case 'h':
                unit = 2.0;
                break;
            case 'q':
                unit = 1.0;
                break;
            case 'e':
                unit = 0.5;
                break;
            case 's':
                unit = 0.25;
                break;
            case 't':
                unit = 0.125;
                break;
            default:
                fail("'" + word + "' is not a duration (w h q e s t, with '.', '3' and '+')");
            }
            ++i;
            // Each dot adds half of what the one before it added: 'q.' is 1.5 beats and 'q..' is 1
            // + 0.5 + 0.25 = 1.75.
            double dot = unit / 2.0;
            while (i < word.size() && word[i] == '.') {
                unit += dot;
                dot /= 2.0;
                ++i;
            }
            // The triplet factor covers the dots before it: 'e.3' is 0.75 * 2/3 = 0.5 beats. A dot
            // behind the '3' is not accepted, and each part of a sum has its own '3'.
            if (i < word.size() && word[i] == '3') {
                unit *= 2.0 / 3.0;
                ++i;
            }
            total += unit;
            if (i < word.size()) {
                if (word[i] != '+') {
                    fail("'" + word + "' is not a duration (w h q e s t, with '.', '3' and '+')");
                }
                ++i;
                // The loop would simply end after a trailing '+' and accept 'q+' as 'q'.
                if (i == word.size()) {
                    fail("'" + word + "' ends with '+'");
                }
            }
        }
        return total;
    }

    int noteNumber(const std::string& word) const
    {
        const auto midi = Pitch::parse(word);
        if (!midi) {
            // A small letter is the likeliest slip, because durations are written small, so it
            // gets a message of its own.
            if (!word.empty() && word[0] >= 'a' && word[0] <= 'g') {
                fail("'" + word + "': note names begin with a capital letter (C4, not c4)");
            }
            fail("'" + word + "' is not a note name such as C4, F#3 or Bb5");
        }
        return *midi;
    }

    // A bar line must close whole bars: one, or more when a long note runs across bar lines.
    void barLine()
    {
        const double held = cursor_ - barStart_;
        const double bar = score_.beatsPerBar();
        const double bars = std::round(held / bar);
        // The tolerance is for triplets, whose thirds do not add up exactly in binary. With 4
        // beats a bar, 8 beats pass as two bars, while 3.5 round to one bar but miss it by 0.5 and
        // fail. Fewer than one bar also catches two bar lines in a row.
        if (bars < 1.0 || std::abs(held - bars * bar) > 1e-6) {
            std::ostringstream m;
            // Bars are counted from 1 at the place where the faulty one starts: with 4 beats a
            // bar, a start at beat 8 is reported as bar 3.
            m << "bar " << (std::lround(barStart_ / bar) + 1) << " of '" << pattern_.name << "' holds "
              << held << " beats; a bar of " << score_.meterTop << "/" << score_.meterBottom << " holds "
              << bar;
            fail(m.str());
        }
        barStart_ = cursor_;
    }

    // Reads notes, chords, rests and bar lines from left to right. The cursor, the start of the
    // bar and the last duration live in the parser, so a bar may run over several lines. A chord
    // may not, because its closing bracket is searched in this line only.
    void patternLine(const std::vector<std::string>& w)
    {
        // Joined again, because a chord in brackets holds spaces.
        std::string text;
        for (const auto& word : w) {
            text += word + " ";
        }
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == ' ') {
                ++i;
                continue;
            }
            if (text[i] == '|') {
                barLine();
                ++i;
                continue;
            }
            // Stays empty for a single note or a rest. The steps below use that to tell a chord,
            // whose pitches are already known, from a head that still has to be split.
            std::vector<int> midi;
            std::string head;
            if (text[i] == '[') {
                const auto close = text.find(']', i);
                if (close == std::string::npos) {
                    fail("a chord '[' is not closed with ']'");
                }
                for (const auto& n : split(text.substr(i + 1, close - i - 1))) {
                    midi.push_back(noteNumber(n));
                }
                if (midi.empty()) {
                    fail("an empty chord '[]'");
                }
                i = close + 1;
            } else {
                // A bar line ends a note even without a space between them, as in 'C4q|D4'.
                while (i < text.size() && text[i] != ' ' && text[i] != '|') {
                    head += text[i++];
                }
            }
            std::string rest;
            if (midi.empty()) {
                // Split "C#4q.!" into the note "C#4" and the rest "q.!".
                std::size_t cut = 0;
                if (!head.empty() && head[0] == 'r') {
                    cut = 1;
                } else {
                    // The letter is taken unseen, then an optional '#' or 'b', an optional minus
                    // for low octaves and the digits: 'C-1e' splits into 'C-1' and 'e'. Whether
                    // the note exists is left to noteNumber().
                    cut = 1;
                    if (cut < head.size() && (head[cut] == '#' || head[cut] == 'b')) {
                        ++cut;
                    }
                    if (cut < head.size() && head[cut] == '-') {
                        ++cut;
                    }
                    while (cut < head.size() && std::isdigit(static_cast<unsigned char>(head[cut]))) {
                        ++cut;
                    }
                }
                rest = head.substr(cut);
                head = head.substr(0, cut);
            } else {
                while (i < text.size() && text[i] != ' ' && text[i] != '|') {
                    rest += text[i++];
                }
            }
            double velocity = kNormal;
            double gateScale = 1.0;
            // Marks are peeled off from the right, in any mix, until only the duration is left. If
            // two marks set the same value, the one further left wins: 'C4q!_' ends with the
            // accent.
            while (!rest.empty() && std::string("!_*~").find(rest.back()) != std::string::npos) {
                switch (rest.back()) {
                case '!':
                    velocity = kAccent;
                    break;
                case '_':
                    velocity = kSoft;
                    break;
                case '*':
                    gateScale = 0.45;
                    break;
                // Only '~' gets here, as the loop condition admits just the four marks.
                default:
                    gateScale = 1.12;
                    break;
                }
                rest.pop_back();
            }
            // A note without a duration takes the one before it, rests included: in 'C4q D4 E4e'
            // the D4 also lasts 1 beat. Velocity and gate marks do not carry over, since both
            // start anew for each note.
            if (!rest.empty()) {
                duration_ = duration(rest);
            }
            // A rest leaves midi empty, so it adds no note but still moves the cursor.
            if (midi.empty() && head != "r") {
                midi.push_back(noteNumber(head));
            }
            if (!midi.empty()) {
                // The empty patch means that the track's patch plays the note; resolve() relies on
                // this to find patterns that need one.
                pattern_.notes.push_back({cursor_, duration_, midi, velocity, gateScale, ""});
            }
            cursor_ += duration_;
        }
    }

    // One row of a grid: a patch, optionally with a note as in 'tom:G3', then its steps. Without a
    // note the row plays MIDI note 60.
    void gridLine(const std::vector<std::string>& w)
    {
        std::string patch = w[0];
        int midi = 60;
        const auto colon = patch.find(':');
        if (colon != std::string::npos) {
            midi = noteNumber(patch.substr(colon + 1));
            patch = patch.substr(0, colon);
        }
        // Spaces and bar lines are only there for the eye: 'x.x. | x...' is read as the eight
        // steps 'x.x.x...'.
        std::string cells;
        for (std::size_t i = 1; i < w.size(); ++i) {
            cells += w[i];
        }
        std::erase(cells, '|');
        if (cells.empty()) {
            fail("grid row '" + w[0] + "' has no steps");
        }
        // With 16 steps a bar, 32 cells make 2 bars and 20 are refused. steps_ is at least 1.
        if (cells.size() % static_cast<std::size_t>(steps_) != 0) {
            std::ostringstream m;
            m << "grid row '" << w[0] << "' has " << cells.size() << " steps, not a whole number of bars of "
              << steps_;
            fail(m.str());
        }
        const int bars = static_cast<int>(cells.size()) / steps_;
        if (!rows_.empty() && bars != rowBars_) {
            fail("grid row '" + w[0] + "' is not as long as the rows above it");
        }
        rows_.push_back(w[0]);
        rowBars_ = bars;
        // Width of a cell in beats. In 4/4 with 16 steps it is 4 / 16 = 0.25, so the cell with
        // index 6 falls on beat 1.5.
        const double step = score_.beatsPerBar() / steps_;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            double velocity = 0.0;
            switch (cells[i]) {
            case 'x':
                velocity = kNormal;
                break;
            case 'X':
                velocity = kAccent;
                break;
            case 'o':
                velocity = kSoft;
                break;
            // Both signs are silence; '-' does not prolong the step before it. The `continue` goes
            // on with the next cell and skips the note below.
            case '.':
            case '-':
                continue;
            default:
                fail(std::string("grid step '") + cells[i] + "' is not one of x X o . -");
            }
            // Rows all start at beat 0, so the notes of a grid are stored row by row and not in
            // order of time.
            pattern_.notes.push_back({static_cast<double>(i) * step, step, {midi}, velocity, 1.0, patch});
        }
        // Remembered with its line, because the patch may be defined further down.
        gridRefs_.push_back({patch, line_});
    }

    void closePattern()
    {
        if (block_ == Block::Pattern) {
            // The last bar may go without its closing line, and is then checked here. After a
            // closing '|' nothing is left over, and barLine() would refuse that as a bar without
            // notes.
            if (cursor_ - barStart_ > 1e-6) {
                barLine();
            }
            const double bars = cursor_ / score_.beatsPerBar();
            // Tests the cursor and not the notes, so a pattern made only of rests is allowed.
            if (cursor_ <= 0.0) {
                fail(blockLine_, "pattern '" + pattern_.name + "' is empty");
            }
            // Each bar was checked to be whole within the tolerance, so rounding only removes the
            // small error of the sum; truncating could lose a bar.
            pattern_.bars = static_cast<int>(std::lround(bars));
        } else {
            if (rows_.empty()) {
                fail(blockLine_, "grid '" + pattern_.name + "' has no rows");
            }
            pattern_.bars = rowBars_;
        }
        score_.patterns[pattern_.name] = pattern_;
    }

    // ---- sections ------------------------------------------------------------------------------

    void sectionLine(const std::vector<std::string>& w)
    {
        // A row reads: track, optional level, then the patterns in playing order. Names and the
        // number of bars are checked later in resolve().
        SectionPart part;
        part.track = w[0];
        part.line = line_;
        std::size_t i = 1;
        // A level needs both the unit and a numeric start. That keeps a pattern whose name happens
        // to end in 'db' from being taken for a level, and it means a plain '0.5' is read as a
        // pattern name.
        if (i < w.size() && (w[i].ends_with("dB") || w[i].ends_with("db")) &&
            std::string("+-0123456789.").find(w[i][0]) != std::string::npos) {
            part.gain = gain(w[i], "section level");
            ++i;
        }
        if (i >= w.size()) {
            fail("track '" + w[0] + "' in section '" + section_.name + "' plays nothing");
        }
        for (; i < w.size(); ++i) {
            auto [name, times] = repeated(w[i]);
            PatternUse use;
            // A lone '-' leaves the pattern empty, which stands for one bar of rest, so '-*4' is
            // four bars of silence.
            if (name != "-") {
                // The search starts at the second character, so the name before the sign is never
                // empty. The first sign found splits the word: 'verse+12*2' is 'verse' up an
                // octave, twice, and 'intro-2' is 'intro' down two semitones, so pattern names
                // cannot hold a '-' or '+' further in.
                const auto sign = name.find_first_of("+-", 1);
                if (sign != std::string::npos) {
                    use.transpose = integer(name.substr(sign), "transpose", -48, 48);
                    name = name.substr(0, sign);
                }
                use.pattern = name;
            }
            for (int k = 0; k < times; ++k) {
                part.uses.push_back(use);
            }
        }
        section_.parts.push_back(part);
    }

public:
    // Checks every name against its definition, once the whole score is read.
    void resolve()
    {
        // By now line_ stands at the end of the text, so the messages below use the line stored
        // with each item.
        for (const auto& [name, track] : score_.tracks) {
            if (!track.patch.empty() && !score_.patches.contains(track.patch)) {
                fail(track.line,
                     "track '" + name + "' plays patch '" + track.patch + "', which is not defined");
            }
        }
        for (const auto& [patch, at] : gridRefs_) {
            if (!score_.patches.contains(patch)) {
                fail(at, "grid row plays patch '" + patch + "', which is not defined");
            }
        }
        for (auto& [name, section] : score_.sections) {
            for (auto& part : section.parts) {
                const auto track = score_.tracks.find(part.track);
                if (track == score_.tracks.end()) {
                    fail(part.line,
                         "section '" + name + "' uses track '" + part.track + "', which is not defined");
                }
                // Adds up what the track plays in this section. Uses without a pattern keep their
                // default of one bar.
                int bars = 0;
                for (auto& use : part.uses) {
                    if (!use.pattern.empty()) {
                        const auto pattern = score_.patterns.find(use.pattern);
                        if (pattern == score_.patterns.end()) {
                            fail(part.line, "pattern '" + use.pattern + "' is not defined");
                        }
                        // The length is known only now, since the pattern may be defined after the
                        // section. This is why the loops above are not const.
                        use.bars = pattern->second.bars;
                        // One note without a patch of its own is enough to need the track's patch.
                        // Grid rows bring theirs, so a drum track may have none.
                        const bool melodic =
                            std::any_of(pattern->second.notes.begin(), pattern->second.notes.end(),
                                        [](const PatternNote& n) { return n.patch.empty(); });
                        if (melodic && track->second.patch.empty()) {
                            fail(part.line, "track '" + part.track + "' has no patch to play pattern '" +
                                                use.pattern + "'");
                        }
                    }
                    bars += use.bars;
                }
                // Each track must fill the section exactly: in one of 16 bars, a 4-bar pattern
                // played twice needs '-*8' behind it.
                if (bars != section.bars) {
                    std::ostringstream m;
                    m << "track '" << part.track << "' plays " << bars << " bars in section '" << name
                      << "', which lasts " << section.bars;
                    fail(part.line, m.str());
                }
            }
        }
        for (const auto& [name, at] : songRefs_) {
            if (!score_.sections.contains(name)) {
                fail(at, "song: section '" + name + "' is not defined");
            }
        }
        for (const auto& note : score_.timed) {
            if (!score_.tracks.contains(note.target) && !score_.patches.contains(note.target)) {
                fail(note.line, "'" + note.target + "' is neither a track nor a patch");
            }
            // A name that belongs to both a track and a patch is checked as a track, so that track
            // must have a patch even though the other patch exists.
            const auto track = score_.tracks.find(note.target);
            if (track != score_.tracks.end() && track->second.patch.empty()) {
                fail(note.line, "track '" + note.target + "' has no patch to play");
            }
        }
        if (score_.loop && score_.song.empty()) {
            fail(0, "a loop needs a 'song' line");
        }
        // A 'length' alone is enough, which makes a file of silence of that duration possible.
        if (score_.song.empty() && score_.timed.empty() && !score_.length) {
            fail(0, "nothing to play: no 'song', no 'at' line and no 'length' of silence");
        }
    }

private:
    // Not owned: it belongs to parseText() and must outlive the parser.
    Score& score_;
    std::string file_;
    int line_ = 0;
    Block block_ = Block::None;
    std::string blockName_;
    int blockLine_ = 0;
    // Working copy of the open patch, as pattern_ and section_ are for their blocks. They keep
    // their old contents after 'end' and are replaced when the next block opens.
    Patch patch_;
    bool inPost_ = false;
    Pattern pattern_;
    // Beats from the start of the pattern: cursor_ is where the next note goes, barStart_ where
    // the current bar began. Grids leave both at 0.
    double cursor_ = 0.0;
    double barStart_ = 0.0;
    double duration_ = 1.0;
    int steps_ = 16;
    std::vector<std::string> rows_;
    int rowBars_ = 0;
    Section section_;
    bool patternsSeen_ = false;
    // Names with the line that used them, collected while reading and checked in resolve().
    std::vector<std::pair<std::string, int>> songRefs_;
    std::vector<std::pair<std::string, int>> gridRefs_;
    std::set<std::string> including_;
};

} // namespace

Score ScoreParser::parseFile(const std::string& path)
{
    return parseText(readFile(path, "", 0), path);
}

// `file` need not exist on disk, but includes are looked up in its folder. An error in either step
// leaves by exception, so a half-filled score is never returned.
Score ScoreParser::parseText(const std::string& text, const std::string& file)
{
    Score score;
    score.file = file;
    Parser parser(score, file);
    parser.run(text, false);
    parser.resolve();
    return score;
}

} // namespace synth
