/*
 * Checks the static audio manager with its effects and music on a hand-driven sound system that
 * records each started channel in order. A test plays something, reads channel(n) for the n-th
 * start counted from 0, and ends a play with finish() followed by pump(), because completions are
 * delivered by the pump. The manager's state outlives a single test, so the fixture calls init
 * around each one, and tests that loop over cases call init and replace the sound system on each
 * pass so that channel numbers start at 0 again.
 */
#include "kit/utils/Audio/BAudioManager.hpp"

#include "doubles/core/ManualClock.hpp"
#include "doubles/sound/ManualSoundChannel.hpp"
#include "doubles/sound/ManualSoundSystem.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Tweener.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kit::BAudioManager;
using kit::BMusic;
using kit::BSound;
using platform::ManualSoundChannel;
using platform::Sound;

class BAudioManagerTest : public ::testing::Test {
protected:
    // init runs before and after each test because the manager is static. The destructor body runs
    // before the members are destroyed, so the sound system still exists during the final init.
    BAudioManagerTest() { BAudioManager::init(); }
    ~BAudioManagerTest() override { BAudioManager::init(); }

    // Each call makes a separate effect, even for the same file name, so two calls with the
    // default give two independent entries in the manager's list.
    std::shared_ptr<BSound> effect(const std::string& file = "effect.ogg")
    {
        return BSound::create(system->load(file));
    }
    std::shared_ptr<BMusic> track(const std::string& file = "track.ogg")
    {
        return std::make_shared<BMusic>(system->load(file));
    }
    // Effects and music share one numbering in start order. at() throws for a play that never got
    // a channel, so a wrong index fails the test instead of reading past the end.
    ManualSoundChannel& channel(std::size_t index) { return *system->channels().at(index); }
    // Reads the volume on the channel, not the one wanted by the effect or track. The two differ
    // under a mute: the channel is at 0 while volume() keeps its value.
    static double heard(const ManualSoundChannel& played) { return played.soundTransform().volume; }
    // How many times the effect stands in the manager's list.
    static long listed(const std::shared_ptr<BSound>& sound)
    {
        const auto& list = BAudioManager::sounds();
        // Compares pointers, so an effect played twice counts as 2 and another effect made from
        // the same file counts as 0.
        return std::count(list.begin(), list.end(), sound);
    }

    std::shared_ptr<platform::ManualSoundSystem> system = platform::ManualSoundSystem::create();
};

TEST_F(BAudioManagerTest, AnEffectPlayedTwiceIsListedTwiceAndEachCompletionTakesOneEntry)
{
    // Whichever play completes first clears the flag and one entry; the other goes on sounding.
    for (const std::size_t firstDone : {0U, 1U}) {
        SCOPED_TRACE(firstDone);
        BAudioManager::init();
        // A new system makes channel(0) and channel(1) the two plays of this pass.
        system = platform::ManualSoundSystem::create();
        const auto jump = effect();
        BAudioManager::playSound(jump);
        BAudioManager::playSound(jump, 120.0);
        ASSERT_EQ(system->channels().size(), 2U);
        EXPECT_EQ(listed(jump), 2);
        // An effect refers only to its newest channel; the older play goes on without being
        // reachable through channelSound().
        EXPECT_EQ(jump->channelSound().get(), &channel(1));
        EXPECT_DOUBLE_EQ(channel(1).startMs(), 120.0);
        EXPECT_EQ(channel(1).loops(), 0);
        EXPECT_TRUE(jump->isPlaying());

        channel(firstDone).finish();
        EXPECT_EQ(listed(jump), 2) << "completions wait for the pump";
        system->pump();
        EXPECT_FALSE(jump->isPlaying());
        EXPECT_EQ(listed(jump), 1);
        // 1 - firstDone is the other play: channel 1 when 0 finished first, and channel 0 when 1
        // did.
        EXPECT_FALSE(channel(1 - firstDone).stopped());

        channel(1 - firstDone).finish();
        system->pump();
        // The flag is already down when this second completion arrives, yet it must still take its
        // own entry, or the list would keep an effect that no longer sounds.
        EXPECT_EQ(listed(jump), 0);
    }
}

