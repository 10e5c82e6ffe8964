// The play scene: building a stage from its map, and one frame of stage 1 in play (the hero, the
// map's monsters and objects and 300 more dormant jars along the stage, the camera scrolling 2
// pixels a frame).
// TOVI_ASSETS names the built asset folder.
//   BM_StageBuild/N     JuegoScene::create and init of stage N, its textures loaded afresh (as after a
//                       scene switch, which empties the texture cache), then its teardown (not timed).
//                       The pictures' pixels are decoded on other cores meanwhile.
//   BM_StageFirstFrame/N  the same build, then the scene's first whole frame drawn: how long the
//                       loading clip stands before the stage shows, the decode of every picture that
//                       frame draws included (the sheets of monsters still asleep go on decoding).
//   BM_PlaySceneUpdate  the scene's own frame (physics, camera, touch controls, the three lists,
//                       the fall check, the map's streaming), without drawing.
//   BM_PlaySceneFrame/W/H  one whole headless frame (offscreen window of W × H, software renderer)
//                       with the scene in it: input, timers, tweens, the scene's frame, drawing.
// Counter: the most that the map's flatten caches held (MiB at 4 bytes a pixel).
#include "BenchGame.hpp"
#include "MapBenchSupport.hpp"
#include "game/Assets.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/core/Event.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr double FRAME_MS = BenchGame::FRAME_MS;
constexpr int EXTRA_DORMANT = 300;

// The app with one scene at a time built on it, and the frames that drive it.
class Game final {
public:
    explicit Game(int width = 800, int height = 600) : _game(width, height) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game()
    {
        if (_scene) {
            _scene->disposeScene();
            _scene->removeFromParent(true);
        }
    }

    std::shared_ptr<game::JuegoScene> build(int stage)
    {
        game::Global::numPantalla = stage;
        _scene = game::JuegoScene::create();
        _game.runtime().stage().addChild(_scene);
        _scene->init();
        return _scene;
    }

    void teardown()
    {
        _scene->disposeScene();
        _scene->removeFromParent(true);
        _scene.reset();
        game::Assets::disposeAll();
    }

    // Feeds the scene every frame, as GameRoot does.
    void feed()
    {
        _game.runtime().stage().addEventListener<platform::EnterFrameEvent>(
            platform::Event::ENTER_FRAME,
            [this](platform::EnterFrameEvent& e) { _scene->update(e.passedTime()); });
    }

    void step() { _game.step(); }

    // Stage 1 in play: started, its bubble closed, 300 more jars along the stage among its objects.
    std::shared_ptr<game::JuegoScene> stageOneInPlay()
    {
        auto scene = build(1);
        feed();
        scene->pulsarEmpezar();
        scene->quitarBocata();
        for (int i = 0; i < EXTRA_DORMANT; ++i) {
            const int x = 1500 + i * (scene->MAX_SCROLL_X - 1500) / EXTRA_DORMANT;
            scene->componentsInfo.push_back(
                {{"name", "bote_nubrika_b" + std::to_string(i)}, {"x", std::to_string(x)}, {"y", "400"}});
        }
        // A retry makes every object of the list again, the 300 included.
        scene->resetLevel();
        for (int i = 0; i < 5; ++i) {
            step();
        }
        return scene;
    }

    platform::Runtime& runtime() { return _game.runtime(); }

private:
    BenchGame _game;
    std::shared_ptr<game::JuegoScene> _scene;
};

// The player's part: running right and jumping twice a second, which takes the hero over most of
// the walls and pits of the stage, kept out of the monsters' reach (as if always just hit) so that
// the run goes on past them. Back to the start when the run has ended anyway (a fall, a crush) or the
// camera has reached the boss zone, so that every timed frame is a frame of play.
int keepPlaying(benchmark::State& state, game::JuegoScene& scene, int frame)
{
    scene.right = true;
    scene.salto = frame % 30 < 4;
    scene.cntContoles = 60;
    scene.prota->cntNoMorir = game::ProtaComponente::MAX_CNT_NO_MORIR;
    if (!scene.empezar || scene.llegadoFinal) {
        state.PauseTiming();
        scene.resetLevel();
        state.ResumeTiming();
        return 1;
    }
    return 0;
}

// Stage N built and torn down (not timed) each iteration; with firstFrame, its first frame drawn
// too.
void buildStage(benchmark::State& state, bool firstFrame)
{
    if (!BenchGame::ready(state)) {
        return;
    }
    Game game;
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto scene = game.build(stage);
        if (firstFrame) {
            game.step();
        }
        benchmark::DoNotOptimize(scene->componentsCollection.size());
        state.PauseTiming();
        game.teardown();
        state.ResumeTiming();
    }
    state.SetLabel("stage " + std::to_string(stage));
}

void BM_StageBuild(benchmark::State& state)
{
    buildStage(state, false);
}

void BM_StageFirstFrame(benchmark::State& state)
{
    buildStage(state, true);
}

// Stage 1 in play, each timed iteration one frame of the player's part as frame(game, scene) makes it.
template <class Frame> void jugar(benchmark::State& state, Frame frame, int width = 800, int height = 600)
{
    if (!BenchGame::ready(state)) {
        return;
    }
    Game game(width, height);
    auto scene = game.stageOneInPlay();
    const std::size_t components =
        scene->inactiveComponentsCollection.size() + scene->componentsCollection.size();
    int restarts = 0;
    int frames = 0;
    std::size_t most = 0;
    for (auto _ : state) {
        restarts += keepPlaying(state, *scene, ++frames);
        frame(game, *scene);
        most = std::max(most, cachePixels(*scene->mapa));
    }
    state.counters["cache_MiB"] = most * 4.0 / (1024 * 1024);
    state.SetLabel(std::to_string(components) + " components at the start, " + std::to_string(restarts) +
                   " restarts, camera at " + std::to_string(scene->cameraX()));
}

void BM_PlaySceneUpdate(benchmark::State& state)
{
    jugar(state, [](Game& /*game*/, game::JuegoScene& scene) { scene.update(FRAME_MS / 1000.0); });
}

// range(0) × range(1): the window's pixels (800 × 600, the stage's own size, or 1280 × 720, the
// game's window, which stretches the stage).
void BM_PlaySceneFrame(benchmark::State& state)
{
    jugar(
        state, [](Game& game, game::JuegoScene& /*scene*/) { game.step(); }, static_cast<int>(state.range(0)),
        static_cast<int>(state.range(1)));
}

} // namespace

BENCHMARK(BM_StageBuild)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFirstFrame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaySceneUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaySceneFrame)->Args({800, 600})->Args({1280, 720})->Unit(benchmark::kMillisecond);
