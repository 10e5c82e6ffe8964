/*
 * Checks the play scene's own bookkeeping on a tiny map, without the running app: what a drop
 * turns into, who is killed by matarLanzados() and how components move between the lists. The drop
 * tests rest on the shared random generator, which is seeded right before each call so that the
 * outcome is fixed. The list tests put named fakes beside the hero, who is already the first
 * active component, and read the order of calls from a log the fakes share.
 */
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/FakeComponent.hpp"
#include "game/support/GameFixture.hpp"
#include "game/support/MiniStage.hpp"
#include "kit/utils/Random/BRandom.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

using test::FakeComponent;
using Log = std::vector<std::string>;

class JuegoSceneSupportTest : public test::GameFixture {
protected:
    void SetUp() override
    {
        // Fifteen empty rows above one row of 40 '=' cells.
        std::vector<std::string> rows(16);
        rows[15] = std::string(40, '=');
        scene = test::buildMiniStage(*this, rows, 200, 475);
    }

    // Whether the next drop is a heart, given the seed of the draw.
    bool dropIsHeart(std::uint64_t seed, bool heart = false)
    {
        // Seeding immediately before the call makes the scene's draw the first of the sequence,
        // the one seedFor() searched for. Another draw in between would break the link between
        // seed and result.
        kit::BRandom::seed(seed);
        scene->addMoneda(2, 400, 300, heart);
        // The new drop is expected at the end of the dormant list. A component of another type
        // there counts as no heart.
        const auto drop =
            std::dynamic_pointer_cast<MonedaComponent>(scene->inactiveComponentsCollection.back());
        return drop && drop->esCorazon();
    }

    // A seed whose first getInt(0, 200) is r.
    static std::optional<std::uint64_t> seedFor(int r)
    {
        // Tries seeds in order and stops at the first match. The generator is left with that seed
        // and one number already drawn, so callers must seed again before using it. When no seed
        // fits the result is empty, which is why callers assert it before dereferencing.
        for (std::uint64_t seed = 0; seed < 200000; ++seed) {
            kit::BRandom::seed(seed);
            if (kit::BRandom::getInt(0, 200) == r) {
                return seed;
            }
        }
        return std::nullopt;
    }

    std::shared_ptr<JuegoScene> scene;
};

struct ChanceCase {
    int vidas;
    int r;
    bool heart;
};

TEST_F(JuegoSceneSupportTest, TheHeartChanceGrowsAsTheLivesShrink)
{
    // The rows sit on the edges of the winning ranges: 100 to 110 with four lives, up to 130 with
    // three, 100 to 150 with two and 60 to 180 with one. With four lives, 110 gives a heart and
    // 111 a coin. With five lives even numbers that win at two lives give none.
    const ChanceCase cases[] = {
        {4, 99, false},  {4, 100, true}, {4, 110, true},  {4, 111, false}, {3, 130, true},
        {3, 131, false}, {2, 100, true}, {2, 150, true},  {2, 151, false}, {1, 59, false},
        {1, 60, true},   {1, 180, true}, {1, 181, false}, {5, 100, false}, {5, 150, false},
    };
    for (const auto& c : cases) {
        const auto seed = seedFor(c.r);
        ASSERT_TRUE(seed) << c.r;
        scene->prota->vidas = c.vidas;
        EXPECT_EQ(dropIsHeart(*seed), c.heart) << c.vidas << " lives, r " << c.r;
    }
}

TEST_F(JuegoSceneSupportTest, FullLivesAndTheBossZoneDrawNoNumber)
{
    // Gives the first number after a seed. If addMoneda() had drawn one itself, the test's next
    // draw would be the second of the sequence and would not match.
    const auto draw = [](std::uint64_t seed) {
        kit::BRandom::seed(seed);
        return kit::BRandom::getInt(0, 1000000);
    };
    scene->prota->vidas = 5;
    kit::BRandom::seed(7);
    scene->addMoneda(1, 400, 300);
    const int next = kit::BRandom::getInt(0, 1000000);
    EXPECT_EQ(next, draw(7));

    scene->prota->vidas = 1;
    scene->llegadoFinal = true;
    // With one life, 100 lies well inside the winning range of 60 to 180, so only llegadoFinal can
    // be what prevents the heart.
    const auto heartSeed = seedFor(100);
    ASSERT_TRUE(heartSeed);
    EXPECT_FALSE(dropIsHeart(*heartSeed));
    // dropIsHeart() has just seeded the generator, so this must still be the first number of that
    // seed.
    const int afterBossZone = kit::BRandom::getInt(0, 1000000);
    EXPECT_EQ(afterBossZone, draw(*heartSeed));
    // The heart flag still makes a heart.
    EXPECT_TRUE(dropIsHeart(1, true));
}

TEST_F(JuegoSceneSupportTest, MatarLanzadosKillsAllButTheHeroLastToFirstListByList)
{
    auto log = std::make_shared<Log>();
    // The names are added first to last, so the log must show each list backwards, with the lists
    // themselves in this order.
    for (const auto& [list, names] : {std::pair{&scene->componentsCollection, Log{"a1", "a2"}},
                                      std::pair{&scene->inactiveComponentsCollection, Log{"d1", "d2"}},
                                      std::pair{&scene->lanzadosComponentCollection, Log{"t1"}}}) {
        for (const auto& name : names) {
            list->push_back(std::make_shared<FakeComponent>(name, log));
        }
    }
    scene->matarLanzados();
    EXPECT_EQ(*log, (Log{"matar a2", "matar a1", "matar d2", "matar d1", "matar t1"}));
    // The hero and both fakes are still listed: killing does not take a component out of its list
    // at once.
    EXPECT_EQ(scene->componentsCollection.size(), 3u);
    EXPECT_EQ(scene->prota->vidas, 5);
    EXPECT_FALSE(scene->prota->muriendo());
}

TEST_F(JuegoSceneSupportTest, SetActiveComponentMovesFromDormantOrThrown)
{
    auto log = std::make_shared<Log>();
    auto dormant = std::make_shared<FakeComponent>("d", log);
    auto thrown = std::make_shared<FakeComponent>("t", log);
    auto loose = std::make_shared<FakeComponent>("l", log);
    scene->inactiveComponentsCollection.push_back(dormant);
    scene->lanzadosComponentCollection.push_back(thrown);
    // Given a reference, the scene finds the owning pointer in the dormant or thrown list. The
    // loose one is in neither, so it is passed as a shared pointer.
    scene->setActiveComponent(*dormant);
    scene->setActiveComponent(*thrown);
    scene->setActiveComponent(std::shared_ptr<Component>(loose));
    const auto& active = scene->componentsCollection;
    // The hero holds index 0, so the three newcomers follow in the order of the calls.
    ASSERT_EQ(active.size(), 4u);
    EXPECT_EQ(active[1], dormant);
    EXPECT_EQ(active[2], thrown);
    EXPECT_EQ(active[3], loose);
    EXPECT_TRUE(scene->lanzadosComponentCollection.empty());
    // One already active is appended a second time.
    scene->setActiveComponent(*dormant);
    EXPECT_EQ(active.size(), 5u);
    EXPECT_EQ(active[4], dormant);
}

} // namespace
} // namespace game
