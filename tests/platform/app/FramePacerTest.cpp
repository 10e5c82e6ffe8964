#include "platform/app/FramePacer.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::FramePacer;

namespace {

// A main loop on simulated time: each frame works for work(k) milliseconds and, while the display
// holds presents (held(k)), presenting returns at the display's next refresh. Returns when each
// frame started.
struct Loop {
    FramePacer& pacer;
    double displayMs = 1000.0 / 60.0;
    double t = 3.0;

    std::vector<double> run(int frames, const std::function<double(int)>& work,
                            const std::function<bool(int)>& held)
    {
        std::vector<double> starts;
        for (int k = 0; k < frames; ++k) {
            starts.push_back(t);
            double end = t + work(k);
            if (held(k)) {
                end = std::ceil(end / displayMs - 1e-9) * displayMs;
            }
            const double wait = pacer.frameDone(t, end);
            EXPECT_GE(wait, 0.0);
            t = end + wait;
        }
        starts.push_back(t);
        return starts;
    }
};

bool never(int)
{
    return false;
}

bool always(int)
{
    return true;
}

// Frame intervals from frame `from` on that are shorter than the period.
int hurried(const std::vector<double>& starts, std::size_t from, double periodMs)
{
    int n = 0;
    for (std::size_t i = from + 1; i < starts.size(); ++i) {
        n += starts[i] - starts[i - 1] < periodMs - 1e-6 ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(FramePacer, FramesThatPresentingDoesNotHoldKeepTheDisplaysRate)
{
    struct Case {
        int rate;
        double work;
        double periodMs;
    };
    for (const Case c : {Case{60, 5.0, 1000.0 / 60.0}, Case{0, 5.0, 1000.0 / 60.0},
                         Case{75, 2.0, 1000.0 / 75.0}, Case{60, 15.9, 1000.0 / 60.0}}) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + ", work " + std::to_string(c.work));
        FramePacer pacer(c.rate);
        EXPECT_DOUBLE_EQ(pacer.periodMs(), c.periodMs);
        Loop loop{pacer};
        const auto starts = loop.run(
            615, [&](int) { return c.work; }, never);
        EXPECT_FALSE(pacer.presentWaits());
        // After the frames that measure, 600 frames take 600 periods; only the probes come early.
        constexpr std::size_t FROM = FramePacer::WINDOW;
        EXPECT_NEAR(starts.back() - starts[FROM], 600 * c.periodMs, 1e-6);
        EXPECT_LE(hurried(starts, FROM, c.periodMs), 600 / FramePacer::PROBE_EVERY);
    }
}

TEST(FramePacer, AFrameThatRanLateIsNotMadeUpByAHurriedOne)
{
    FramePacer pacer(60);
    const double period = pacer.periodMs();
    Loop loop{pacer};
    loop.run(
        static_cast<int>(FramePacer::WINDOW), [](int) { return 4.0; }, never);
    // Work that varies from frame to frame, and now and then a frame far longer than the period.
    const auto starts = loop.run(
        300, [](int k) { return k % 50 == 7 ? 40.0 : 4.0 + (k % 5); }, never);
    // Six frames ran late by 40 - period; no others lost time, and none made it up.
    EXPECT_NEAR(starts.back() - starts.front(), 300 * period + 6 * (40.0 - period), 1e-6);
    EXPECT_LE(hurried(starts, 0, period), 300 / FramePacer::PROBE_EVERY);
}

TEST(FramePacer, ADisplayThatHoldsPresentsIsLeftToSetTheRate)
{
    // Displays a little slower and a little faster than the rate they report, with work from
    // almost nothing to most of a period.
    for (const double displayMs : {1000.0 / 60.0, 1000.0 / 59.94, 1000.0 / 60.05}) {
        for (const double work : {1.0, 9.0, 15.0}) {
            SCOPED_TRACE("display " + std::to_string(displayMs) + " ms, work " + std::to_string(work));
            FramePacer pacer(60);
            Loop loop{pacer, displayMs};
            const auto starts = loop.run(
                2000, [&](int) { return work; }, always);
            EXPECT_TRUE(pacer.presentWaits());
            // No refresh is missed: every frame is one refresh long (the first starts between two).
            for (std::size_t i = 2; i < starts.size(); ++i) {
                ASSERT_NEAR(starts[i] - starts[i - 1], displayMs, 1e-6) << "frame " << i;
            }
        }
    }
}

TEST(FramePacer, ItMeasuresAgainWhenPresentingStartsOrStopsWaiting)
{
    FramePacer pacer(60);
    Loop loop{pacer};
    loop.run(
        100, [](int) { return 3.0; }, always);
    ASSERT_TRUE(pacer.presentWaits());
    // Presenting stops waiting: within a few frames the pacer paces.
    auto starts = loop.run(
        200, [](int) { return 3.0; }, never);
    EXPECT_FALSE(pacer.presentWaits());
    EXPECT_LE(hurried(starts, FramePacer::WINDOW, pacer.periodMs()), 200 / FramePacer::PROBE_EVERY);
    // And starts again: the probes see it (the paced frames, a period apart, cannot).
    loop.run(
        static_cast<int>(FramePacer::WINDOW) * FramePacer::PROBE_EVERY, [](int) { return 3.0; }, always);
    EXPECT_TRUE(pacer.presentWaits());
}
