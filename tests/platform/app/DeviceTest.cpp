/*
 * Builds a bundle of app services, once from the real desktop ones and once from test doubles, and
 * checks how it behaves inside a headless frame loop. Each test makes its own harness and
 * temporary folder, and the desktop tests point the user's folders into that folder. Sound
 * completions are delivered by the frame loop, so a test waiting for one has to keep stepping. The
 * test without an audio device also changes an environment variable of the whole process and sets
 * it again afterwards.
 */
#include "platform/app/Device.hpp"

#include "doubles/app/DeviceDoubles.hpp"
#include "doubles/services/RecordingAnalyticsTracker.hpp"
#include "doubles/services/RecordingExitRequest.hpp"
#include "doubles/services/RecordingExtensionContextFactory.hpp"
#include "doubles/services/RecordingKeepAwake.hpp"
#include "doubles/services/RecordingLinkOpener.hpp"
#include "doubles/services/RecordingPhotoGallery.hpp"
#include "doubles/sound/ManualSoundChannel.hpp"
#include "doubles/sound/ManualSoundSystem.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/services/AnalyticsTracker.hpp"
#include "platform/services/ExitRequest.hpp"
#include "platform/services/ExtensionContextFactory.hpp"
#include "platform/services/FileAnalyticsTracker.hpp"
#include "platform/services/KeepAwake.hpp"
#include "platform/services/LinkOpener.hpp"
#include "platform/services/OsInfo.hpp"
#include "platform/services/PhotoGallery.hpp"
#include "platform/services/PicturesFolderGallery.hpp"
#include "platform/services/WebViewFactory.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundChannel.hpp"
#include "platform/sound/SoundSystem.hpp"
#include "platform/storage/RecordStore.hpp"
#include "platform/storage/XdgPaths.hpp"
#include "support/HeadlessHarness.hpp"
#include "support/TempDir.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using platform::Device;
using platform::DeviceDoubles;
using platform::Event;
using platform::SoundChannel;
using platform::test::HeadlessHarness;
using platform::test::TempDir;

