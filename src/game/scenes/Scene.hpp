#pragma once

#include "platform/display/Sprite.hpp"

namespace game {

// A scene of the GPU layer: a display container that GameRoot adds under itself, feeds with
// frames and resizes, and tears down on the next switch. All four operations do nothing here.
// Scenes live in std::shared_ptr, as every display object does.
class Scene : public platform::Sprite {
public:
    Scene() = default;

    // Builds the scene. Called once, right after the scene is constructed and added under GameRoot.
    virtual void init() {}
    // One step per GPU frame while the scene is current. elapsed: seconds since the previous frame.
    virtual void update(double /*elapsed*/) {}
    // Adapts the scene to a new screen size; called on each stage resize, after Global::resolution
    // has been updated.
    virtual void onResize() {}
    // Releases everything the scene made. Called once, before the scene is disposed and detached;
    // GameRoot ignores what it throws.
    virtual void disposeScene() {}
};

} // namespace game
