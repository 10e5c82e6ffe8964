/*
 * Plays short tones through the real SDL sound system and checks lengths, positions, transforms
 * and completions. The tests run once for each entry of kKinds, which decides how the fixture
 * writes its tones and whether they are streamed. Sound plays in real time on its own thread, so
 * the tests wait with pumpUntil or pumpFor and compare times with some slack. Completions are told
 * from pump() on the calling thread, and the fixture's pumping flag lets a listener check that.
 */
#include "platform/sound/SdlSoundSystem.hpp"

#include "platform/sound/OggTone.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundChannel.hpp"
#include "platform/sound/SoundError.hpp"
#include "platform/storage/TestFolder.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::Sound;
using platform::SoundChannel;
using platform::SoundTransform;

// Writes a mono 16-bit WAV tone of the given length.
void writeTone(const std::filesystem::path& file, int lengthMs, int rate = 22050)
{
    // At 22050 Hz, 60 ms gives 1323 frames, cut down to a whole number.
    const auto frames = static_cast<std::uint32_t>(rate * lengthMs / 1000);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / rate));
    }
    // The bytes go out in the machine's own order, which is the order WAV needs on a little-endian
    // machine.
    const auto put32 = [](std::ofstream& out, std::uint32_t v) {
        out.write(reinterpret_cast<const char*>(&v), 4);
    };
    const auto put16 = [](std::ofstream& out, std::uint16_t v) {
        out.write(reinterpret_cast<const char*>(&v), 2);
    };
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t dataBytes = frames * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36. With 1323 frames, dataBytes is 2646 and the value is
    // 2682.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes: PCM, one speaker, the rate, bytes a second, bytes a frame, and
    // bits a sample. Field order and widths are fixed by the format.
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// How the tones of a test are made and loaded: decoded whole on load, or streamed as they play
// (at the device's rate and on two speakers, or converted as they are decoded).
struct SoundKind {
    const char* name;
    bool streamed;
    // The tones' file: a WAV, or an Ogg Vorbis file at this rate and on this many speakers.
    bool wav;
    int rate;
    int channels;
};

std::ostream& operator<<(std::ostream& out, const SoundKind& kind)
{
    return out << kind.name;
}

// The parameter is already available in the constructor, so the tone files exist before a test
// body starts.
class SdlSoundSystemTest : public ::testing::TestWithParam<SoundKind> {
protected:
    explicit SdlSoundSystemTest(int mixerChannels = 4)
    {
        platform::SdlSoundOptions options;
        options.mixerChannels = mixerChannels;
        // A small buffer keeps the steps of the audio thread short: 256 frames at 44100 Hz last
        // about 6 ms.
        options.bufferFrames = 256;
        system = std::make_unique<platform::SdlSoundSystem>(options);
        const SoundKind kind = GetParam();
        for (const auto& [name, ms] :
             {std::pair{"short", 60}, std::pair{"medium", 150}, std::pair{"long", 400}}) {
            // Both formats get the same ".snd" name, so a test can ask for "short" without knowing
            // the format.
            if (kind.wav) {
                writeTone(folder / (std::string(name) + ".snd"), ms);
            } else {
                platform::test::writeOggTone(folder / (std::string(name) + ".snd"), ms, kind.rate,
                                             kind.channels);
            }
        }
    }

    // A file loaded as the kind says.
    std::shared_ptr<Sound> load(const std::filesystem::path& file)
    {
        return GetParam().streamed ? system->loadStreamed(file) : system->load(file);
    }
    // A tone written by the constructor ("short", "medium", "long").
    std::shared_ptr<Sound> tone(const std::string& name) { return load(folder / (name + ".snd")); }

    // Pumps until the condition holds; the dummy driver plays in real time.
    bool pumpUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        // The steady clock is not moved by changes to the system time, so the timeout holds.
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            // The flag is down again before the condition runs; a listener that sees it up was
            // called from inside pump().
            pumping = true;
            system->pump();
            pumping = false;
            if (condition()) {
                return true;
            }
            // Without a pause this loop would spin and take processor time from the audio thread.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    void pumpFor(std::chrono::milliseconds span)
    {
        // A condition that stays false makes pumpUntil use up the whole span; its false result is
        // expected here.
        pumpUntil([] { return false; }, span);
    }

    // Members are destroyed in reverse order, so the sound system goes before the folder its files
    // live in.
    TestFolder folder;
    std::unique_ptr<platform::SdlSoundSystem> system;
    // True while pumpUntil is inside pump().
    bool pumping = false;
};

