/*
 * Checks how the root switches scenes and how window resizes reach the loader, the current scene
 * and the menu. showScene tears the old scene down at once and shows the loading clip, and the new
 * scene is only built on the clip's second frame. The tests therefore step the clock between a
 * request and its result. They pass scene factories whose scenes count their calls in a shared
 * SceneLog, which can still be read after the scene has gone.
 */
#include "game/GameRoot.hpp"

#include "game/Assets.hpp"
#include "game/Global.hpp"
#include "game/LoaderAssets.hpp"
#include "game/app/AppFixture.hpp"
#include "game/scenes/Scene.hpp"
#include "game/screens/Menu.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <stdexcept>

namespace game::test {
namespace {

// What the test scenes of one class went through.
struct SceneLog {
    int made = 0;
    int inits = 0;
    int updates = 0;
    int resizes = 0;
    int disposes = 0;
    double elapsed = 0.0;
};

// Stands in for a game scene and records what the root does to it. With failToDispose set, its
// teardown throws after being counted, so a test can tell a failed teardown from one that never
// ran.
class TestScene final : public Scene {
public:
    TestScene(std::shared_ptr<SceneLog> log, bool failToDispose) : _log(std::move(log)), _fail(failToDispose)
    {
    }
    void init() override { ++_log->inits; }
    void update(double elapsed) override
    {
        ++_log->updates;
        _log->elapsed = elapsed;
    }
    void onResize() override { ++_log->resizes; }
    void disposeScene() override
    {
        ++_log->disposes;
        if (_fail) {
            throw std::runtime_error("a scene that fails to let go");
        }
    }

private:
    std::shared_ptr<SceneLog> _log;
    bool _fail;
};

// Gives the root a factory, not a scene. made rises only when the root calls the factory, which
// separates asking for a scene from building it.
GameRoot::SceneClass sceneClass(const std::shared_ptr<SceneLog>& log, bool failToDispose = false)
{
    return [log, failToDispose] {
        ++log->made;
        return std::make_shared<TestScene>(log, failToDispose);
    };
}

class GameRootTest : public AppFixture {
protected:
    using AppFixture::AppFixture;

