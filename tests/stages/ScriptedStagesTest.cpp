// Each stage played through by the scripted player from the menu, as a person at the keyboard
// would: the stage-end overlay with a heart or more left, the boss dead, the stage's template
// unlocked in the saved record.
#include "game/Global.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/app/Backend.hpp"
#include "platform/display/Renderer.hpp"
#include "support/player/GameSession.hpp"
#include "support/player/ScriptedPlayer.hpp"
#include "support/player/StageRun.hpp"

#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

namespace game::test {
namespace {

// A stage scrolls for about 6,000 frames; the boss fight comes on top.
constexpr long long MAX_FRAMES = 12000;

struct StageCase {
    const char* name;
    int stage;
    std::uint64_t seed;
};

void PrintTo(const StageCase& c, std::ostream* out)
{
    *out << c.name << ", seed " << c.seed;
}

class ScriptedStagesTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(ScriptedStagesTest, TheScriptedPlayerFinishesTheStage)
{
    const StageCase c = GetParam();
    // TOVI_PLAYER_SEED plays the stage with another draw of the game's randomness.
    const char* seed = std::getenv("TOVI_PLAYER_SEED");
    kit::BRandom::seed(seed != nullptr ? std::strtoull(seed, nullptr, 10) : c.seed);
    GameSession session(800, 600, GameSession::assetsFromEnvironment());
    if (c.stage > 1) {
        session.storeRecord({{"plantilla1", true},
                             {"plantilla2", c.stage > 2},
                             {"plantilla3", false},
                             {"guardadoEscenario", c.stage}});
    }
    session.start();
    // Every frame drawn in part (its unchanged cells kept from the frame before) is checked against
    // the same frame drawn whole.
    platform::OcclusionQueue& held = session.harness().runtime().backend().renderer().heldCopies();
    held.setCheckKeptCells(true);
    held.resetPixelsLeftOut();
    ASSERT_TRUE(session.clickMenu("botones.btnJugar"));
    if (c.stage > 1) {
        // The continue box offers the stage of the record.
        ASSERT_TRUE(session.clickMenu("continuar.btnContinuar"));
    }
    ScriptedPlayer player(session.harness());
    StageRun run(session, player, std::string("player-") + c.name);
    const StageRun::Result result = run.play(MAX_FRAMES);
    std::cout << c.name << ": " << result.frames << " frames of play (" << result.introFrames
              << " before them), " << result.hearts << " hearts left; " << held.keptCells()
              << " cells kept from the frame before\n";

    EXPECT_GT(held.keptCells(), 0);
    EXPECT_EQ(held.keptCellFaults(), 0);
    EXPECT_EQ(Global::numPantalla, c.stage);
    EXPECT_FALSE(result.gameOver);
    ASSERT_TRUE(result.stageEnd) << "after " << result.frames << " frames";
    EXPECT_TRUE(result.bossDead);
    EXPECT_GE(result.hearts, 1);
    const auto record = session.storedRecord();
    EXPECT_EQ(record.at("plantilla" + std::to_string(c.stage)), true);
    // Stage 2 keeps its own continue point; the last stage clears it.
    EXPECT_EQ(record.at("guardadoEscenario"), c.stage == 2 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, ScriptedStagesTest,
                         ::testing::Values(StageCase{"Stage1", 1, 1}, StageCase{"Stage2", 2, 2},
                                           StageCase{"Stage3", 3, 3}),
                         [](const ::testing::TestParamInfo<StageCase>& stage) { return stage.param.name; });

} // namespace
} // namespace game::test