TEST_P(SdlSoundSystemTest, LoadsSoundsOfEveryKindAndNamesTheFileOfABadOne)
{
    EXPECT_NEAR(tone("short")->length(), 60.0, 1.0);
    const char* fixtures = std::getenv("TOVI_FIXTURES");
    // A null pointer must not reach the path constructor below, hence the fatal assertion.
    ASSERT_NE(fixtures, nullptr) << "TOVI_FIXTURES is set by the test CMake";
    EXPECT_NEAR(load(std::filesystem::path(fixtures) / "sound" / "tone.ogg")->length(), 250.0, 1.0);
    // A WAV file is decoded whole even when streaming is asked for.
    writeTone(folder / "plain.wav", 60);
    EXPECT_NEAR(load(folder / "plain.wav")->length(), 60.0, 1.0);

    {
        // The text begins with the Ogg page mark but holds no valid page, so recognising the mark
        // is not enough to load it.
        std::ofstream(folder / "broken.ogg", std::ios::binary) << "OggS this is no vorbis stream at all";
    }
    std::ofstream(folder / "empty.wav", std::ios::binary).flush();
    for (const char* name : {"missing.ogg", "broken.ogg", "empty.wav"}) {
        SCOPED_TRACE(name);
        try {
            load(folder / name);
            ADD_FAILURE() << "loaded a bad sound";
        } catch (const platform::SoundError& error) {
            EXPECT_NE(std::string(error.what()).find((folder / name).string()), std::string::npos)
                << error.what();
        }
    }
    // The same missing file was refused in the loop above; a second try must throw again.
    EXPECT_THROW(load(folder / "missing.ogg"), platform::SoundError);
}

TEST_P(SdlSoundSystemTest, ChannelKeepsItsTransformAndCompletesOnlyThroughPump)
{
    const auto sound = tone("short");
    const auto channel = sound->play(20.0, 0, SoundTransform{1.4, -0.5});
    ASSERT_TRUE(channel);
    // The audio thread may already have played a little of it on a busy machine.
    EXPECT_GE(channel->position(), 20.0 - 0.1);
    EXPECT_LT(channel->position(), 60.0);
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 1.4);
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, -0.5);
    channel->setSoundTransform(SoundTransform{0.3, 1.0});
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.3);

    int completions = 0;
    int removedCalls = 0;
    const auto mainThread = std::this_thread::get_id();
    // The three checks inside cover when the listener runs, on which thread, and that it is handed
    // the same channel object the caller holds.
    channel->addCompleteListener([&](SoundChannel& done) {
        // The play ends on the audio thread; it is told only from the main loop's pump.
        EXPECT_TRUE(pumping);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(&done, channel.get());
        ++completions;
    });
    const auto removed = channel->addCompleteListener([&](SoundChannel&) { ++removedCalls; });
    EXPECT_TRUE(channel->removeCompleteListener(removed));
    // Removing the same listener again finds nothing and says so.
    EXPECT_FALSE(channel->removeCompleteListener(removed));

    ASSERT_TRUE(pumpUntil([&] { return completions > 0; }));
    EXPECT_NEAR(channel->position(), 60.0, 1.0);
    // More pumping after the end would reveal a repeated completion.
    pumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(removedCalls, 0);
    channel->setSoundTransform(SoundTransform{0.9, 0.0});
    // After completion a new transform is ignored: the volume stays at 0.3 and does not become
    // 0.9.
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.3);
}

TEST_P(SdlSoundSystemTest, LoopsReplayFromTheStartPosition)
{
    const auto sound = tone("medium");
    // Three plays of the part from 50 to 150 ms, about 300 ms in all.
    const auto looped = sound->play(50.0, 3);
    ASSERT_TRUE(looped);
    bool complete = false;
    looped->addCompleteListener([&](SoundChannel&) { complete = true; });
    double last = looped->position();
    int wraps = 0;
    ASSERT_TRUE(pumpUntil([&] {
        const double now = looped->position();
        EXPECT_GE(now, 50.0);
        EXPECT_LE(now, 150.0);
        // The position falls only when a play starts over, for example from 148 back to 50, so
        // each drop counts as one wrap.
        wraps += now < last ? 1 : 0;
        last = now;
        return complete;
    }));
    // Three plays wrap twice; on a stalled machine the sampling above may miss one wrap, never add one.
    EXPECT_GE(wraps, 1);
    EXPECT_LE(wraps, 2);

    const auto endless = sound->play(0.0, Sound::kLoopForever);
    ASSERT_TRUE(endless);
    bool endlessComplete = false;
    endless->addCompleteListener([&](SoundChannel&) { endlessComplete = true; });
    // In 400 ms a 150 ms tone would have ended twice, so a play that was not endless would have
    // completed by now.
    pumpFor(std::chrono::milliseconds(400));
    EXPECT_FALSE(endlessComplete);
    endless->stop();
    pumpFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(endlessComplete);
}

