/*
 * Checks the game's static state: flags derived from the OS description, the analytics record each
 * track operation sends, the shape of the two intro texts, and the errors raised without a
 * runtime. The device and the tracker are replaced by doubles that give a fixed description and
 * keep what they are sent. Because static state outlives a test, it is reset both before and
 * after.
 */
#include "game/Global.hpp"

#include "doubles/services/FixedOsInfo.hpp"
#include "doubles/services/RecordingAnalyticsTracker.hpp"
#include "platform/app/Device.hpp"
#include "platform/services/OsInfo.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

using Record = platform::RecordingAnalyticsTracker::Record;

class GlobalTest : public ::testing::Test {
protected:
    void SetUp() override { Global::reset(); }
    void TearDown() override { Global::reset(); }

    void describe(const std::string& description)
    {
        _device.os = std::make_shared<platform::FixedOsInfo>(description);
        // Points at a member of the fixture, so it is good only for as long as the test lasts.
        Global::device = &_device;
        Global::setLowIphone();
        Global::setLineasIpad();
    }

    platform::Device _device;
};

struct DeviceCase {
    const char* description;
    bool suavizado;
    bool isIphone;
    bool isIpad;
};

TEST_F(GlobalTest, DeviceFlagsFollowTheOsDescriptionInAnyLetterCase)
{
    // Names are looked for anywhere in the text. iPhone2 turns smoothing off, with or without a
    // number after it, while iphone3 keeps it. The two kinds do not exclude each other: a text
    // holding both iPhone and iPad sets both flags. An empty one leaves smoothing on and both
    // flags false.
    const DeviceCase cases[] = {
        {"iPhone OS 3.1 iPhone2,1", false, true, false},
        {"IPHONE2", false, true, false},
        {"iphone3,1", true, true, false},
        {"iPhone OS iPad2,5", true, true, true},
        {"iPad3,4", true, false, true},
        {"Linux 6.1.0-18-amd64 x86_64", true, false, false},
        {"", true, false, false},
    };
    for (const auto& c : cases) {
        // The flags would otherwise carry over from the case before.
        Global::reset();
        describe(c.description);
        EXPECT_EQ(Global::suavizado, c.suavizado) << c.description;
        EXPECT_EQ(Global::suavizadoValue, c.suavizado ? "bilinear" : "none") << c.description;
        EXPECT_EQ(Global::isIphone, c.isIphone) << c.description;
        EXPECT_EQ(Global::isIpad, c.isIpad) << c.description;
    }
}

// Plays a system whose description cannot be read.
class ThrowingOsInfo final : public platform::OsInfo {
public:
    std::string description() const override { throw std::runtime_error("uname failed"); }
};

TEST_F(GlobalTest, AnOsDescriptionThatCannotBeReadLeavesTheFlags)
{
    // Set to the opposite of its reset value, to tell a flag that was left alone from one cleared
    // by the failure.
    Global::isIpad = true;
    _device.os = std::make_shared<ThrowingOsInfo>();
    Global::device = &_device;
    EXPECT_NO_THROW(Global::setLowIphone());
    EXPECT_NO_THROW(Global::setLineasIpad());
    EXPECT_TRUE(Global::suavizado);
    EXPECT_FALSE(Global::isIphone);
    EXPECT_TRUE(Global::isIpad);
}

// One operation with the whole record expected from it on either platform.
struct TrackCase {
    std::function<void()> call;
    Record ios;
    Record android;
};

Record page(std::string text)
{
    // A pageview fills the second field and an event the last two. The others must stay empty, as
    // records are compared whole.
    return {"pageview", std::move(text), {}, {}};
}

Record event(bool ios, std::string action)
{
    return {"event", {}, ios ? "TOVI DEDAVUVU IOS" : "TOVI DEDAVUVU ANDROID", std::move(action)};
}

