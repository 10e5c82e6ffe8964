/*
 * Defers building a scene to a frame event: load stores the factory and a one-shot listener, and
 * build consumes both, hands the scene to the root and detaches the clip.
 */
#include "game/LoaderAssets.hpp"

#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/scenes/Scene.hpp"
#include "platform/vector/ClipLibrary.hpp"

namespace game {

LoaderAssets::LoaderAssets() : MovieClip(Main::clips("LoaderAssets").symbol("mcLoaderAssets"))
{
}

LoaderAssets::~LoaderAssets() = default;

void LoaderAssets::layout()
{
    const platform::Point screen = Global::resolution;
    // Width alone sets the scale: 1200 by 600 gives 1.5.
    setScale(screen.x / DESIGN_WIDTH);
    setX(screen.x / 2.0);
    setY(screen.y / 2.0);
}

void LoaderAssets::load(GameRoot::SceneClass scene)
{
    // A second load replaces the pending one, so two listeners never coexist.
    cancel();
    _scene = std::move(scene);
    // Weak, since a shared pointer held by the clip's own listener would keep the clip alive.
    const std::weak_ptr<LoaderAssets> weak = std::static_pointer_cast<LoaderAssets>(shared_from_this());
    _frameId = addEventListener(platform::Event::ENTER_FRAME, [weak](platform::Event&) {
        if (auto self = weak.lock()) {
            self->build();
        }
    });
}

void LoaderAssets::cancel()
{
    if (_frameId != 0) {
        removeEventListener(_frameId);
        _frameId = 0;
    }
    _scene = nullptr;
}

void LoaderAssets::build()
{
    removeEventListener(_frameId);
    _frameId = 0;
    // Emptied before the factory runs, so a load made during init keeps its request.
    const GameRoot::SceneClass sceneClass = std::move(_scene);
    _scene = nullptr;
    const auto root = Global::game.lock();
    if (root) {
        root->_theClass = nullptr;
    }
    if (!sceneClass || !root) {
        removeFromParent();
        return;
    }
    std::shared_ptr<Scene> scene = sceneClass();
    if (!scene) {
        removeFromParent();
        return;
    }
    root->mCurrentScene = scene;
    root->addChild(scene);
    scene->init();
    removeFromParent();
}

} // namespace game
