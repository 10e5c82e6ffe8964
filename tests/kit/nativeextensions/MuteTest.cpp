/*
 * Checks a class that, on iOS, plays a silent sound and calls a native extension function to
 * choose a sound mode, and on other systems makes the extension context but only traces a notice.
 * Its static setup takes a context factory, an OS description, a sound system and a trace stream;
 * most tests pass doubles and read back what they recorded. The context is made by Enable, reused
 * by later calls, and ended by dispose or by another setup. Replacing a fixture member therefore
 * has no effect until setUp runs again.
 */
#include "kit/nativeextensions/Mute.hpp"

#include "doubles/services/FixedOsInfo.hpp"
#include "doubles/services/RecordingExtensionContextFactory.hpp"
#include "doubles/sound/ManualSoundChannel.hpp"
#include "doubles/sound/ManualSoundSystem.hpp"
#include "platform/sound/SdlSoundSystem.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kit::Mute;
using Call = platform::RecordingExtensionContextFactory::Call;

constexpr const char* kIphone = "iPhone OS 6.1 iPhone5,1";
constexpr const char* kLinux = "Linux 6.1.0-18-amd64 x86_64";
const std::string kId(Mute::EXTENSION_ID);

class MuteTest : public ::testing::Test {
protected:
    // Leaves Mute tracing to a stream that outlives the test.
    ~MuteTest() override
    {
        // A destructor body runs before the members are destroyed, so Mute lets go of the trace
        // stream while it still exists.
        Mute::setup(std::make_shared<platform::RecordingExtensionContextFactory>(), platform::FixedOsInfo(""),
                    {}, "", std::cerr);
    }

    // The sound system is passed as a weak pointer, so a test can hand over one that is already
    // gone.
    void setUp(const char* os, std::weak_ptr<platform::SoundSystem> withSounds)
    {
        Mute::setup(contexts, platform::FixedOsInfo(os), std::move(withSounds), "sounds/sndSilencio.ogg",
                    trace);
    }
    void setUp(const char* os) { setUp(os, sounds); }
    int silentPlays() const
    {
        int plays = 0;
        for (const auto& channel : sounds->channels()) {
            plays += channel->file() == "sounds/sndSilencio.ogg" ? 1 : 0;
        }
        return plays;
    }

    std::shared_ptr<platform::RecordingExtensionContextFactory> contexts =
        std::make_shared<platform::RecordingExtensionContextFactory>();
    std::shared_ptr<platform::ManualSoundSystem> sounds = platform::ManualSoundSystem::create();
    std::ostringstream trace;
};

TEST_F(MuteTest, OnIosEachEnablePlaysTheSilenceAndCallsTheModesFunctionOnOneContext)
{
    setUp(kIphone);
    EXPECT_TRUE(Mute::runsOnIos());
    struct Case {
        std::string mode;
        std::optional<std::string> function;
    };
    // Mode names are matched with their case: the lower-case and the empty name still play the
    // silence but call no function. SOLO_AMBIENT_SOUND appears twice to show that a repeated mode
    // is sent again.
    const std::vector<Case> cases = {
        {"AMBIENT_SOUND", "MuteAmbientSound"},       {"SOLO_AMBIENT_SOUND", "MuteSoloAmbientSound"},
        {"MEDIA_PLAYBACK", "MuteMediaAmbientSound"}, {"SOLO_AMBIENT_SOUND", "MuteSoloAmbientSound"},
        {"solo_ambient_sound", std::nullopt},        {"", std::nullopt},
    };
    // The factory keeps all its calls, so the expected list grows with each mode instead of being
    // rebuilt.
    std::vector<Call> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Mute::Enable(c.mode);
        if (c.function) {
            expected.push_back({kId, *c.function});
        }
        EXPECT_EQ(contexts->calls(), expected);
    }
    // Without an argument the mode is the solo ambient one.
    Mute::Enable();
    expected.push_back({kId, "MuteSoloAmbientSound"});
    EXPECT_EQ(contexts->calls(), expected);

    EXPECT_EQ(contexts->contextsMade(), 1);
    EXPECT_EQ(contexts->contextTypes(), std::vector<std::string>{""});
    // Six table rows and the call without argument make seven plays, including the modes that call
    // no function.
    EXPECT_EQ(silentPlays(), static_cast<int>(cases.size()) + 1);
    EXPECT_EQ(trace.str(), "");
}