TEST_F(GlobalTest, EachTrackOperationSendsItsOneRecordOnBothPlatforms)
{
    std::vector<TrackCase> cases = {
        {Global::trackMenu, page("HOME/IOS"), page("HOME/ANDROID")},
        {Global::trackInstrucciones, page("INSTRUCCIONES/IOS"), page("INSTRUCCIONES/ANDROID")},
        {Global::trackPlantillas, page("DESCARGA_DE_PLANTILLAS/IOS"), page("DESCARGA_DE_PLANTILLAS/ANDROID")},
        {Global::trackEscenario1, page("INICIO_ESCENARIO_1/IOS"), page("INICIO_ESCENARIO_1/ANDROID")},
        {Global::trackEscenario2, page("INICIO_ESCENARIO_2/IOS"), page("INICIO_ESCENARIO_2/ANDROID")},
        {Global::trackEscenario3, page("INICIO_ESCENARIO_3/IOS"), page("INICIO_ESCENARIO_3/ANDROID")},
    };
    // Operations with the same action text on both platforms; their records differ only in the
    // field before it, which names the platform.
    const std::vector<std::pair<std::function<void()>, std::string>> sameAction = {
        {Global::trackFinEscenario1, "FIN ESCENARIO 1"},
        {Global::trackFinEscenario2, "FIN ESCENARIO 2"},
        {Global::trackFinEscenario3, "FIN ESCENARIO 3"},
        {Global::trackMuerteEscenario1, "MUERTE ESCENARIO 1"},
        {Global::trackMuerteEscenario2, "MUERTE ESCENARIO 2"},
        {Global::trackMuerteEscenario3, "MUERTE ESCENARIO 3"},
        {Global::trackDescargarPlantilla1, "DESCARGA PLANTILLA BICHO"},
    };
    for (const auto& [call, action] : sameAction) {
        cases.push_back({call, event(true, action), event(false, action)});
    }
    // This operation and the next word the action differently on each platform, so they cannot go
    // through the table above.
    cases.push_back({Global::trackDescargarPlantilla2,
                     event(true, "DESCARGA PLANTILLA DE MONSTRUOS DE CUENTO"),
                     event(false, "DESCARGA PLANTILLA CUENTO")});
    cases.push_back({Global::trackDescargarPlantilla3,
                     event(true, "DESCARGA PLANTILLA DE MONSTRUOS DE CLASICOS"),
                     event(false, "DESCARGA PLANTILLA CLASICOS")});
    // 6 pageviews, 7 shared actions and 2 with wording of their own make 15. A new operation has
    // to be added to the tables and to this number.
    ASSERT_EQ(cases.size(), 15u);

    // An iPad and an iPhone must both report as IOS. The third description sets neither flag, and
    // anything of that kind reports as ANDROID.
    for (const char* device : {"iPad2,5", "iPhone5,1", "Linux 6.1.0 x86_64"}) {
        Global::reset();
        describe(device);
        const bool ios = Global::isIpad || Global::isIphone;
        for (const auto& c : cases) {
            // A new tracker for each call, so that the count of 1 below covers that call alone.
            auto tracker = std::make_shared<platform::RecordingAnalyticsTracker>();
            Global::tracker = tracker;
            c.call();
            ASSERT_EQ(tracker->records().size(), 1u) << device;
            EXPECT_EQ(tracker->records()[0], ios ? c.ios : c.android) << device;
        }
    }
}

TEST_F(GlobalTest, TheIntroTextsHaveTheirShape)
{
    // Splits at newlines and keeps empty lines, which the checks below depend on: "a", two
    // newlines and "b" give "a", "" and "b". What follows the last newline is added after the
    // loop, so a text without any newline comes back as one line.
    auto lines = [](std::string_view text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n', start)) {
            out.emplace_back(text.substr(start, nl - start));
            start = nl + 1;
        }
        out.emplace_back(text.substr(start));
        return out;
    };
    const auto first = lines(Global::textoBocadillo);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_TRUE(std::none_of(first.begin(), first.end(), [](const std::string& l) { return l.empty(); }));

    const auto second = lines(Global::textoBocadillo2);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_FALSE(second[0].empty());
    EXPECT_FALSE(second[2].empty());
    // The fourth line is a blank one that sets the last line apart.
    EXPECT_TRUE(second[3].empty());
    // The checks below read the last two characters, so there must be at least two. Together they
    // ask for exactly one space at the end.
    ASSERT_GE(second[4].size(), 2u);
    EXPECT_EQ(second[4].back(), ' ');
    EXPECT_NE(second[4][second[4].size() - 2], ' ');
}

TEST_F(GlobalTest, ThePlatformAccessorsRefuseAMissingRuntime)
{
    // This fixture sets up no runtime, so both accessors have to throw.
    EXPECT_THROW(Global::tweens(), std::logic_error);
    EXPECT_THROW(Global::juggler(), std::logic_error);
}

} // namespace
} // namespace game
