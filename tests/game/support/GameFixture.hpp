#pragma once

#include "support/HeadlessHarness.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace platform {
class ManualSoundSystem;
class RecordingAnalyticsTracker;
class Sound;
} // namespace platform

namespace kit {
class BSound;
} // namespace kit

namespace game {
class JuegoScene;
}

namespace game::test {

// What every game test stands on: a headless runtime with a manual clock (1/60 s frames) as
// Global::runtime, the real built assets as the asset folder, every Global sound made over the
// sound test double, an analytics recorder, and a screen of the given size as Global::resolution.
// Everything global is put back at the end.
class GameFixture : public ::testing::Test {
public:
    explicit GameFixture(int width = 800, int height = 600);
    ~GameFixture() override;

    platform::test::HeadlessHarness& harness() { return *_harness; }
    // Runs frames of 1/60 s.
    void step(int frames = 1) { _harness->step(frames); }
    // Shows the scene on the GPU stage and feeds it every frame's elapsed seconds, as GameRoot does.
    void show(const std::shared_ptr<JuegoScene>& scene);
    // As GameRoot's switch does: the shown scene's disposeScene, then off the stage and no more frames.
    void dispose();
    // Makes the play scene of a stage, shows it and builds it (init).
    std::shared_ptr<JuegoScene> buildStage(int stage);

    // Where a screenshot of that name goes: TOVI_SCREENSHOTS, else screenshots/ in the working folder.
    static std::string screenshotPath(const std::string& name);

    // How many times the effect was started (a channel opened for it) since the test began.
    int timesPlayed(const std::shared_ptr<kit::BSound>& effect) const;

    std::unique_ptr<platform::test::HeadlessHarness> _harness;
    std::shared_ptr<platform::ManualSoundSystem> _sounds;
    std::shared_ptr<platform::RecordingAnalyticsTracker> _tracker;
    std::shared_ptr<JuegoScene> _shown;
    bool _listening = false;
};

} // namespace game::test
