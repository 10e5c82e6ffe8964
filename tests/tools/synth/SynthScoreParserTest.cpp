/*
 * Runs the score parser on one complete score and on damaged copies of it, then compares the
 * values read, or the file, line and text of the error thrown. The first two tests share kGood:
 * one reads numbers out of it, the other passes it through broken(), which swaps one piece of text
 * per case. Expected line numbers are counted in kGood, so a line added there shifts the cases
 * below it. The last test writes its own files to a temporary directory, because includes are read
 * from disk.
 */
#include "synth/ParseError.hpp"
#include "synth/ScoreParser.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

const char* kGood = R"(# a comment
tempo 100
meter 3/4
swing 0.6
key F# minor
loop yes
patch p
  layer
    wave pulse
    duty 0:0.5 0.2:0.25
    adsr 1ms 0.1 0.5 50ms
    lowpass 0:4000 0.1:800 q 2 track 0.5
  post
    echo 0.75b 0.3 -6dB
end
track lead patch p volume -3dB pan 0.2
track drums
pattern tune
  F#4q. G#4e A4q | [C#4 F#4 A4]h. |
end
grid beat 6
  p:C2 x..X.o | x.....
end
section s 2
  lead -2dB tune
  drums beat
end
section t 3
  lead tune+12 -
  drums - beat
end
song s t*2
)";

TEST(SynthScoreParser, ReadsEveryPartOfAScore)
{
    const auto score = synth::ScoreParser::parseText(kGood, "good.score");
    EXPECT_DOUBLE_EQ(score.tempo, 100.0);
    EXPECT_DOUBLE_EQ(score.beatsPerBar(), 3.0);
    EXPECT_EQ(score.key, "F# minor");
    // ASSERT stops the test on a wrong count, since notes[3] is indexed next. The chord counts as
    // one note with three pitches.
    ASSERT_EQ(score.patterns.at("tune").notes.size(), 4U);
    const auto& chord = score.patterns.at("tune").notes[3];
    EXPECT_EQ(chord.midi, (std::vector<int>{61, 66, 69}));
    // The first bar is full: F#4q. lasts 1.5 beats, G#4e 0.5 and A4q 1, so the chord starts at
    // beat 3. A dotted half lasts 2 + 1 = 3 beats.
    EXPECT_DOUBLE_EQ(chord.beat, 3.0);
    EXPECT_DOUBLE_EQ(chord.length, 3.0);
    EXPECT_DOUBLE_EQ(score.patterns.at("tune").notes[1].length, 0.5);
    const auto& beat = score.patterns.at("beat");
    EXPECT_EQ(beat.bars, 2);
    ASSERT_EQ(beat.notes.size(), 4U);
    // Six steps share a bar of 3 beats, so a step is 0.5 beat, and the X on step 3 (from 0) falls
    // on beat 1.5. Dots and the bar line make no notes, which leaves four.
    EXPECT_DOUBLE_EQ(beat.notes[1].beat, 1.5);
    EXPECT_DOUBLE_EQ(beat.notes[1].velocity, 1.0);
    EXPECT_EQ(beat.notes[1].midi[0], 36);
    EXPECT_EQ(score.song, (std::vector<std::string>{"s", "t", "t"}));
    EXPECT_EQ(score.sections.at("t").parts[0].uses[0].transpose, 12);
    // Decibels become linear factors by 10^(dB/20): -2 dB gives 0.794, and the track's -3 dB gives
    // 0.708.
    EXPECT_NEAR(score.sections.at("s").parts[0].gain, 0.794, 0.001);
    EXPECT_NEAR(score.tracks.at("lead").volume, 0.708, 0.001);
    EXPECT_EQ(score.patches.at("p").layers[0].filters[0].cutoff.points().size(), 2U);
    EXPECT_TRUE(score.patches.at("p").post[0].inBeats);
}

// Replaces the first occurrence of `from` in the good score.
std::string broken(const std::string& from, const std::string& to)
{
    std::string text = kGood;
    const auto at = text.find(from);
    // EXPECT_NE records the failure but does not stop. With npos, replace() then throws
    // std::out_of_range, so a case whose text is no longer in kGood cannot pass unnoticed.
    EXPECT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    return text;
}

