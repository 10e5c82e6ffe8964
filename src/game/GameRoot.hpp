#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>

namespace platform::vector {
class Stage;
}

namespace game {

class LoaderAssets;
class Menu;
class Scene;

// The root of the GPU layer's display tree. It owns the one menu, the loading clip and the
// current scene; it hands every GPU frame's elapsed seconds to the scene and every resize of the
// vector stage to the scene and the menu, and it switches scenes.
//
// A switch (showScene) tears the current scene down and empties the texture cache at once; with a
// scene class it then shows the loading clip, and the scene is built during the loading clip's
// second per-frame event after the switch.
class GameRoot final : public platform::Sprite {
    struct Key {
        explicit Key() = default;
    };

public:
    // A scene class: makes a new scene (JuegoScene::create). Empty: none.
    using SceneClass = std::function<std::shared_ptr<Scene>()>;

    // Records the root as Global::game, makes the loading clip (scaled to Global::resolution) and
    // the menu (not shown yet) and listens for the root's joining the GPU stage and for resizes of
    // the vector stage. Needs Global::main (the clip library) and Global::stage.
    static std::shared_ptr<GameRoot> create();
    explicit GameRoot(Key);
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;
    ~GameRoot() override;

    // The scene that receives frames and resizes; none from a switch until the new scene is built.
    std::shared_ptr<Scene> mCurrentScene;
    // The one menu of the run.
    std::shared_ptr<Menu> menu;
    // The loading clip, reused for every switch.
    std::shared_ptr<LoaderAssets> loader;

    // With a class: tears down the current scene (its errors swallowed), empties the texture cache
    // and builds the new scene two vector-layer frames later behind the loading clip. With none:
    // only the teardown and the emptied cache. A switch asked for while another is still waiting
    // replaces it.
    void showScene(SceneClass theClass);

    // Whether a switch is waiting for its scene to be built.
    bool switching() const { return static_cast<bool>(_theClass); }

private:
    friend class LoaderAssets;

    void onAddedToStage();
    void onEnterFrame(double elapsed);
    void onResize(int width, int height);
    void placeLoader();
    void cancelSwitch();

    // The class that the switch in progress builds.
    SceneClass _theClass;
    // The vector stage whose resizes are followed.
    std::weak_ptr<platform::vector::Stage> _vectorStage;
    platform::ListenerId _addedId = 0;
    platform::ListenerId _resizeId = 0;
    platform::ListenerId _frameId = 0;
    platform::ListenerId _loaderFrameId = 0;
    bool _scaleChosen = false;
};

} // namespace game