TEST_F(MuteTest, ElsewhereEnableOnlyMakesTheContextAndTraces)
{
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        // A new factory and an emptied stream let each pass count from zero.
        contexts = std::make_shared<platform::RecordingExtensionContextFactory>();
        contexts->setAvailable(available);
        trace.str("");
        setUp(kLinux);
        EXPECT_FALSE(Mute::runsOnIos());
        Mute::Enable();
        Mute::Enable(Mute::MEDIA_PLAYBACK);
        EXPECT_EQ(contexts->contextsMade(), available ? 1 : 0);
        EXPECT_TRUE(contexts->calls().empty());
        EXPECT_EQ(silentPlays(), 0);
        // One line for each of the two Enable calls; the notice is not limited to the first.
        EXPECT_EQ(trace.str(), "Mute extensions run only for iOS devices\n"
                               "Mute extensions run only for iOS devices\n");
    }
}

TEST_F(MuteTest, NeitherAFailedSilenceNorAMissingContextStopsEnable)
{
    // The system's only owner is inside the block, so this pointer has expired by the time Mute
    // gets it.
    std::weak_ptr<platform::SoundSystem> gone;
    {
        const auto shortLived = platform::ManualSoundSystem::create();
        gone = shortLived;
    }
    setUp(kIphone, gone);
    Mute::Enable();
    EXPECT_NE(trace.str().find("Mute: the silent sound could not be played: the sound system is gone"),
              std::string::npos)
        << trace.str();
    // The failed sound is only traced, and the mode function is still called.
    EXPECT_EQ(contexts->calls(), (std::vector<Call>{{kId, "MuteSoloAmbientSound"}}));

    // The reverse case: the sound system works but no context can be made. The silence plays once
    // and nothing is traced.
    contexts = std::make_shared<platform::RecordingExtensionContextFactory>();
    contexts->setAvailable(false);
    trace.str("");
    setUp(kIphone);
    EXPECT_NO_THROW(Mute::Enable());
    EXPECT_EQ(silentPlays(), 1);
    EXPECT_EQ(trace.str(), "");
}

TEST_F(MuteTest, DisposeAndANewSetupEndTheContextAndTheNextEnableMakesAnother)
{
    setUp(kIphone);
    Mute::Enable();
    Mute::dispose();
    // A second dispose finds no context to end, so the count stays at 1.
    Mute::dispose();
    EXPECT_EQ(contexts->contextsDisposed(), 1);
    // Dispose ends the context but keeps the settings, so Enable works without a new setup.
    Mute::Enable();
    EXPECT_EQ(contexts->contextsMade(), 2);
    setUp(kIphone);
    // This setup ends the second context, the one made after dispose.
    EXPECT_EQ(contexts->contextsDisposed(), 2);
    EXPECT_EQ(contexts->calls().size(), 2U);
}

TEST_F(MuteTest, IosIsAnOsDescriptionThatNamesAnIphoneOrAnIpad)
{
    // "IPAD" shows that the case of the name does not matter, unlike that of the mode names.
    const std::pair<const char*, bool> cases[] = {
        {"iPhone OS 7.0 iPhone5,1", true},
        {"iPhone OS 6.1 iPad2,1", true},
        {"IPAD", true},
        {kLinux, false},
        {"Android 4.4", false},
        {"", false},
    };
    for (const auto& [description, ios] : cases) {
        SCOPED_TRACE(description);
        setUp(description);
        EXPECT_EQ(Mute::runsOnIos(), ios);
    }
}

TEST_F(MuteTest, TheBuiltSilentSoundPlaysThroughTheMixer)
{
    // Needs the environment variable to point at the built assets; without it the test stops here
    // as failed.
    const char* assets = std::getenv("TOVI_ASSETS");
    ASSERT_NE(assets, nullptr);
    // Held in a local for the whole test, because Mute receives only a weak pointer.
    const auto mixer = std::make_shared<platform::SdlSoundSystem>();
    Mute::setup(contexts, platform::FixedOsInfo(kIphone), mixer,
                std::filesystem::path(assets) / "sounds" / "sndSilencio.ogg", trace);
    Mute::Enable();
    // A sound that could not be played would leave a line here, so an empty trace is the evidence
    // that the real file played.
    EXPECT_EQ(trace.str(), "");
    EXPECT_EQ(contexts->calls().size(), 1U);
}

} // namespace