TEST_P(SdlSoundSystemTest, StopFreezesThePositionAndNeverCompletes)
{
    const auto sound = tone("long");
    const auto channel = sound->play();
    ASSERT_TRUE(channel);
    bool complete = false;
    channel->addCompleteListener([&](SoundChannel&) { complete = true; });
    // Waiting past 50 ms makes sure the stop hits a play that is under way.
    ASSERT_TRUE(pumpUntil([&] { return channel->position() > 50.0; }));
    channel->stop();
    const double stoppedAt = channel->position();
    EXPECT_LT(stoppedAt, 400.0);
    // Longer than the whole 400 ms tone, so a play that had kept running would have ended and
    // completed.
    pumpFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(complete);
    EXPECT_DOUBLE_EQ(channel->position(), stoppedAt);

    // A play that has already ended but whose completion is still queued is cancelled too.
    const auto shortPlay = tone("short")->play();
    ASSERT_TRUE(shortPlay);
    shortPlay->addCompleteListener([&](SoundChannel&) { complete = true; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // This loop must not pump: pumping would deliver the completion that the stop below is meant
    // to cancel.
    while (shortPlay->position() < 59.0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop leaves at 59 of 60 ms; the extra wait gives the audio thread time to finish the
    // play.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    shortPlay->stop();
    system->pump();
    EXPECT_FALSE(complete);
}

TEST_P(SdlSoundSystemTest, AStartPastTheEndPlaysNothingAndCompletesAtTheNextPump)
{
    const auto channel = tone("short")->play(5000.0);
    ASSERT_TRUE(channel);
    // The start at 5000 ms is cut to the tone's length, so the position reads about 60.
    EXPECT_NEAR(channel->position(), 60.0, 1.0);
    int completions = 0;
    channel->addCompleteListener([&](SoundChannel&) { ++completions; });
    // The completion may not be told during play(), since the listener is added after it returns.
    EXPECT_EQ(completions, 0);
    system->pump();
    EXPECT_EQ(completions, 1);
}

// With two mixer channels instead of four, two endless plays are enough to use them up.
class SdlSoundSystemTwoChannelsTest : public SdlSoundSystemTest {
protected:
    SdlSoundSystemTwoChannelsTest() : SdlSoundSystemTest(2) {}
};

TEST_P(SdlSoundSystemTwoChannelsTest, GivesNoChannelWhenAllAreBusyAndOldChannelsLeaveNewPlaysAlone)
{
    const auto sound = tone("long");
    const auto first = sound->play(0.0, Sound::kLoopForever);
    const auto second = sound->play(0.0, Sound::kLoopForever);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(sound->play(), nullptr);

    first->stop();
    const auto third = sound->play(0.0, Sound::kLoopForever);
    ASSERT_TRUE(third);
    // The stopped channel object now shares its mixer channel with the third play; using it
    // must not touch that play.
    first->stop();
    first->setSoundTransform(SoundTransform{0.0, 0.0});
    // The third play was started without a transform and keeps the default volume of 1, although
    // the old channel was just set to 0.
    EXPECT_DOUBLE_EQ(third->soundTransform().volume, 1.0);
    const double before = third->position();
    // The tone loops, so moving on can also mean starting over. From 390 ms the position cannot
    // reach 420 in a 400 ms tone, but it does fall below 390 after the wrap.
    ASSERT_TRUE(pumpUntil([&] { return third->position() > before + 30.0 || third->position() < before; }));
    // Still no free channel: stopping the old object a second time must not have released the one
    // the third play uses.
    EXPECT_EQ(sound->play(), nullptr);

    second->stop();
    third->stop();
    EXPECT_TRUE(sound->play());
}

TEST_P(SdlSoundSystemTest, ChannelsAndSoundsOutliveTheSystem)
{
    const auto sound = tone("long");
    const auto channel = sound->play();
    ASSERT_TRUE(channel);
    bool complete = false;
    channel->addCompleteListener([&](SoundChannel&) { complete = true; });
    // The system goes while a play is running. The channel and the sound must stay usable as
    // objects: stop and setSoundTransform do nothing harmful, and play gives null.
    system.reset();
    channel->stop();
    channel->setSoundTransform(SoundTransform{0.5, 0.0});
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_FALSE(complete);
}

// The fields are name, streamed, wav, rate and channels. WAV tones are written with writeTone's
// own defaults, which the first entry repeats. The last entry differs from the one before it in
// rate and speakers, so its sound has to be converted while it streams.
const SoundKind kKinds[] = {
    {"DecodedWav", false, true, 22050, 1},
    {"DecodedOgg", false, false, 44100, 2},
    {"StreamedOgg", true, false, 44100, 2},
    {"StreamedOggConverted", true, false, 22050, 1},
};
// The name becomes part of the test name, where GoogleTest accepts letters, digits and underscores
// and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Kinds, SdlSoundSystemTest, ::testing::ValuesIn(kKinds),
                         [](const auto& kind) { return std::string(kind.param.name); });
// The derived fixture is a suite of its own and does not inherit the instantiation above; without
// this line its test would not run.
INSTANTIATE_TEST_SUITE_P(Kinds, SdlSoundSystemTwoChannelsTest, ::testing::ValuesIn(kKinds),
                         [](const auto& kind) { return std::string(kind.param.name); });

} // namespace
