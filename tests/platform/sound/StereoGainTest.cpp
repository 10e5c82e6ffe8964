/*
 * Checks how a volume and pan become a gain for each speaker, and then how a playing channel
 * applies those gains. The first test feeds a table of transforms to the pure gain calculation.
 * The second mixes hand-sized buffers into one channel and reads its position between calls, so
 * its steps depend on their order.
 */
#include "platform/sound/StereoGain.hpp"

#include "platform/sound/SdlSoundChannel.hpp"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::SoundTransform;
using platform::StereoGain;

TEST(StereoGain, MapsVolumeOntoTheMixerRangeAndPanAsABalance)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        SoundTransform transform;
        float left;
        float right;
    };
    // The volume is divided by the maximum of 1.5 and held within 0 to 1; pan then lowers the
    // speaker it moves away from. For {0.75, -0.5} that is 0.75 / 1.5 = 0.5 on the left and 0.5 ·
    // (1 - 0.5) = 0.25 on the right. A NaN volume is silence, a NaN pan the centre.
    const Case cases[] = {
        {{1.5, 0.0}, 1.0F, 1.0F},    {{1.0, 0.0}, 0.6667F, 0.6667F}, {{0.75, 0.0}, 0.5F, 0.5F},
        {{3.0, 0.0}, 1.0F, 1.0F},    {{-1.0, 0.0}, 0.0F, 0.0F},      {{nan, 0.0}, 0.0F, 0.0F},
        {{1.5, -1.0}, 1.0F, 0.0F},   {{1.5, 1.0}, 0.0F, 1.0F},       {{1.5, 0.5}, 0.5F, 1.0F},
        {{0.75, -0.5}, 0.5F, 0.25F}, {{1.5, -7.0}, 1.0F, 0.0F},      {{1.5, nan}, 1.0F, 1.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.transform.volume << " pan " << c.transform.pan);
        const StereoGain gain = StereoGain::of(c.transform, 1.5);
        EXPECT_NEAR(gain.left, c.left, 1e-4);
        EXPECT_NEAR(gain.right, c.right, 1e-4);
    }
}

TEST(SdlSoundChannel, AppliesTheGainsToEachSpeakerAndCountsThePlayedBytes)
{
    // 100 frames at 1000 frames a second: one frame per millisecond.
    const auto samples = std::make_shared<const std::vector<std::uint8_t>>(400, 0);
    // A frame is four bytes, two 16-bit samples, so starting at byte 40 means frame 10, or 10 ms.
    platform::SdlSoundChannel channel({}, samples, 40, 1000, 1.5, SoundTransform{0.75, 0.5});
    EXPECT_DOUBLE_EQ(channel.position(), 10.0);

    std::vector<Sint16> buffer = {1000, 1000, -2000, -2000};
    channel.mix(buffer.data(), static_cast<int>(buffer.size() * sizeof(Sint16)));
    // Volume 0.75 of 1.5 gives 0.5 and pan 0.5 halves the left again: 1000 becomes 250 and 500.
    // The samples are silent, so what remains is the buffer's own content scaled.
    EXPECT_EQ(buffer, (std::vector<Sint16>{250, 500, -500, -1000}));
    EXPECT_DOUBLE_EQ(channel.position(), 12.0);

    // The play covers frames 10 to 100 (90 frames); at its end it reads 100, not 10.
    std::vector<Sint16> rest(2 * 88);
    channel.mix(rest.data(), static_cast<int>(rest.size() * sizeof(Sint16)));
    EXPECT_DOUBLE_EQ(channel.position(), 100.0);
    std::vector<Sint16> loop(2 * 5);
    channel.mix(loop.data(), static_cast<int>(loop.size() * sizeof(Sint16)));
    // The five frames after the end start over at frame 10, not at 0, hence 15 ms.
    EXPECT_DOUBLE_EQ(channel.position(), 15.0);
}

} // namespace