namespace {

// The user's folders inside a test folder.
platform::XdgPaths pathsIn(const TempDir& dir)
{
    const std::map<std::string, std::string> env{{"HOME", dir.file("home")},
                                                 {"XDG_DATA_HOME", dir.file("data")},
                                                 {"XDG_CONFIG_HOME", dir.file("config")}};
    // The map is captured by value so that the lookup still works after this function has
    // returned. A name outside the map counts as unset, which keeps the real environment out of
    // the tests.
    return platform::XdgPaths([env](const std::string& name) -> std::optional<std::string> {
        const auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
}

std::filesystem::path tone()
{
    const char* fixtures = std::getenv("TOVI_FIXTURES");
    // Building a path from a null pointer is undefined, so a missing variable is reported here by
    // name.
    if (fixtures == nullptr) {
        throw std::runtime_error("TOVI_FIXTURES is set by the test CMake");
    }
    return std::filesystem::path(fixtures) / "sound" / "tone.ogg";
}

// Steps frames of 1/60 s, with real time passing between them for the audio device, until the
// condition holds or five seconds have passed.
bool stepUntil(HeadlessHarness& h, const std::function<bool()>& condition)
{
    // A steady clock keeps the limit at five seconds even if the system time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        // The step comes before the check, so a condition that already holds still costs one
        // frame.
        h.step();
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

} // namespace

TEST(Device, TheFrameLoopDeliversARealSoundsCompletionBeforeTheFramesOwnEvents)
{
    TempDir dir;
    HeadlessHarness h;
    std::ostringstream report;
    const Device device = Device::desktop(h.runtime(), "tovi-dedavuvu", pathsIn(dir), report);
    int enterFrames = 0;
    h.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++enterFrames; });

    const auto sound = device.sound->load(tone());
    const auto channel = sound->play();
    ASSERT_TRUE(channel);
    int completions = 0;
    std::uint64_t frameOfCompletion = 0;
    // No real count can be -1, so a listener that never ran cannot pass for one that ran before
    // any ENTER_FRAME.
    int enterFramesBefore = -1;
    channel->addCompleteListener([&](SoundChannel&) {
        ++completions;
        // Both counts are taken inside the listener because the same frame goes on to send its own
        // ENTER_FRAME. Read after stepUntil returns, they would no longer show which came first.
        frameOfCompletion = h.runtime().frameCount();
        enterFramesBefore = enterFrames;
    });
    ASSERT_TRUE(stepUntil(h, [&] { return completions > 0; })) << "the 250 ms tone never completed";
    // In the input phase of a frame: every earlier frame's ENTER_FRAME has run, this one's not yet.
    EXPECT_EQ(static_cast<std::uint64_t>(enterFramesBefore), frameOfCompletion);
    // Five more frames would reveal a completion that is delivered twice.
    h.step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(report.str(), "");
}

TEST(Device, DesktopServicesKeepTheirFilesInTheAppsFolders)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "config" / "tovi-dedavuvu");
    // The settings have to be on disk before the device is built. The temporary stream closes at
    // the end of this statement, which flushes the text to the file.
    std::ofstream(dir.path() / "config" / "tovi-dedavuvu" / "settings.json") << R"({"gaId": "UA-1234-5"})";
    HeadlessHarness h;
    std::ostringstream report;
    const Device device = Device::desktop(h.runtime(), "tovi-dedavuvu", pathsIn(dir), report);

    EXPECT_EQ(device.records->folder(), dir.path() / "data" / "tovi-dedavuvu");
    EXPECT_EQ(device.settings.gaId(), "UA-1234-5");
    // The cast proves which implementation was chosen and gives access to account(), which is then
    // checked. The assertion after it stops the test before a null pointer is used.
    const auto* tracker = dynamic_cast<platform::FileAnalyticsTracker*>(device.analytics.get());
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->account(), "UA-1234-5");
    device.analytics->trackEvent("TOVI DEDAVUVU ANDROID", "FIN ESCENARIO 1");
    // The log is read while the tracker is still alive, so the event must have reached the file by
    // the time trackEvent returned, not merely when the tracker is destroyed.
    std::ifstream log(dir.path() / "data" / "tovi-dedavuvu" / "analytics.jsonl");
    std::string line;
    std::getline(log, line);
    EXPECT_NE(line.find("FIN ESCENARIO 1"), std::string::npos) << line;
    const auto* gallery = dynamic_cast<platform::PicturesFolderGallery*>(device.gallery.get());
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->folder(), dir.path() / "home" / "Pictures");

    // What this desktop lacks makes nothing, so callers take their other path.
    EXPECT_FALSE(device.webViews->available());
    EXPECT_EQ(device.webViews->create(), nullptr);
    EXPECT_EQ(device.extensions->create("com.example.mute", ""), nullptr);
    EXPECT_NE(device.os->description(), "");
    ASSERT_TRUE(device.links && device.keepAwake);

    EXPECT_FALSE(h.runtime().exitRequested());
    // No frame is stepped between the two checks: the request must show in the runtime at once.
    device.exit->requestExit();
    EXPECT_TRUE(h.runtime().exitRequested());
    EXPECT_EQ(report.str(), "");

    // The app name becomes a folder name under the data and config folders. An empty name, one
    // that climbs out, one with a separator and one with a leading dot must each be refused.
    for (const char* bad : {"", "../elsewhere", "a/b", ".hidden"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Device::desktop(h.runtime(), bad, pathsIn(dir), report), std::invalid_argument);
    }
}

