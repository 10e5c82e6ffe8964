/*
 * Steps clips through time by hand, in game frames of 1/60 s, and checks which frame shows, when
 * the end of a pass is announced and how a clock drives several clips. The rates played divide 60
 * evenly, so each change of frame falls on a known step. The first two tests advance a clip
 * directly, while the last moves its clips through the Juggler alone and changes its list midway.
 */
#include "platform/display/MovieClip.hpp"

#include "platform/display/Juggler.hpp"
#include "platform/display/Texture.hpp"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

using platform::Event;
using platform::Juggler;
using platform::MovieClip;
using platform::Texture;

namespace {

constexpr double FRAME = 1.0 / 60.0;

std::vector<std::shared_ptr<Texture>> frames(int n)
{
    std::vector<std::shared_ptr<Texture>> list;
    for (int i = 0; i < n; ++i) {
        // Each picture is one pixel wider than the last, so a clip's width tells which frame gave
        // it its size: 10 can only come from frame 0.
        list.push_back(Texture::fromColor(10 + i, 20, 0xff000000u | static_cast<unsigned>(i)));
    }
    return list;
}

// The frame shown after each of steps game frames of 1/60 s.
std::vector<int> play(MovieClip& clip, int steps)
{
    std::vector<int> shown;
    for (int i = 0; i < steps; ++i) {
        clip.advanceTime(FRAME);
        shown.push_back(clip.currentFrame());
    }
    return shown;
}

} // namespace

TEST(MovieClip, ShowsEachFrameForItsTimeAndLoops)
{
    const auto textures = frames(3);
    MovieClip clip(textures, 20); // 3 game frames per clip frame
    int completes = 0;
    clip.addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    // The step is taken before the frame is read, so the first two entries are 0 and the third, at
    // 3/60 s, is already 1. The pass ends on the ninth step.
    EXPECT_EQ(play(clip, 10), (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0}));
    EXPECT_EQ(completes, 1) << "one pass ended";
    EXPECT_EQ(clip.texture(), textures[0]);
    EXPECT_FALSE(clip.isComplete()) << "a looping clip never completes";
    EXPECT_DOUBLE_EQ(clip.width(), 10) << "the size of the first frame";
    clip.advanceTime(0.05);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(clip.texture(), textures[1]);
}

TEST(MovieClip, PlayingOnceStopsOnTheLastFrameAndCompletesOnce)
{
    MovieClip clip(frames(2), 10); // 6 game frames per clip frame, 12 for the pass
    clip.setLoop(false);
    int completes = 0;
    clip.addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    const auto shown = play(clip, 11);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_FALSE(clip.isComplete()) << "the last frame has not had its full time";
    clip.advanceTime(FRAME);
    EXPECT_TRUE(clip.isComplete());
    EXPECT_EQ(completes, 1);
    play(clip, 30);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(completes, 1);

    // Rewinding starts it over.
    clip.setCurrentFrame(0);
    clip.play();
    EXPECT_FALSE(clip.isComplete());
    play(clip, 12);
    EXPECT_TRUE(clip.isComplete());
    EXPECT_EQ(completes, 2);

    clip.setCurrentFrame(7);
    EXPECT_EQ(clip.currentFrame(), 1) << "clamped to the last frame";
    clip.stop();
    EXPECT_EQ(clip.currentFrame(), 0);
    clip.advanceTime(1.0);
    EXPECT_EQ(clip.currentFrame(), 0) << "a stopped clip stands still";

    EXPECT_THROW(MovieClip({}, 10), std::invalid_argument);
    EXPECT_THROW(MovieClip(frames(1), 0), std::invalid_argument);
}

TEST(Juggler, PausesHoldsWeaklyAndToleratesChangesDuringAnAdvance)
{
    Juggler juggler;
    auto a = std::make_shared<MovieClip>(frames(4), 60);
    auto b = std::make_shared<MovieClip>(frames(4), 60);
    auto late = std::make_shared<MovieClip>(frames(4), 60);
    juggler.add(a);
    // Added twice, a must still move once per advance: at 60 frames a second, a second move would
    // show frame 2 after the first step.
    juggler.add(a);
    juggler.add(b);
    // a's first pass ends after 4 frames: it then takes b off and puts late on.
    a->addEventListener(Event::COMPLETE, [&](Event&) {
        juggler.remove(*b);
        juggler.add(late);
    });
    juggler.advanceTime(FRAME);
    EXPECT_EQ(a->currentFrame(), 1);
    juggler.setPaused(true);
    juggler.advanceTime(1.0);
    EXPECT_EQ(a->currentFrame(), 1) << "paused";
    juggler.setPaused(false);
    // Three steps at once take a from frame 1 to the end of its pass, so its listener runs while
    // the juggler is still going through its clips.
    juggler.advanceTime(3 * FRAME);
    EXPECT_EQ(a->currentFrame(), 0);
    EXPECT_EQ(b->currentFrame(), 1) << "removed before its turn in the same advance";
    EXPECT_EQ(late->currentFrame(), 0) << "added during an advance: moved from the next one";
    EXPECT_FALSE(juggler.contains(*b));

    juggler.advanceTime(FRAME);
    EXPECT_EQ(late->currentFrame(), 1);
    a.reset();
    EXPECT_EQ(juggler.size(), 1u) << "a destroyed clip leaves the clock";
    juggler.advanceTime(FRAME);
    EXPECT_EQ(late->currentFrame(), 2);
    // 1 + 3 + 1 + 1 steps: the second passed while paused is not counted.
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 6 * FRAME);
}
