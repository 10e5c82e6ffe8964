#pragma once

#include "game/Components/Component.hpp"
#include "kit/bfIA/agents/Agent.hpp"
#include "platform/core/LifeToken.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObject;
class MovieClip;
} // namespace platform

namespace kit {
class BFSprite;
class State;
} // namespace kit

namespace game {

class JuegoScene;

// A haunted cup that floats in the air and spills its contents once, for good, the first time the
// hero's centre comes within 30 pixels of it horizontally (whatever the height between them). It
// never hurts the hero, ignores the beam and drops nothing. Built dormant from the map object
// "taza"; it wakes when its screen x falls below 900 and leaves once it has scrolled past -80.
// Drawn in the scene's containerOtros.
//
// Lifetime: the scene holds it in std::shared_ptr (make it with std::make_shared: its messages name
// it through a weak reference).
class TazaComponent final : public kit::Agent,
                            public Component,
                            public std::enable_shared_from_this<TazaComponent> {
public:
    // Animation kinds.
    static constexpr int LEVITAR = 1;
    static constexpr int DERRAMAR = 2;
    // Screen x below which the dormant cup wakes, and below which the active one leaves.
    static constexpr double ZONA_DESPERTAR = 900.0;
    static constexpr double LIMITE_ELIMINAR = -80.0;
    // Horizontal screen pixels between the cup's and the hero's centres within which it spills.
    static constexpr double DISTANCIA_DERRAMAR = 30.0;

    // x: the cup's map x; y: its map y less SPAWN_CAMERA_Y, which the cup adds back (the scene
    // passes the object's y less SPAWN_CAMERA_Y plus 30). The container stands at (x, y) until the
    // first update. Needs the Miscelanea atlas.
    TazaComponent(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y);
    ~TazaComponent() override;

    // Shows the clip of a kind (LEVITAR, DERRAMAR) from its first frame, unless it already shows.
    void ponerAnimacion(int kind);

    // --- Component ---

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    // The container's screen position; the setters do nothing.
    double x() const override;
    double y() const override;
    void matar() override {}
    // Always true; the setter does nothing.
    bool removing() const override { return true; }
    void setRemoving(bool /*value*/) override {}
    // Hands the text, as a message from nobody to the cup, to its state machine at once.
    void sendMessage(const std::string& message) override;
    void update(double elapsed) override;
    // The container into the scene's containerOtros.
    void addToScene() override;
    // The container out of its parent; nothing else is released.
    void removeFromScene() override;
    void hit() override {}
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }

    // --- Public state ---

    std::shared_ptr<kit::BFSprite> _container;
    // Floating (loops) and spilling (once, then its last frame for good).
    std::shared_ptr<platform::MovieClip> _levitar;
    std::shared_ptr<platform::MovieClip> _derramar;
    // The states, made on waking.
    std::shared_ptr<kit::State> levitarState;
    std::shared_ptr<kit::State> derramarState;
    // The cup's centre, map pixels.
    double posX;
    double posY;
    // The cup has woken.
    bool active = false;

    // The clip shown, or null before the wake.
    const std::shared_ptr<platform::MovieClip>& currentAnimation() const { return _currentAnimation; }

private:
    void colocar();
    std::shared_ptr<platform::MovieClip> crearClip(const char* prefix, bool loop);

    JuegoScene& _juego;
    std::shared_ptr<platform::MovieClip> _currentAnimation;
    bool _removeMe = false;
    platform::LifeToken _vida;
};

} // namespace game
