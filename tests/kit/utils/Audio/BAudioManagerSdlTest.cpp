/*
 * Plays a short tone through the SDL sound system to check that the static audio manager also
 * works with channels that run in real time. The test starts a looping track and two plays of one
 * effect while muted, lifts the mute, then pumps until both effect plays have left the list and
 * the track has wrapped.
 */
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "platform/sound/SdlSoundOptions.hpp"
#include "platform/sound/SdlSoundSystem.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundChannel.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

using kit::BAudioManager;

// Pumps until the condition holds; SDL's dummy driver plays in real time.
bool pumpUntil(platform::SoundSystem& system, const std::function<bool()>& condition)
{
    // A deadline on the steady clock turns a condition that never holds into a failed expectation
    // after five seconds instead of a hang.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        system.pump();
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(BAudioManagerSdl, AnEffectPlaysOutAndAMutedLoopingTrackRunsPastItsEnd)
{
    const char* fixtures = std::getenv("TOVI_FIXTURES");
    // Fatal, because building a path from a null pointer is undefined.
    ASSERT_NE(fixtures, nullptr);
    const std::filesystem::path tone = std::filesystem::path(fixtures) / "sound" / "tone.ogg";
    platform::SdlSoundOptions options;
    options.bufferFrames = 256;
    platform::SdlSoundSystem system(options);
    BAudioManager::init();

    const auto effect = kit::BSound::create(system.load(tone));
    const auto music = std::make_shared<kit::BMusic>(system.load(tone));
    BAudioManager::setMute(true);
    BAudioManager::playMusic(music, true, 100.0);
    BAudioManager::playSound(effect);
    BAudioManager::playSound(effect);
    ASSERT_EQ(BAudioManager::sounds().size(), 2U);
    BAudioManager::setMute(false);
    EXPECT_DOUBLE_EQ(effect->channelSound()->soundTransform().volume, 1.0);
    EXPECT_DOUBLE_EQ(BAudioManager::channelMusic()->soundTransform().volume, 1.0);

    EXPECT_TRUE(pumpUntil(system, [&] { return BAudioManager::sounds().empty(); }));
    EXPECT_FALSE(effect->isPlaying());
    // The 250 ms track loops: its position wraps while it stays the current music.
    double last = 0.0;
    EXPECT_TRUE(pumpUntil(system, [&] {
        // A wrap shows as a smaller reading, for example 240 and then 10. Starting `last` at 0.0
        // keeps the first reading from counting as one.
        const double now = BAudioManager::channelMusic()->position();
        const bool wrapped = now < last;
        last = now;
        return wrapped;
    }));
    EXPECT_TRUE(music->isPlaying());

    BAudioManager::stopAll();
    EXPECT_EQ(BAudioManager::CurrentMusic(), nullptr);
    BAudioManager::init();
}

} // namespace
