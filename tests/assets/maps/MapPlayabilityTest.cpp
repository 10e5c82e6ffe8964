// The stages can be played through: what the scroll pushes the hero into can
// be climbed, pits can be jumped, monsters stand on floors, the boss has its
// arena, and nothing drawn hangs in the air.
#include "assets/maps/MapGround.hpp"
#include "assets/maps/StageFacts.hpp"
#include "assets/maps/TmxFile.hpp"

#include <set>

#include <gtest/gtest.h>

namespace {

// The hero: one jump rises about 3.6 tiles, the second jump in the air
// reaches about 7; running, two jumps carry him about 9 tiles.
constexpr int kDoubleJumpRows = 6;
// The 3.6 tiles of one jump, rounded down to whole rows.
constexpr int kSingleJumpRows = 3;
// One column less than the 9 tiles of reach, as a reserve.
constexpr int kDoubleJumpGap = 8;
// 80 / 32 is 2.5 tiles, rounded up to whole rows.
constexpr int kHeroRows = 3; // 80 px tall

class MapPlayability : public ::testing::TestWithParam<StageFacts> {};

// Scans each column for runs of solid cells with open cells to their left, then checks that the
// hero can get up and stand on top. One-way platforms are not solid, so they count neither as
// walls nor as ceilings.
TEST_P(MapPlayability, EveryWallTheScrollCanPushTheHeroIntoCanBeClimbed)
{
    const TmxFile map(GetParam().mapPath());
    const MapGround g(map);
    int walls = 0;
    for (int c = 1; c < g.width; ++c) {
        for (int r = 0; r < g.height; ++r) {
            // A left face (a crusher side) from row t down to row b.
            if (!g.solid(r, c) || g.solid(r, c - 1) || (g.solid(r - 1, c) && !g.solid(r - 1, c - 1))) {
                continue;
            }
            const int t = r;
            int b = r;
            while (g.solid(b + 1, c) && !g.solid(b + 1, c - 1)) {
                ++b;
            }
            r = b;
            // Also drops a face that reaches the bottom of the map, because cells outside the map
            // are not solid.
            if (!g.solid(b + 1, c - 1)) {
                continue; // an overhang or the side of a pit: nothing to stand on at its foot
            }
            ++walls;
            // Both ends count: rows 18 to 21 make a wall of 4. That is more than one jump, so the
            // column in front must be free from row 15 down to row 21.
            const int height = b + 1 - t;
            SCOPED_TRACE("wall at column " + std::to_string(c) + ", rows " + std::to_string(t) + "-" +
                         std::to_string(b));
            EXPECT_FALSE(g.solid(t - 1, c)) << "the wall runs into the ceiling";
            EXPECT_LE(height, kDoubleJumpRows) << "too tall for the double jump";
            for (int y = t - kHeroRows; y < t; ++y) {
                EXPECT_FALSE(g.solid(y, c)) << "no room to stand on top, row " << y;
            }
            if (height > kSingleJumpRows) {
                for (int y = t - kHeroRows; y <= b; ++y) {
                    EXPECT_FALSE(g.solid(y, c - 1)) << "a low ceiling stops the jump, row " << y;
                }
            }
        }
    }
    EXPECT_GT(walls, 5) << "a stage with no obstacles";
}

TEST_P(MapPlayability, EveryPitCanBeJumped)
{
    const TmxFile map(GetParam().mapPath());
    const MapGround g(map);
    int pits = 0;
    int pitRun = 0;
    int floorless = 0;
    // Runs one step past the last column, where pit is false, so that a pit reaching the right
    // edge is still counted. The test c < g.width is needed for this, as groundTop() gives -1
    // outside the map too.
    for (int c = 0; c <= g.width; ++c) {
        const bool pit = c < g.width && g.groundTop(c) < 0;
        bool open = pit;
        for (int r = 0; r < g.height && open; ++r) {
            open = !g.floor(r, c);
        }
        // Where a platform bridges the pit the hero may land on it; the open
        // stretches between must each be one (double) jump.
        floorless = open ? floorless + 1 : 0;
        EXPECT_LE(floorless, kDoubleJumpGap) << "an open pit wider than a double jump at column " << c;
        if (pit) {
            ++pitRun;
            continue;
        }
        if (pitRun > 0) {
            ++pits;
            // c - pitRun is the pit's first column, so 0 means there is no ground at the very
            // start.
            EXPECT_GT(c - pitRun, 0) << "the stage starts over a pit";
        }
        pitRun = 0;
    }
    EXPECT_GT(pits, 3) << "a stage with hardly any pits";
}

TEST_P(MapPlayability, TheBossArenaIsOneFlatFloorAcrossTheFinalView)
{
    const TmxFile map(GetParam().mapPath());
    const MapGround g(map);
    const int first = GetParam().maxScrollX / 32;
    // The last visible pixel is 799, not 800, which would take in a column beyond the view. With
    // maxScrollX = 5600 the columns are 175 to 199.
    const int last = (GetParam().maxScrollX + 799) / 32;
    const int floorRow = g.groundTop(first);
    // Rejects -1, a pit at the arena's left end, before the row is used for the sums below.
    ASSERT_GT(floorRow, 0);
    for (int c = first; c <= last; ++c) {
        EXPECT_EQ(g.groundTop(c), floorRow) << "column " << c;
        for (int r = floorRow - 6; r < floorRow; ++r) {
            EXPECT_FALSE(g.solid(r, c)) << "a wall in the arena at column " << c << ", row " << r;
        }
    }
    // The floor's top in pixels, from which the boss heights are measured. For row 22 it is 704,
    // so the three bosses need y = 419, 604 and 594.
    const int f = floorRow * 32;
    for (const auto& o : map.objects) {
        const auto kind = objectKind(o.name);
        if (kind == "monstruo_final_1") {
            EXPECT_EQ(o.y, f - 285) << "thrown rats and slugs land on the floor from this height";
        } else if (kind == "monstruo_final_2") {
            EXPECT_EQ(o.y, f - 100) << "the bolt lands 100 px below the boss";
            // Witches are summoned up to 300 px above him.
            for (int c = o.integer("min"); c <= o.integer("max"); ++c) {
                // Samples one point in each row from 300 px above the boss down to the floor. With
                // the floor at 704 and the boss at 604, y runs from 304 to 688, which is rows 9 to
                // 21.
                for (int y = static_cast<int>(o.y) - 300; y < f; y += 32) {
                    EXPECT_FALSE(g.solid(y / 32, c)) << "no open air for the witches at column " << c;
                }
            }
        } else if (kind == "monstruo_final_3") {
            EXPECT_EQ(o.y, f - 110) << "summoned minions land on the floor";
            // His second level is 150 px higher: a walkway there, over the whole arena.
            const int walkway = floorRow - 5;
            for (int c = o.integer("min"); c <= o.integer("max"); ++c) {
                EXPECT_TRUE(g.oneWay(walkway, c)) << "no upper walkway at column " << c;
            }
        }
    }
}

TEST_P(MapPlayability, MonstersAndPickupsStandOnFloors)
{
    const TmxFile map(GetParam().mapPath());
    const MapGround g(map);
    // Kinds placed with y = floor top - 65 and walking [T(min), T(max)].
    const std::set<std::string> walkers = {"esqueleto", "babosa", "rata",   "lobo",
                                           "franki",    "momia",  "duende", "vampiro"};
    for (const auto& o : map.objects) {
        const auto kind = objectKind(o.name);
        const int col = static_cast<int>(o.x) / 32;
        SCOPED_TRACE(o.name);
        if (walkers.count(kind) || kind == "bote_nubrika") {
            const int f = static_cast<int>(o.y) + 65;
            // The row below is exact only for a multiple of 32: y = 639 gives 704 and row 22. An
            // object that fails here ends the test for this stage, so later objects go unchecked.
            ASSERT_EQ(f % 32, 0) << "not placed on a floor top";
            const int row = f / 32;
            const int from = kind == "bote_nubrika" ? col : o.integer("min");
            // The extra column takes in the ground just past the right end of the walk. The jar
            // does not move, so only its own column is checked.
            const int to = kind == "bote_nubrika" ? col : o.integer("max") + 1;
            for (int c = from; c <= to; ++c) {
                EXPECT_TRUE(g.floor(row, c)) << "walks on air at column " << c;
                EXPECT_FALSE(g.solid(row - 1, c) || g.solid(row - 2, c))
                    << "walks into a wall at column " << c;
            }
        } else if (kind == "diablos") {
            EXPECT_TRUE(g.floor((static_cast<int>(o.y) + 125) / 32, col))
                << "the lowest imp must run on the floor";
        } else if (kind == "aracnido" || kind == "gusano") {
            // These two move up and down, so max is a row here. Their lowest point must end within
            // 64 px above the floor: for floor row 22, between 640 and 704.
            const int lowest = farEdge(o.integer("max"));
            const int floorRow = g.floorFrom(o.integer("max") + 1, col);
            ASSERT_GE(floorRow, 0);
            EXPECT_LE(lowest, floorRow * 32) << "goes down into the floor";
            EXPECT_GE(lowest, floorRow * 32 - 64) << "never comes down to the hero";
        } else if (kind == "mago") {
            for (int spot = 1; spot <= 3; ++spot) {
                const int c = o.integer("pos" + std::to_string(spot) + "X");
                const int r = o.integer("pos" + std::to_string(spot) + "Y");
                EXPECT_FALSE(g.solid(r, c)) << "spot " << spot << " inside a wall";
                const int f = g.floorFrom(r + 1, c);
                // f > r also rejects the -1 that floorFrom() gives when there is no floor below
                // the spot.
                EXPECT_TRUE(f > r && f <= r + 3) << "spot " << spot << " floats";
            }
        } else if (kind == "gargola") {
            EXPECT_TRUE(g.floor((static_cast<int>(o.y) + 100) / 32, (static_cast<int>(o.x) + 70) / 32))
                << "statue in the air";
        } else if (kind == "prota") {
            // The hero's feet are 5 px below his y. At y = 695 they are at 700, in row 21; with
            // the floor at row 22 he starts 4 px above it.
            const int feet = static_cast<int>(o.y) + 5;
            const int f = g.floorFrom(feet / 32, col);
            ASSERT_GE(f, 0);
            EXPECT_LE(feet, f * 32) << "starts inside the floor";
            EXPECT_LE(f * 32 - feet, 64) << "starts high in the air";
        }
    }
}

// Wall decoration needs a background tile in the same cell. A detail needs a floor right below it
// or a solid cell right above it, so in the bottom row only the cell above can hold it.
TEST_P(MapPlayability, DecorationHangsOrStandsOnSomething)
{
    const TmxFile map(GetParam().mapPath());
    const MapGround g(map);
    const auto* back = map.layer("fondo");
    const auto* wall = map.layer("decorado");
    const auto* details = map.layer("detalles");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(details, nullptr);
    for (int r = 0; r < map.height; ++r) {
        for (int c = 0; c < map.width; ++c) {
            if (map.gid(*wall, r, c) != 0) {
                EXPECT_NE(map.gid(*back, r, c), 0U)
                    << "wall decoration against the sky at column " << c << ", row " << r;
            }
            if (map.gid(*details, r, c) != 0) {
                EXPECT_TRUE(g.floor(r + 1, c) || g.solid(r - 1, c))
                    << "a detail in the air at column " << c << ", row " << r;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, MapPlayability, ::testing::ValuesIn(allStages()),
                         [](const ::testing::TestParamInfo<StageFacts>& stage) {
                             return "Stage" + std::to_string(stage.param.number);
                         });

} // namespace