    // The loader has a stage only while it is attached to the display tree.
    bool loaderShown() { return root().loader->stage() != nullptr; }
    // Starts and leaves the menu, as its play buttons do.
    void startWithoutMenu()
    {
        start();
        menu().removeFromScene();
    }
};

TEST_F(GameRootTest, ASwitchToNoneOnlyTearsDownAndEmptiesTheCache)
{
    startWithoutMenu();
    // Puts one texture in the cache so that the switch has something to empty.
    Assets::getTexture("Botones");
    ASSERT_EQ(Assets::textureCount(), 1u);
    root().showScene(nullptr);
    EXPECT_EQ(Assets::textureCount(), 0u);
    EXPECT_FALSE(loaderShown());
    // Three frames are more than the two a waiting scene needs, so a scene built by mistake would
    // have shown up by now.
    step(3);
    EXPECT_FALSE(root().mCurrentScene);
    EXPECT_EQ(root().numChildren(), 0);
}

TEST_F(GameRootTest, TheSceneIsBuiltAtTheLoadingClipsSecondFrameAndThenFedEveryFrame)
{
    startWithoutMenu();
    auto log = std::make_shared<SceneLog>();
    root().showScene(sceneClass(log));
    EXPECT_TRUE(loaderShown());
    // The last child is drawn on top, so the loader covers whatever else is on the vector stage.
    EXPECT_EQ(_layer->stage().getChildAt(_layer->stage().numChildren() - 1), root().loader)
        << "above every screen";
    // The first frame must build nothing; the second one builds the scene, calls init() once and
    // hides the loader.
    step();
    EXPECT_EQ(log->made, 0);
    EXPECT_TRUE(loaderShown());
    step();
    EXPECT_EQ(log->made, 1);
    EXPECT_EQ(log->inits, 1);
    EXPECT_FALSE(loaderShown());
    ASSERT_TRUE(root().mCurrentScene);
    EXPECT_EQ(root().mCurrentScene->parent().get(), &root());
    // The count is taken after the build frame, so the check does not depend on whether that frame
    // already updated the scene.
    const int updates = log->updates;
    step(3);
    EXPECT_EQ(log->updates, updates + 3);
    EXPECT_NEAR(log->elapsed, 1.0 / 60.0, 1e-6);
}

TEST_F(GameRootTest, SwitchingToTheSceneAgainDisposesTheOldOneFirst)
{
    startWithoutMenu();
    auto first = std::make_shared<SceneLog>();
    auto second = std::make_shared<SceneLog>();
    root().showScene(sceneClass(first));
    step(2);
    // This pointer keeps the old scene alive after the root drops it, so that its parent can still
    // be checked.
    const std::shared_ptr<Scene> old = root().mCurrentScene;
    ASSERT_TRUE(old);
    Assets::getTexture("Botones");

    root().showScene(sceneClass(second));
    // The teardown happens inside showScene itself, with no frame run in between.
    EXPECT_EQ(first->disposes, 1);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_FALSE(root().mCurrentScene);
    EXPECT_EQ(Assets::textureCount(), 0u);
    EXPECT_EQ(second->made, 0) << "the old scene goes before the new one exists";
    const int oldUpdates = first->updates;
    step(2);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(first->updates, oldUpdates) << "the old scene is fed no more";
}

TEST_F(GameRootTest, AFailingTeardownStillDetachesTheSceneAndTheSwitchGoesOn)
{
    startWithoutMenu();
    auto failing = std::make_shared<SceneLog>();
    auto next = std::make_shared<SceneLog>();
    root().showScene(sceneClass(failing, true));
    step(2);
    const std::shared_ptr<Scene> old = root().mCurrentScene;
    // The old scene throws during this call. The exception must not come out of showScene, and the
    // scene must still leave the root.
    root().showScene(sceneClass(next));
    EXPECT_EQ(failing->disposes, 1);
    EXPECT_EQ(old->parent(), nullptr);
    step(2);
    EXPECT_EQ(next->inits, 1);
    // One child means that only the new scene is attached and the failed one left nothing behind.
    EXPECT_EQ(root().numChildren(), 1);
}

TEST_F(GameRootTest, ASwitchAskedForDuringTheWaitReplacesTheOneWaiting)
{
    startWithoutMenu();
    auto dropped = std::make_shared<SceneLog>();
    auto kept = std::make_shared<SceneLog>();
    root().showScene(sceneClass(dropped));
    // One frame is half the wait, so the first request is still pending when the second arrives.
    step();
    root().showScene(sceneClass(kept));
    step(3);
    // The dropped factory is never called, not even to build a scene that is thrown away at once.
    EXPECT_EQ(dropped->made, 0);
    EXPECT_EQ(kept->made, 1);
    EXPECT_EQ(root().numChildren(), 1);
}

TEST_F(GameRootTest, AResizeDuringTheWaitRescalesTheLoaderAndReachesNoScene)
{
    startWithoutMenu();
    auto first = std::make_shared<SceneLog>();
    auto second = std::make_shared<SceneLog>();
    root().showScene(sceneClass(first));
    step(2);
    root().showScene(sceneClass(second));
    _harness.resizeWindow(1000, 500);
    step();
    EXPECT_EQ(Global::resolution, (platform::Point{1000, 500})) << "as reported, sides not ordered";
    // Both axes take 1000 / 800 = 1.25. The height's own ratio, 500 / 600, is not used, so the
    // clip keeps its proportions.
    EXPECT_DOUBLE_EQ(root().loader->scaleX(), 1000.0 / 800.0);
    EXPECT_DOUBLE_EQ(root().loader->scaleY(), 1000.0 / 800.0);
    // The loader is placed at the window's middle, 1000 / 2 and 500 / 2.
    EXPECT_DOUBLE_EQ(root().loader->x(), 500.0);
    EXPECT_DOUBLE_EQ(root().loader->y(), 250.0);
    // The first scene was disposed by the switch before the resize, so it must not hear of it.
    EXPECT_EQ(first->resizes, 0);
    step();
    // The second scene is built after the resize and finds the new resolution already in Global,
    // so it gets no call for it.
    EXPECT_EQ(second->resizes, 0);

    _harness.resizeWindow(900, 600);
    step();
    EXPECT_EQ(second->resizes, 1) << "the current scene follows later resizes";
}

TEST_F(GameRootTest, OnlyTheActiveMenuIsStretchedByResizes)
{
    start();
    ASSERT_TRUE(menu().active);
    _harness.resizeWindow(1000, 500);
    step();
    // An active menu is stretched on each axis separately, here to fill 1000 by 500 without
    // keeping its proportions.
    EXPECT_NEAR(menu().width(), 1000.0, 0.5);
    EXPECT_NEAR(menu().height(), 500.0, 0.5);

    // Opened straight on the templates window after a stage, the menu is not active.
    menu().removeFromScene();
    menu().addToScene(true);
    ASSERT_FALSE(menu().active);
    // The width is compared with itself before and after, since the inactive menu need not match
    // the window.
    const double width = menu().width();
    _harness.resizeWindow(1200, 500);
    step();
    EXPECT_DOUBLE_EQ(menu().width(), width);
}

class SmallScreenTest : public GameRootTest {
protected:
    // This window is small enough for the root to choose the 0.5 scale set.
    SmallScreenTest() : GameRootTest(480, 320) {}
};

TEST_F(SmallScreenTest, TheScaleSetIsChosenOnceWhenTheRootJoinsTheStage)
{
    start();
    EXPECT_DOUBLE_EQ(Assets::contentScaleFactor(), 0.5);
    _harness.resizeWindow(1280, 720);
    step();
    EXPECT_DOUBLE_EQ(Global::resolution.x, 1280.0);
    // The resolution follows the window to 1280, but the texture scale stays at 0.5.
    EXPECT_DOUBLE_EQ(Assets::contentScaleFactor(), 0.5);
    // Leaving and joining the stage again changes nothing either.
    const std::shared_ptr<GameRoot> game = Global::game.lock();
    // Global::game does not own the root, so the local pointer keeps it alive while it is off the
    // stage.
    _harness.runtime().stage().removeChild(game);
    _harness.runtime().stage().addChild(game);
    EXPECT_DOUBLE_EQ(Assets::contentScaleFactor(), 0.5);
}

} // namespace
} // namespace game::test