TEST(SynthScoreParser, NamesTheFileAndLineOfEveryFault)
{
    struct Case {
        std::string text;
        int line;
        std::string says;
    };
    // Each edit keeps the lines above the fault in place, so the expected line can be looked up in
    // kGood. A name that is not defined is blamed on the line that uses it, and an unclosed
    // section on the line that opens it (28), not on the end of the text.
    const Case cases[] = {
        {broken("F#4q. G#4e A4q |", "F#4q. G#4e |"), 19, "holds 2 beats; a bar of 3/4 holds 3"},
        {broken("F#4q. G#4e", "f#4q. G#4e"), 19, "capital letter"},
        {broken("G#4e A4q", "G#4x A4q"), 19, "not a duration"},
        {broken("tempo 100", "tempo fast"), 2, "'fast' is not a number"},
        {broken("tempo 100", "tempi 100"), 2, "unknown word 'tempi'"},
        {broken("    wave pulse", "    wave kazoo"), 9, "unknown wave 'kazoo'"},
        {broken("track lead patch p", "track lead patch q"), 16, "patch 'q', which is not defined"},
        {broken("  lead -2dB tune\n", "  lead -2dB tune tune\n"), 25,
         "plays 4 bars in section 's', which lasts 2"},
        {broken("  drums beat\nend\nsection t", "  drums beet\nend\nsection t"), 26,
         "pattern 'beet' is not defined"},
        {broken("song s t*2", "song s u"), 32, "section 'u' is not defined"},
        {broken("  p:C2 x..X.o | x.....", "  p:C2 x..X.o | x...."), 22, "not a whole number of bars of 6"},
        {broken("  p:C2 x..X.o", "  p:C2 x..Y.o"), 22, "grid step 'Y'"},
        {broken("    duty 0:0.5 0.2:0.25", "    duty 0.2:0.5 0.1:0.25"), 10, "goes back in time"},
        {broken("    lowpass 0:4000", "    lowpass 0:40000"), 12, "between 10 and 22000 Hz"},
        {broken("end\ntrack lead", "track lead"), 15, "unknown bus effect 'track'"},
        {broken("  drums - beat\nend\n", "  drums - beat\n"), 28, "'t' is not closed with 'end'"},
        {broken("meter 3/4", "meter 3/5"), 3, "lower number"},
    };
    for (const auto& c : cases) {
        try {
            synth::ScoreParser::parseText(c.text, "sounds/bad.score");
            // Reached only when nothing was thrown; the failure is recorded and the loop goes on
            // to the next case.
            ADD_FAILURE() << "no error for: " << c.says;
        } catch (const synth::ParseError& e) {
            EXPECT_EQ(e.file(), "sounds/bad.score");
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find("sounds/bad.score:" + std::to_string(c.line) + ": "),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(SynthScoreParser, IncludesPatchLibrariesAndBlamesTheirLines)
{
    const auto dir = std::filesystem::temp_directory_path() / "synth_parser_test";
    std::filesystem::create_directories(dir / "patches");
    {
        // The inner block closes both streams at its end, so the files are flushed to disk before
        // the parser opens them.
        std::ofstream lib(dir / "patches" / "lib.patch");
        lib << "# a library\npatch bell\n  layer\n    wave sine\nend\n";
        std::ofstream bad(dir / "patches" / "bad.patch");
        bad << "patch bell\n  layer\n    wave sine\n    level loud\nend\n";
    }
    const std::string use = "include patches/lib.patch\nat 0 bell C5 0.2\n";
    // a.score is never written: its name only gives the directory from which "patches/lib.patch"
    // is resolved.
    const auto score = synth::ScoreParser::parseText(use, (dir / "a.score").string());
    EXPECT_TRUE(score.patches.contains("bell"));

    try {
        synth::ScoreParser::parseText("include patches/bad.patch\nat 0 bell C5 0.2\n",
                                      (dir / "b.score").string());
        ADD_FAILURE() << "no error";
    } catch (const synth::ParseError& e) {
        EXPECT_EQ(e.file(), (dir / "patches" / "bad.patch").string());
        EXPECT_EQ(e.line(), 4);
    }
    try {
        synth::ScoreParser::parseText("\ninclude patches/none.patch\n", (dir / "c.score").string());
        ADD_FAILURE() << "no error";
    } catch (const synth::ParseError& e) {
        EXPECT_EQ(e.file(), (dir / "c.score").string());
        EXPECT_EQ(e.line(), 2);
        EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
