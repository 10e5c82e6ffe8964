#pragma once

#include "game/GameRoot.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/vector/MovieClip.hpp"

namespace game {

// The loading clip (the editor clip "mcLoaderAssets", drawn for a screen 800 pixels wide with its
// registration point at its centre). It covers the screen during a scene switch and builds the new
// scene on the frame after load.
class LoaderAssets final : public platform::vector::MovieClip {
public:
    // The design width the clip is drawn for, in pixels.
    static constexpr double DESIGN_WIDTH = 800.0;

    // Needs Global::main (the clip library).
    LoaderAssets();
    ~LoaderAssets() override;

    // Scales the clip by Global::resolution.x / 800 on both axes and centres it on the screen.
    void layout();
    // Builds a scene of that class at the clip's next per-frame event: the scene becomes
    // GameRoot's current scene and its child, its init runs, and the clip leaves the stage. Must be
    // called while the clip is on the vector stage.
    void load(GameRoot::SceneClass scene);
    // Forgets a build that load asked for and has not run yet.
    void cancel();

private:
    void build();

    // The class to build.
    GameRoot::SceneClass _scene;
    platform::ListenerId _frameId = 0;
};

} // namespace game
