/*
 * Walks the manual sound system through plays that end when the test says so. A play takes one of
 * two channels, finish() ends it and frees the channel, and the completion waits for pump().
 * Stopping a finished play before the pump cancels its completion.
 */
#include "doubles/sound/ManualSoundSystem.hpp"

#include "doubles/sound/ManualSoundChannel.hpp"
#include "platform/sound/Sound.hpp"

#include <gtest/gtest.h>

namespace {

using platform::ManualSoundChannel;
using platform::SoundChannel;

TEST(ManualSoundSystem, PlaysEndWhenTheTestSaysAndCompleteAtThePump)
{
    const auto system = platform::ManualSoundSystem::create(2);
    system->setLength("jump.ogg", 250.0);
    const auto sound = system->load("jump.ogg");
    EXPECT_DOUBLE_EQ(sound->length(), 250.0);
    // A file without a set length counts as 1000 ms long.
    EXPECT_DOUBLE_EQ(system->load("other.ogg")->length(), 1000.0);

    const auto first = sound->play(40.0, 3, platform::SoundTransform{1.2, 0.0});
    const auto second = sound->play();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Both channels are busy, so play gives null and adds no entry to channels().
    EXPECT_EQ(sound->play(), nullptr);
    ASSERT_EQ(system->channels().size(), 2U);
    const ManualSoundChannel& made = *system->channels()[0];
    EXPECT_EQ(made.file(), "jump.ogg");
    EXPECT_DOUBLE_EQ(made.startMs(), 40.0);
    EXPECT_EQ(made.loops(), 3);
    EXPECT_DOUBLE_EQ(first->position(), 40.0);
    EXPECT_DOUBLE_EQ(first->soundTransform().volume, 1.2);

    int firstDone = 0;
    int secondDone = 0;
    first->addCompleteListener([&](SoundChannel&) { ++firstDone; });
    const auto unsubscribed = second->addCompleteListener([&](SoundChannel&) { ++secondDone; });
    second->removeCompleteListener(unsubscribed);

    system->channels()[0]->finish();
    system->channels()[1]->finish();
    EXPECT_EQ(system->busyChannels(), 0);
    // Finishing moves the position from the start at 40 to the full length of 250, before
    // listeners are told.
    EXPECT_DOUBLE_EQ(first->position(), 250.0);
    EXPECT_EQ(firstDone, 0);
    system->pump();
    // The second pump shows that a completion is delivered once.
    system->pump();
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);

    const auto stopped = sound->play();
    ASSERT_TRUE(stopped);
    int stoppedDone = 0;
    stopped->addCompleteListener([&](SoundChannel&) { ++stoppedDone; });
    // The newest play is last in the list.
    system->channels().back()->finish();
    stopped->stop();
    system->pump();
    EXPECT_EQ(stoppedDone, 0);
}

} // namespace
