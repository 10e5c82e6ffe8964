// Renders each stage's start view and boss-arena view headless, as the play scene shows them on
// a 4:3 screen (the backdrop behind the map, the camera at its lowest view), and saves them as
// PNG pictures for a person to look at.
#include "assets/StageMapSupport.hpp"
#include "platform/display/Image.hpp"
#include "support/HeadlessHarness.hpp"

#include <gtest/gtest.h>

namespace {

class StageScreenshots : public ::testing::TestWithParam<StageFacts> {
protected:
    void TearDown() override { kit::TMXTileMapLoader::dispose(); }
};

// Share of the pixels of a frame that differ from the backdrop alone.
double changed(const std::vector<std::uint32_t>& frame, const std::vector<std::uint32_t>& backdrop)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        n += frame[i] != backdrop[i] ? 1 : 0;
    }
    return static_cast<double>(n) / frame.size();
}

} // namespace

TEST_P(StageScreenshots, StartAndBossArenaViews)
{
    // The lowest view at 4:3.
    constexpr int CAMERA_Y = 180;
    platform::test::HeadlessHarness h;
    const auto pantalla1 = builtAtlases()("Pantalla1_BMP", "Pantalla1_XML");
    auto backdrop = std::make_shared<platform::Image>(pantalla1->getTexture("fondo_trasero01"));
    backdrop->setSmoothing("none");
    h.stage().addChild(backdrop);
    h.step();
    const auto backdropOnly = h.pixels();

    LoadedStage stage = loadStage(GetParam(), CAMERA_Y);
    kit::TileMap& map = *stage.map;
    h.stage().addChild(stage.map);
    h.step();
    const std::string prefix = "stage" + std::to_string(GetParam().number);
    h.savePng(screenshotPath(prefix + "_start.png"));
    EXPECT_GT(changed(h.pixels(), backdropOnly), 0.1) << "the floor at least shows in the start view";

    // Scrolled as the play scene scrolls, 2 pixels a frame, streaming its strips.
    for (int x = 0; x < GetParam().maxScrollX; x += 2) {
        map.setCameraX(std::min(x + 2, GetParam().maxScrollX));
        map.update();
    }
    h.step();
    h.savePng(screenshotPath(prefix + "_boss_arena.png"));
    EXPECT_GT(changed(h.pixels(), backdropOnly), 0.3) << "the map covers much of the arena view";
    const auto& strips = map.strips();
    const auto& holder = map.layers()[map.dividedLayer()];
    EXPECT_EQ(holder->getChildAt(-1), strips.back()) << "the last strip is on display";
}

INSTANTIATE_TEST_SUITE_P(Stages, StageScreenshots, ::testing::ValuesIn(allStages()));