TEST(Device, WithoutAnAudioDeviceTheSoundsPlaySilentlyAndStillComplete)
{
    // The value is copied into a string because the pointer from getenv may become invalid once
    // setenv changes the variable.
    const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    // Set before the harness and the device are made, so that SDL meets a driver name it cannot
    // match if it opens audio while they are built.
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    TempDir dir;
    HeadlessHarness h;
    std::ostringstream report;
    // The optional lets the device be built inside the try block and used after it, once the
    // variable has been set again.
    std::optional<Device> device;
    try {
        device = Device::desktop(h.runtime(), "tovi-dedavuvu", pathsIn(dir), report);
    } catch (...) {
        // The variable is put back on the failing path too, since later tests in this process
        // would otherwise run without audio.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        throw;
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    // Falling back to silence must be reported, whereas the test with working audio expects an
    // empty report.
    EXPECT_NE(report.str().find("silently"), std::string::npos) << report.str();
    int completions = 0;
    const auto channel = device->sound->load(tone())->play();
    ASSERT_TRUE(channel);
    channel->addCompleteListener([&](SoundChannel&) { ++completions; });
    EXPECT_TRUE(stepUntil(h, [&] { return completions > 0; }));
}

TEST(Device, TheExitRequestOutlivingItsRuntimeDoesNothing)
{
    TempDir dir;
    std::shared_ptr<platform::ExitRequest> exit;
    {
        HeadlessHarness h;
        std::ostringstream report;
        const Device device = Device::desktop(h.runtime(), "tovi-dedavuvu", pathsIn(dir), report);
        exit = device.exit;
    }
    // The harness and its runtime were destroyed at the end of the block, and only this shared
    // pointer keeps the request alive. There is nothing to compare afterwards: returning without a
    // crash is the result.
    exit->requestExit();
}

TEST(Device, DoublesStandInForEveryServiceAndTheirSoundsCompleteInTheInputPhase)
{
    TempDir dir;
    HeadlessHarness h;
    DeviceDoubles doubles(dir.path() / "records");
    const Device device = doubles.device(h.runtime());
    // Comparing pointers shows that the device hands out the very objects the test holds, so
    // whatever they record can be read back through the doubles.
    EXPECT_EQ(device.sound, doubles.sound);
    EXPECT_EQ(device.records->folder(), dir.path() / "records");
    EXPECT_EQ(device.analytics, doubles.analytics);
    EXPECT_EQ(device.gallery, doubles.gallery);
    EXPECT_EQ(device.links, doubles.links);
    EXPECT_EQ(device.os->description(), "Linux 6.1.0 x86_64");
    EXPECT_EQ(device.keepAwake, doubles.keepAwake);
    EXPECT_TRUE(device.webViews->available());
    EXPECT_EQ(device.extensions, doubles.extensions);
    EXPECT_EQ(device.settings.gaId(), platform::Settings::kDefaultGaId);
    device.exit->requestExit();
    EXPECT_EQ(doubles.exit->requests(), 1);
    // The double counts the request and leaves the runtime running, unlike the desktop service.
    EXPECT_FALSE(h.runtime().exitRequested());

    std::vector<std::string> log;
    h.runtime().keyboard().addEventListener(platform::KeyboardEvent::KEY_DOWN,
                                            [&](Event&) { log.push_back("key"); });
    h.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("enterFrame"); });
    const auto channel = device.sound->load("hit.ogg")->play();
    ASSERT_TRUE(channel);
    channel->addCompleteListener([&](SoundChannel&) { log.push_back("complete"); });
    // Finishing the channel here logs nothing yet; the listener runs during the step below.
    doubles.sound->channels().back()->finish();
    h.runtime().scheduler().setTimeout(0, [&] { log.push_back("timeout"); });
    h.keyDown(platform::Keyboard::LEFT);
    h.step();
    // The actions were queued as finish, timeout, key, but they are logged in another order. The
    // sequence therefore comes from the phases of the frame and not from the order of the calls
    // above.
    EXPECT_EQ(log, (std::vector<std::string>{"key", "complete", "timeout", "enterFrame"}));
}
