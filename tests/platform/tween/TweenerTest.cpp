/*
 * Drives the tweener with a clock moved by hand, so the values at a given moment can be worked out
 * exactly. The fixture's advance moves the clock and then runs one update, and in these tests
 * nothing changes without that update. The tests follow values through delays, takeovers, kills
 * and lost targets, and count the completions.
 */
#include "platform/tween/Tweener.hpp"

#include "doubles/core/ManualClock.hpp"
#include "platform/core/Tweenable.hpp"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Ease;
using platform::ManualClock;
using platform::Tweener;
using platform::TweenOptions;

namespace {

// A target with any property, created on first write.
class Props final : public platform::Tweenable {
public:
    double getProperty(std::string_view name) const override
    {
        const auto it = values.find(std::string(name));
        if (it == values.end()) {
            // Reading an unknown property throws instead of giving 0, which lets the last test see
            // a misspelt name refused.
            throw std::invalid_argument("no property " + std::string(name));
        }
        return it->second;
    }
    void setProperty(std::string_view name, double v) override { values[std::string(name)] = v; }
    std::map<std::string, double> values;
};

// The clock is declared before the tweener because members are built in that order and the tweener
// is handed the clock.
struct TweenerTest : ::testing::Test {
    ManualClock clock;
    Tweener tweens{clock};
    std::shared_ptr<Props> target = std::make_shared<Props>();

    // Takes milliseconds, while the tweens' durations and delays are in seconds.
    void advance(double ms)
    {
        clock.advance(ms);
        tweens.update();
    }
};

} // namespace

TEST_F(TweenerTest, EasesDelaysAndCompletesOnce)
{
    target->values = {{"x", 0.0}, {"alpha", 1.0}};
    int completed = 0;
    TweenOptions linear;
    linear.ease = Ease::linear;
    linear.delay = 0.5;
    linear.onComplete = [&] { ++completed; };
    tweens.to(target, 1.0, {{"x", 100.0}}, linear);
    tweens.to(target, 1.0, {{"alpha", 0.0}}); // quadratic ease-out by default

    advance(250);
    EXPECT_DOUBLE_EQ(target->values["x"], 0.0) << "still in its delay";
    // A quarter of the way, quadratic ease-out has covered 1 - 0.75² = 0.4375.
    EXPECT_DOUBLE_EQ(target->values["alpha"], 1.0 - 0.4375);
    advance(500); // 0.25 s into the x tween
    EXPECT_DOUBLE_EQ(target->values["x"], 25.0);
    // At 0.75 s the eased part is 1 - 0.25² = 0.9375.
    EXPECT_DOUBLE_EQ(target->values["alpha"], 1.0 - 0.9375);
    // Goes past both ends, at 1.5 s and 1 s: values stop exactly at their targets and do not
    // overshoot.
    advance(1000);
    EXPECT_DOUBLE_EQ(target->values["x"], 100.0);
    EXPECT_DOUBLE_EQ(target->values["alpha"], 0.0);
    EXPECT_EQ(completed, 1);
    advance(1000);
    // A finished tween is removed, so further updates do not call its completion again.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenerTest, ANewTweenTakesOverTheSharedPropertiesOfARunningOne)
{
    target->values = {{"x", 0.0}, {"y", 0.0}};
    TweenOptions linear;
    linear.ease = Ease::linear;
    bool firstCompleted = false;
    TweenOptions first = linear;
    first.onComplete = [&] { firstCompleted = true; };
    tweens.to(target, 1.0, {{"x", 100.0}, {"y", 100.0}}, first);
    advance(500);
    tweens.to(target, 1.0, {{"x", -50.0}}, linear);
    advance(500);
    // y goes on with the first tween; x is the second's, from the 50 it had reached.
    EXPECT_DOUBLE_EQ(target->values["y"], 100.0);
    // The second tween covers -50 - 50 = -100 in 1 s, and half of it has passed, which leaves x at
    // 0.
    EXPECT_DOUBLE_EQ(target->values["x"], 50.0 - 100.0 * 0.5);
    // Losing x to the other tween does not stop the first from completing, as it still had y to
    // finish.
    EXPECT_TRUE(firstCompleted);

    // A tween whose every property is taken over ends without completing.
    bool replacedCompleted = false;
    TweenOptions replaced = linear;
    replaced.onComplete = [&] { replacedCompleted = true; };
    tweens.to(target, 1.0, {{"y", 0.0}}, replaced);
    advance(100);
    tweens.to(target, 0.5, {{"y", 10.0}}, linear);
    // Far enough for both tweens to be over, so a completion of the replaced one would have shown
    // by now.
    advance(2000);
    EXPECT_FALSE(replacedCompleted);
    EXPECT_DOUBLE_EQ(target->values["y"], 10.0);
}

TEST_F(TweenerTest, KillDeadTargetsAndDelayedCalls)
{
    target->values = {{"x", 0.0}};
    bool completed = false;
    TweenOptions options;
    options.onComplete = [&] { completed = true; };
    tweens.to(target, 1.0, {{"x", 10.0}}, options);
    advance(100);
    // The kill leaves the property where the last update put it; it neither jumps to the end nor
    // returns to the start.
    const double reached = target->values["x"];
    tweens.killTweensOf(*target);
    EXPECT_FALSE(tweens.isTweening(*target));
    advance(2000);
    EXPECT_DOUBLE_EQ(target->values["x"], reached);
    EXPECT_FALSE(completed);

    // A tween whose target is gone is dropped without its completion.
    auto doomed = std::make_shared<Props>();
    doomed->values = {{"x", 0.0}};
    tweens.to(doomed, 0.5, {{"x", 1.0}}, options);
    // The tweener does not keep its target alive: after this reset the tween has nothing to write
    // to.
    doomed.reset();
    advance(1000);
    EXPECT_FALSE(completed);

    std::vector<int> calls;
    tweens.delayedCall(0.2, [&] { calls.push_back(1); });
    const auto cancelled = tweens.delayedCall(0.1, [&] { calls.push_back(2); });
    tweens.delayedCall(0.1, [&] { calls.push_back(3); });
    // The third call is due at the same moment as the cancelled one and must still come, so a kill
    // goes by the handle and not by the time.
    EXPECT_TRUE(tweens.kill(cancelled));
    // At 150 ms the call due at 100 ms has run and the one due at 200 ms has not; the next step,
    // to 250 ms, brings it.
    advance(150);
    EXPECT_EQ(calls, std::vector<int>{3});
    advance(100);
    EXPECT_EQ(calls, (std::vector<int>{3, 1}));

    // The name is checked when the tween is made, not at a later update.
    EXPECT_THROW(tweens.to(target, 1.0, {{"nope", 1.0}}), std::invalid_argument);
}
