/*
 * Drives the scenes from two event sources: the root's own frames step the current scene, while
 * the vector stage reports resizes and carries the loading clip. Joining the GPU stage for the
 * first time shows the menu and starts the frame steps. A switch first undoes any switch still
 * waiting, then tears down the old scene, and leaves the building to the loader on a later frame.
 * Listeners hold the root weakly, so none of them keeps it alive.
 */
#include "game/GameRoot.hpp"

#include "game/Assets.hpp"
#include "game/Global.hpp"
#include "game/LoaderAssets.hpp"
#include "game/scenes/Scene.hpp"
#include "game/screens/Menu.hpp"
#include "platform/core/Memory.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/ResizeEvent.hpp"
#include "platform/vector/Stage.hpp"

#include <stdexcept>

namespace game {

// The listeners need a weak pointer to the root, which exists only once make_shared has returned,
// so the wiring is done here and not in the constructor. The private Key keeps other code from
// making a root without it.
std::shared_ptr<GameRoot> GameRoot::create()
{
    auto root = std::make_shared<GameRoot>(Key{});
    Global::game = root;
    const std::weak_ptr<GameRoot> weak = root;

    // A shared pointer captured here would form a cycle, the root owning a listener that owns the
    // root, and the destructor would never run.
    root->_addedId = root->addEventListener(platform::Event::ADDED_TO_STAGE, [weak](platform::Event&) {
        if (auto self = weak.lock()) {
            self->onAddedToStage();
        }
    });
    const auto vectorStage = Global::stage.lock();
    if (!vectorStage) {
        throw std::logic_error("GameRoot: no hay escenario vectorial (Global::stage)");
    }
    root->_vectorStage = vectorStage;
    root->_resizeId = vectorStage->addEventListener<platform::ResizeEvent>(
        platform::Event::RESIZE, [weak](platform::ResizeEvent& event) {
            if (auto self = weak.lock()) {
                self->onResize(event.width(), event.height());
            }
        });

    root->loader = std::make_shared<LoaderAssets>();
    root->loader->layout();
    root->menu = std::make_shared<Menu>();
    root->setTouchable(true);
    return root;
}

GameRoot::GameRoot(Key)
{
}

// The resize listener is registered on the vector stage, which can outlive the root, so it must be
// taken off by its id. If create threw before storing the stage, the weak pointer is empty and
// nothing is removed.
GameRoot::~GameRoot()
{
    if (const auto vectorStage = _vectorStage.lock()) {
        vectorStage->removeEventListener(_resizeId);
    }
}

void GameRoot::onAddedToStage()
{
    // The scale set is chosen once per run, before anything is cached; joining the stage again
    // changes nothing.
    if (_scaleChosen) {
        return;
    }
    _scaleChosen = true;
    Assets::setContentScaleFactor(1.0);
    menu->addToScene();
    const std::weak_ptr<GameRoot> weak = std::static_pointer_cast<GameRoot>(shared_from_this());
    _frameId = addEventListener<platform::EnterFrameEvent>(platform::Event::ENTER_FRAME,
                                                           [weak](platform::EnterFrameEvent& event) {
                                                               if (auto self = weak.lock()) {
                                                                   self->onEnterFrame(event.passedTime());
                                                               }
                                                           });
}

void GameRoot::onEnterFrame(double elapsed)
{
    // Held for the step: the scene may switch scenes from its own update.
    if (const std::shared_ptr<Scene> scene = mCurrentScene) {
        scene->update(elapsed);
    }
}

void GameRoot::onResize(int width, int height)
{
    // The new size is stored before the layout calls because the loading clip is scaled to it.
    Global::resolution = {static_cast<double>(width), static_cast<double>(height)};
    placeLoader();
    if (const std::shared_ptr<Scene> scene = mCurrentScene) {
        scene->onResize();
    }
    if (menu->active) {
        menu->onResize();
    }
}

void GameRoot::placeLoader()
{
    loader->layout();
}

// Brings the switch state back to idle, whether the loader is still waiting for its first frame or
// has already been started. With nothing pending it is harmless, so showScene can call it every
// time. An id of 0 means that no frame listener is registered.
void GameRoot::cancelSwitch()
{
    if (_loaderFrameId != 0) {
        loader->removeEventListener(_loaderFrameId);
        _loaderFrameId = 0;
    }
    loader->cancel();
    loader->removeFromParent();
    _theClass = nullptr;
}

void GameRoot::showScene(SceneClass theClass)
{
    cancelSwitch();
    _theClass = std::move(theClass);

    if (const std::shared_ptr<Scene> old = mCurrentScene) {
        // Cleared before the teardown, so a frame or resize arriving meanwhile finds no scene to
        // call. The local pointer keeps the scene alive until all three steps have run.
        mCurrentScene.reset();
        // Each step on its own: a scene that fails to release what it made must still leave the
        // display tree, or it would go on being drawn and fed under the next screen.
        try {
            old->disposeScene();
        } catch (...) {
        }
        try {
            old->dispose();
        } catch (...) {
        }
        try {
            removeChild(*old);
        } catch (...) {
        }
    }
    mCurrentScene.reset();
    // The root has let go of the old scene by now, its local pointer included, so the textures are
    // dropped only after the teardown that may still use them.
    Assets::disposeAll();
    // What the old scene freed goes back to the system before the next one is built.
    platform::Memory::collect();

    if (!_theClass) {
        return;
    }
    const auto vectorStage = _vectorStage.lock();
    if (!vectorStage) {
        throw std::logic_error("GameRoot::showScene: no hay escenario vectorial");
    }
    vectorStage->addChild(loader);
    const std::weak_ptr<GameRoot> weak = std::static_pointer_cast<GameRoot>(shared_from_this());
    // Runs once: the first frame event of the clip removes the listener and starts the load. A
    // second showScene before that frame removes the listener through cancelSwitch, so only the
    // later class gets loaded.
    _loaderFrameId = loader->addEventListener(platform::Event::ENTER_FRAME, [weak](platform::Event&) {
        // This local pointer keeps the root alive for the rest of the call, even after the
        // listener that holds the weak one has been removed.
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->loader->removeEventListener(self->_loaderFrameId);
        self->_loaderFrameId = 0;
        self->loader->load(self->_theClass);
    });
}

} // namespace game
