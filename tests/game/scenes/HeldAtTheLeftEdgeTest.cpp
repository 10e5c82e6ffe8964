// The scrolling view pushes a hero who stands still along its left edge. Whatever it pushes him
// into (a raised block, a wall, the ground of the whole stage for a minute), his body must never
// end up inside the ground: a wall crushes him there, a pit takes him, and that is all.
#include "assets/maps/MapGround.hpp"
#include "assets/maps/StageFacts.hpp"
#include "assets/maps/TmxFile.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/TileMap.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

// How far the hero's body may reach into the ground: the view's edge moves him 2 pixels into a
// wall before the engine answers, and crushes him within a frame or two of that.
constexpr double PUSH_TOLERANCE = 8.0;
constexpr int FRAMES_PINNED = 60 * 60;
// Frames the view's edge gets to crush the hero against one wall.
constexpr int FRAMES_PER_WALL = 60;

class HeldAtTheLeftEdge : public test::GameFixture, public ::testing::WithParamInterface<StageFacts> {
protected:
    void SetUp() override
    {
        scene = buildStage(GetParam().number);
        if (GetParam().number == 1) {
            scene->pulsarEmpezar();
            scene->viendoBocata = false;
            scene->quitarBocata();
        }
        // Nothing but the ground and the screen's edge acts on the hero; a retry makes nothing again.
        scene->componentsInfo.clear();
        quitarComponentes();
        ASSERT_TRUE(scene->empezar);
    }

    void quitarComponentes()
    {
        for (auto* list : {&scene->componentsCollection, &scene->inactiveComponentsCollection,
                           &scene->lanzadosComponentCollection}) {
            std::erase_if(*list, [this](const std::shared_ptr<Component>& c) {
                if (c == scene->prota) {
                    return false;
                }
                c->removeFromScene();
                return true;
            });
        }
    }

    // The hero's body box, map pixels.
    struct Caja {
        double left, top, right, bottom;
    };
    Caja caja() const
    {
        const auto& body = *scene->prota->body;
        const double x = body.getPosX() * JuegoScene::PIXEL_METER;
        const double y = body.getPosY() * JuegoScene::PIXEL_METER + scene->INIT_CAMERA_Y;
        return {x - ProtaComponente::bodyWidth, y - ProtaComponente::bodyHeight,
                x + ProtaComponente::bodyWidth, y + ProtaComponente::bodyHeight};
    }

    // How deep the body reaches into solid ground, map pixels: over the solid cells that it
    // overlaps, the largest of the smaller overlap of the two axes.
    double profundidad() const
    {
        const Caja b = caja();
        double deepest = 0.0;
        for (int r = static_cast<int>(std::floor(b.top / 32.0)); r * 32.0 < b.bottom; ++r) {
            for (int c = static_cast<int>(std::floor(b.left / 32.0)); c * 32.0 < b.right; ++c) {
                if (!ground.solid(r, c)) {
                    continue;
                }
                const double ox = std::min(b.right, c * 32.0 + 32.0) - std::max(b.left, c * 32.0);
                const double oy = std::min(b.bottom, r * 32.0 + 32.0) - std::max(b.top, r * 32.0);
                deepest = std::max(deepest, std::min(ox, oy));
            }
        }
        return deepest;
    }

    std::string donde() const
    {
        const Caja b = caja();
        std::ostringstream text;
        text << "hero's body (" << b.left << ", " << b.top << ") to (" << b.right << ", " << b.bottom
             << "), camera x " << scene->cameraX();
        return text.str();
    }

    // Starts a new run if the last one is over, and stands the hero on the ground with his
    // centre at map x, his feet on the top of row floor, the view's left edge just at him.
    void colocar(double x, int floor)
    {
        if (!scene->empezar) {
            scene->resetLevel();
        }
        const double y = floor * 32.0 - ProtaComponente::bodyHeight - 1.0 - scene->INIT_CAMERA_Y;
        scene->prota->reset(x / JuegoScene::PIXEL_METER, y / JuegoScene::PIXEL_METER);
        scene->mapa->setCameraX(x - ProtaComponente::PROTA_MIN_X);
    }

    // Whether the hero fits standing in column c on the top of row floor.
    bool cabe(int c, int floor) const
    {
        return ground.solid(floor, c) && !ground.solid(floor - 1, c) && !ground.solid(floor - 2, c) &&
               !ground.solid(floor - 3, c);
    }

    void frame() { scene->update(1.0 / 60.0); }

    const TmxFile map{GetParam().mapPath()};
    const MapGround ground{map};
    std::shared_ptr<JuegoScene> scene;
};

// A minute of standing still from the start; each time the run ends (a wall, a pit) the hero
// is stood on the ground again in the middle of the view, and the view scrolls on.
TEST_P(HeldAtTheLeftEdge, AMinuteOfBeingPushedAlongNeverTakesTheHeroIntoTheGround)
{
    int ends = 0;
    for (int f = 0; f < FRAMES_PINNED; ++f) {
        frame();
        ASSERT_LE(profundidad(), PUSH_TOLERANCE) << "frame " << f << ": " << donde();
        if (scene->empezar) {
            continue;
        }
        ++ends;
        int c = (scene->cameraX() + 400) / 32;
        while (c < ground.width && !cabe(c, ground.groundTop(c))) {
            ++c;
        }
        ASSERT_LT(c, ground.width) << "no ground left to stand on";
        const int camera = scene->cameraX();
        colocar(c * 32.0 + 16.0, ground.groundTop(c));
        scene->mapa->setCameraX(camera);
    }
    EXPECT_EQ(scene->cameraX(), 2 * FRAMES_PINNED) << "the view scrolled on all the while";
    EXPECT_GT(ends, 0) << "nothing on the way";
}

// Every wall that rises from a floor, pushed into by the view's edge from the floor at its foot.
TEST_P(HeldAtTheLeftEdge, EveryWallCrushesTheHeroWithoutLettingHimIn)
{
    int walls = 0;
    for (int c = 1; c < ground.width; ++c) {
        for (int floor = 1; floor < ground.height; ++floor) {
            if (!cabe(c - 1, floor) || !ground.solid(floor - 1, c)) {
                continue;
            }
            ++walls;
            SCOPED_TRACE("wall at column " + std::to_string(c) + " over the floor of row " +
                         std::to_string(floor));
            colocar(c * 32.0 - ProtaComponente::bodyWidth - 3.0, floor);
            int f = 0;
            for (; f < FRAMES_PER_WALL && scene->empezar; ++f) {
                frame();
                ASSERT_LE(profundidad(), PUSH_TOLERANCE) << "frame " << f << ": " << donde();
            }
            EXPECT_TRUE(scene->prota->muriendo()) << "not crushed in " << f << " frames: " << donde();
        }
    }
    EXPECT_GT(walls, 5);
}

std::string stageName(const ::testing::TestParamInfo<StageFacts>& param)
{
    return "Stage" + std::to_string(param.param.number);
}

INSTANTIATE_TEST_SUITE_P(Stages, HeldAtTheLeftEdge, ::testing::ValuesIn(allStages()), stageName);

} // namespace
} // namespace game