TEST_F(BAudioManagerTest, EffectsAndMusicStartAtTheirVolumeOrSilentByTheSwitches)
{
    struct Case {
        const char* name;
        bool mute;
        bool muteMusic;
        bool muteSounds;
        double effectHeard;
        double musicHeard;
        double musicStart;
    };
    // Volumes above 1 pass unchanged; a muted track ignores its start position.
    const Case cases[] = {
        {"no switch", false, false, false, 1.4, 0.6, 500.0},
        {"global mute", true, false, false, 0.0, 0.0, 0.0},
        {"music mute", false, true, false, 1.4, 0.0, 0.0},
        {"effects mute", false, false, true, 0.0, 0.6, 500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BAudioManager::init();
        system = platform::ManualSoundSystem::create();
        // The switches are set before anything plays, so this covers the volume chosen at the
        // start of a play, not a change to a running channel.
        BAudioManager::setMute(c.mute);
        BAudioManager::setMuteMusic(c.muteMusic);
        BAudioManager::setMuteSounds(c.muteSounds);
        const auto hit = effect();
        hit->setVolume(1.4);
        const auto music = track();
        music->setVolume(0.6);

        // The order of these three calls fixes the numbers below: channel 0 is the single effect
        // play, 1 the music and 2 the looped effect play.
        BAudioManager::playSound(hit);
        BAudioManager::playMusic(music, true, 500.0);
        BAudioManager::playLoopSound(hit);

        EXPECT_DOUBLE_EQ(heard(channel(0)), c.effectHeard);
        EXPECT_DOUBLE_EQ(heard(channel(2)), c.effectHeard);
        EXPECT_DOUBLE_EQ(heard(channel(1)), c.musicHeard);
        EXPECT_DOUBLE_EQ(channel(1).startMs(), c.musicStart);
        EXPECT_EQ(channel(1).loops(), Sound::kLoopForever);
        EXPECT_EQ(channel(2).loops(), Sound::kLoopForever);
        // Muting acts on the channel alone. The wanted volumes stay at 1.4 and 0.6, which is what
        // lets a lifted mute bring them back.
        EXPECT_DOUBLE_EQ(hit->volume(), 1.4);
        EXPECT_DOUBLE_EQ(music->volume(), 0.6);
    }
}

TEST_F(BAudioManagerTest, TheGlobalMuteSilencesOnlyTheNewestChannelOfEachListedPlayingEffect)
{
    const auto twice = effect("twice.ogg");
    const auto cleared = effect("cleared.ogg");
    twice->setVolume(0.8);
    cleared->setVolume(0.9);
    const auto music = track();
    // Channel numbers from here: 0 is the music, 1 and 2 are the older and newer play of "twice",
    // 3 and 4 those of "cleared".
    BAudioManager::playMusic(music);
    BAudioManager::playSound(twice);
    BAudioManager::playSound(twice);
    BAudioManager::playSound(cleared);
    BAudioManager::playSound(cleared);
    // The older play of "cleared" completes: its flag is down while its newer play sounds on.
    channel(3).finish();
    system->pump();
    ASSERT_FALSE(cleared->isPlaying());

    BAudioManager::setMute(true);
    EXPECT_DOUBLE_EQ(heard(channel(0)), 0.0);
    EXPECT_DOUBLE_EQ(heard(channel(1)), 0.8) << "an older overlapping play keeps its volume";
    EXPECT_DOUBLE_EQ(heard(channel(2)), 0.0);
    EXPECT_DOUBLE_EQ(heard(channel(4)), 0.9) << "a play whose flag was cleared keeps its volume";
    // The global switch makes both queries answer true, although neither the music nor the effects
    // switch was set.
    EXPECT_TRUE(BAudioManager::isMutedMusic());
    EXPECT_TRUE(BAudioManager::isMutedSounds());

    BAudioManager::setMute(false);
    EXPECT_DOUBLE_EQ(heard(channel(0)), 1.0);
    // Lifting the mute writes the wanted 0.8 back to the channel that had been silenced. Channel 4
    // was passed over by the mute and reads 0.9 throughout.
    EXPECT_DOUBLE_EQ(heard(channel(2)), 0.8);
    EXPECT_DOUBLE_EQ(heard(channel(4)), 0.9);
}

TEST_F(BAudioManagerTest, AVolumeChangedWhileMutedIsHeardOnceTheMuteIsLifted)
{
    // A fade run during the mute only moves the wanted volume; 0 stays silent afterwards.
    for (const double faded : {0.7, 0.0}) {
        SCOPED_TRACE(faded);
        BAudioManager::init();
        system = platform::ManualSoundSystem::create();
        platform::ManualClock clock;
        platform::Tweener tweens(clock);
        const auto boss = track();
        const auto coin = effect();
        BAudioManager::playMusic(boss);
        BAudioManager::playSound(coin);
        BAudioManager::setMute(true);

        // The tween lasts 0.7 seconds while the clock advances in milliseconds, so each advance of
        // 350 covers half of it.
        tweens.to(boss, 0.7, {{"volume", faded}});
        clock.advance(350.0);
        tweens.update();
        // The default ease is not pinned down here, so the midpoint is only checked to lie
        // strictly between the target and the starting 1.0.
        EXPECT_GT(boss->volume(), faded);
        EXPECT_LT(boss->volume(), 1.0);
        EXPECT_DOUBLE_EQ(heard(channel(0)), 0.0);
        clock.advance(350.0);
        tweens.update();
        // The effect's volume is set directly and the track's through the tween, so both ways of
        // changing it are covered under the mute.
        coin->setVolume(faded);
        EXPECT_DOUBLE_EQ(heard(channel(0)), 0.0);
        EXPECT_DOUBLE_EQ(heard(channel(1)), 0.0);
        EXPECT_DOUBLE_EQ(boss->volume(), faded);

        BAudioManager::setMute(false);
        EXPECT_DOUBLE_EQ(heard(channel(0)), faded);
        EXPECT_DOUBLE_EQ(heard(channel(1)), faded);
    }
}

TEST_F(BAudioManagerTest, AFadeOfTheCurrentTrackIsHeardAsItRuns)
{
    platform::ManualClock clock;
    platform::Tweener tweens(clock);
    const auto boss = track();
    // Set before playing, so the channel starts silent and the fade alone makes it audible.
    boss->setVolume(0.0);
    BAudioManager::playMusic(boss);
    platform::TweenOptions linear;
    // With a linear ease the midpoint can be computed: half of the way from 0 to 0.7 is 0.35. The
    // comparison allows 1e-9 for rounding.
    linear.ease = platform::Ease::linear;
    tweens.to(boss, 0.7, {{"volume", 0.7}}, linear);
    clock.advance(350.0);
    tweens.update();
    EXPECT_NEAR(heard(channel(0)), 0.35, 1e-9);
    clock.advance(350.0);
    tweens.update();
    EXPECT_DOUBLE_EQ(heard(channel(0)), 0.7);
    // A property name that the track does not offer is refused when the tween is created, not at a
    // later update.
    EXPECT_THROW(tweens.to(boss, 1.0, {{"alpha", 1.0}}), std::invalid_argument);
}

TEST_F(BAudioManagerTest, LiftingTheGlobalMuteLeavesWhatTheOtherSwitchesSilence)
{
    struct Case {
        bool muteMusic;
        bool muteSounds;
        double musicHeard;
        double effectHeard;
    };
    // With only the music switch set, lifting the global mute leaves the track at 0 and returns
    // the effect to 0.5. With only the effects switch set, the track returns to 0.6 and the effect
    // stays at 0.
    const Case cases[] = {{true, false, 0.0, 0.5}, {false, true, 0.6, 0.0}, {true, true, 0.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.muteMusic << c.muteSounds);
        BAudioManager::init();
        system = platform::ManualSoundSystem::create();
        const auto music = track();
        music->setVolume(0.6);
        const auto light = effect();
        light->setVolume(0.5);
        BAudioManager::playMusic(music);
        BAudioManager::playSound(light);
        BAudioManager::setMute(true);
        // Both switches are set while the global mute is on, so lifting it has to consult each of
        // them rather than restore what was heard before.
        BAudioManager::setMuteMusic(c.muteMusic);
        BAudioManager::setMuteSounds(c.muteSounds);
        BAudioManager::setMute(false);
        EXPECT_DOUBLE_EQ(heard(channel(0)), c.musicHeard);
        EXPECT_DOUBLE_EQ(heard(channel(1)), c.effectHeard);

        // Each switch turned off on its own gives its part back.
        BAudioManager::setMuteMusic(false);
        BAudioManager::setMuteSounds(false);
        EXPECT_DOUBLE_EQ(heard(channel(0)), 0.6);
        EXPECT_DOUBLE_EQ(heard(channel(1)), 0.5);
    }
}

TEST_F(BAudioManagerTest, OnceLoopedAnEffectIsClearedOnlyByStopSound)
{
    const auto ghost = effect();
    BAudioManager::playLoopSound(ghost);
    // The looping mark belongs to the effect, not to one play. It survives this plain play, so the
    // completions of both channels leave the flag and the entries alone.
    BAudioManager::playSound(ghost);
    EXPECT_TRUE(ghost->isLooping());
    channel(0).finish();
    channel(1).finish();
    system->pump();
    EXPECT_TRUE(ghost->isPlaying());
    EXPECT_EQ(listed(ghost), 2);

    BAudioManager::playSound(ghost);
    // There are three entries at this point. stopSound takes one away and stops channel 2, the
    // newest, which leaves two entries and a channel 0 that was never stopped.
    BAudioManager::stopSound(ghost);
    EXPECT_EQ(listed(ghost), 2);
    EXPECT_FALSE(channel(0).stopped());
    EXPECT_TRUE(channel(2).stopped());
    EXPECT_FALSE(ghost->isPlaying());
    EXPECT_EQ(ghost->channelSound(), nullptr);
}

TEST_F(BAudioManagerTest, StopSoundStopsOnlyTheNewestPlayAndLeavesAnUnlistedEffectAlone)
{
    const auto shout = effect();
    BAudioManager::playSound(shout);
    BAudioManager::playSound(shout);
    BAudioManager::stopSound(shout);
    EXPECT_EQ(listed(shout), 1);
    EXPECT_FALSE(channel(0).stopped());
    EXPECT_TRUE(channel(1).stopped());
    // The flag goes down although channel 0 is still sounding, since it describes the effect as a
    // whole and not each play.
    EXPECT_FALSE(shout->isPlaying());

    // The older play still completes and takes the last entry.
    channel(0).finish();
    system->pump();
    EXPECT_EQ(listed(shout), 0);

    const auto other = effect();
    BAudioManager::playSound(other);
    // This completion takes the only entry of `other`, so the later stopSound call gets an effect
    // that is no longer listed. It must not touch the loop of `shout` on channel 3.
    channel(2).finish();
    system->pump();
    BAudioManager::playLoopSound(shout);
    BAudioManager::stopSound(other);
    EXPECT_EQ(listed(shout), 1);
    EXPECT_FALSE(channel(3).stopped());
}

TEST_F(BAudioManagerTest, StopAllStopsTheEffectsThenTheMusicAndOnAnEmptyListOnlyTheMusic)
{
    const auto music = track();
    BAudioManager::playMusic(music);
    // No effect has been played yet, so the list is empty and the track alone has to be stopped.
    BAudioManager::stopAll();
    EXPECT_TRUE(channel(0).stopped());
    EXPECT_EQ(BAudioManager::CurrentMusic(), nullptr);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(BAudioManager::sounds().empty());

    const auto a = effect();
    const auto b = effect();
    // Channels continue from the music on 0: the first play of `a` is 1, the loop of `b` is 2 and
    // the second play of `a` is 3. Both entries of `a` are removed, although only channel 3 is
    // stopped for it.
    BAudioManager::playSound(a);
    BAudioManager::playLoopSound(b);
    BAudioManager::playSound(a);
    BAudioManager::stopAll();
    EXPECT_TRUE(BAudioManager::sounds().empty());
    EXPECT_FALSE(channel(1).stopped()) << "only the newest play of each effect is stopped";
    EXPECT_TRUE(channel(2).stopped());
    EXPECT_TRUE(channel(3).stopped());
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(BAudioManagerTest, PlaysWithoutAChannelAreNeitherListedNorTouched)
{
    // With a limit of 0 a play gets no channel, so the calls below run on an effect and a track
    // that have none.
    system->setChannelLimit(0);
    const auto coin = effect();
    const auto music = track();
    BAudioManager::playSound(coin);
    BAudioManager::playMusic(music);
    EXPECT_EQ(coin->channelSound(), nullptr);
    EXPECT_FALSE(coin->isPlaying());
    EXPECT_TRUE(BAudioManager::sounds().empty());
    EXPECT_EQ(BAudioManager::channelMusic(), nullptr);
    // Music differs from effects here: the track becomes the current music and counts as playing
    // even without a channel, while the effect is neither listed nor flagged.
    EXPECT_TRUE(music->isPlaying());

    BAudioManager::setMute(true);
    coin->setVolume(0.3);
    music->setVolume(0.4);
    coin->setSpeakerBalance(-1.0);
    coin->pause();
    BAudioManager::setMute(false);
    BAudioManager::stopSound(coin);
    // -1.0 means that no pause is remembered. Without a channel there was no position to record,
    // so the pause changed nothing.
    EXPECT_DOUBLE_EQ(coin->pausePoint(), -1.0);
    // The track still stores the new volume although there was no channel to pass it to.
    EXPECT_DOUBLE_EQ(music->mTransform().volume, 0.4);

    // Only a music channel is stopped and cleared: without one the track stays the current music.
    BAudioManager::stopMusic();
    EXPECT_EQ(BAudioManager::CurrentMusic(), music);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(BAudioManagerTest, PauseRemembersThePositionAndResumePlaysFromItAgain)
{
    struct Case {
        bool looped;
        int loops;
    };
    // The two cases differ in the loop count that resume has to repeat: 0 for a plain play and
    // kLoopForever for a looped one.
    for (const Case c : {Case{false, 0}, Case{true, Sound::kLoopForever}}) {
        SCOPED_TRACE(c.looped);
        BAudioManager::init();
        system = platform::ManualSoundSystem::create();
        const auto worm = effect();
        if (c.looped) {
            BAudioManager::playLoopSound(worm);
        } else {
            BAudioManager::playSound(worm);
        }
        channel(0).setPosition(300.0);
        worm->pause();
        // Moving the position back to 0 would show up in pausePoint() if the second pause read the
        // channel again.
        channel(0).setPosition(0.0);
        worm->pause();
        EXPECT_DOUBLE_EQ(worm->pausePoint(), 300.0) << "a second pause keeps the first position";
        EXPECT_TRUE(channel(0).stopped());
        // Pausing stops the channel but does not end the play: the flag stays up and the entry
        // stays in the list.
        EXPECT_TRUE(worm->isPlaying());
        EXPECT_EQ(listed(worm), 1);

        worm->resume();
        ASSERT_EQ(system->channels().size(), 2U);
        EXPECT_DOUBLE_EQ(channel(1).startMs(), 300.0);
        EXPECT_EQ(channel(1).loops(), c.loops);
        EXPECT_DOUBLE_EQ(worm->pausePoint(), -1.0);
        EXPECT_EQ(listed(worm), 2) << "the resumed play is a further entry";
        // The first resume reset the pause point to -1.0, so this one has nothing to resume and
        // starts no third channel.
        worm->resume();
        EXPECT_EQ(system->channels().size(), 2U);
    }
}

TEST_F(BAudioManagerTest, ACompletionAfterTheEffectIsGoneDoesNothing)
{
    auto skull = effect();
    std::weak_ptr<BSound> watch = skull;
    BAudioManager::playSound(skull);
    BAudioManager::playSound(skull);
    // stopAll stops the newest play only and unlists the effect; the older one sounds on.
    BAudioManager::stopAll();
    skull.reset();
    // Channel 0 is still sounding, so this also proves that a running play does not own its
    // effect.
    ASSERT_TRUE(watch.expired());
    // The last weak reference goes too, so the effect's memory is really given back.
    watch.reset();
    ASSERT_FALSE(channel(0).stopped());

    // The completion is delivered after the effect was destroyed. A handler that kept a plain
    // pointer to the effect would touch released memory here.
    channel(0).finish();
    system->pump();
    EXPECT_TRUE(BAudioManager::sounds().empty());
}

TEST_F(BAudioManagerTest, OneTrackAtATimeRestartedFromTheBeginningAndCurrentUntilStopped)
{
    const auto menu = track("menu.ogg");
    const auto stage = track("stage.ogg");
    // A balance set before playing is applied when the track starts, so channel 0 begins with a
    // pan of 0.5.
    menu->setSpeakerBalance(0.5);
    BAudioManager::playMusic(menu, false);
    EXPECT_EQ(channel(0).loops(), 0);
    EXPECT_DOUBLE_EQ(channel(0).soundTransform().pan, 0.5);
    channel(0).finish();
    system->pump();
    EXPECT_TRUE(menu->isPlaying()) << "a track that ended by itself stays the current music";

    BAudioManager::playMusic(stage, true, 250.0);
    stage->setVolume(0.3);
    EXPECT_TRUE(stage->isPlaying());
    // Starting another track takes the playing state from the earlier one, because a track counts
    // as playing only while it is the current music.
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_DOUBLE_EQ(heard(channel(1)), 0.3);
    menu->setVolume(0.9);
    EXPECT_DOUBLE_EQ(heard(channel(1)), 0.3) << "a track that is not current changes no channel";
    stage->setSpeakerBalance(-0.5);
    EXPECT_DOUBLE_EQ(channel(1).soundTransform().pan, 0.0) << "the pan waits for the next change";

    // Playing the current track again stops channel 1 and opens channel 2. The default start is 0,
    // not the earlier 250, and the stored pan of -0.5 is applied now.
    BAudioManager::playMusic(stage);
    EXPECT_TRUE(channel(1).stopped());
    EXPECT_DOUBLE_EQ(channel(2).startMs(), 0.0);
    EXPECT_DOUBLE_EQ(channel(2).soundTransform().pan, -0.5);
    EXPECT_EQ(BAudioManager::CurrentMusic(), stage);

    BAudioManager::stopMusic();
    EXPECT_TRUE(channel(2).stopped());
    EXPECT_EQ(BAudioManager::CurrentMusic(), nullptr);
    EXPECT_EQ(BAudioManager::channelMusic(), nullptr);
}

TEST_F(BAudioManagerTest, AnEffectsBalanceAndVolumeReachItsNewestChannelAtOnce)
{
    const auto jump = effect();
    BAudioManager::playSound(jump);
    BAudioManager::playSound(jump);
    // Unlike a track, an effect passes its balance on immediately. Only channel 1, the newest,
    // gets it; channel 0 keeps a pan of 0.
    jump->setSpeakerBalance(1.0);
    jump->setVolume(1.2);
    EXPECT_DOUBLE_EQ(channel(1).soundTransform().pan, 1.0);
    EXPECT_DOUBLE_EQ(heard(channel(1)), 1.2);
    EXPECT_DOUBLE_EQ(channel(0).soundTransform().pan, 0.0);
    EXPECT_DOUBLE_EQ(jump->getSpeakerBalance(), 1.0);

    // Only the global switch holds a volume change back.
    BAudioManager::setMuteSounds(true);
    jump->setVolume(0.4);
    EXPECT_DOUBLE_EQ(heard(channel(1)), 0.4);
}

} // namespace
