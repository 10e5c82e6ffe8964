#pragma once

#include "game/Components/Component.hpp"
#include "kit/bfIA/agents/Agent.hpp"
#include "platform/core/LifeToken.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class MovieClip;
} // namespace platform

namespace game {

class JuegoScene;

// A haunted painting, one of five pictures drawn at random, that comes alive once (its clip plays
// once and rests on its last frame) when the hero's centre first comes within 150 pixels of its
// left edge. It never hurts the hero, ignores the beam and drops nothing. Built dormant from the
// map object "cuadro"; it wakes when its screen x falls below 900 and leaves once it has scrolled
// past -150. Drawn in the scene's containerOtros. It enters no state: its state machine stays
// empty, so messages are ignored.
class PizarraComponent final : public kit::Agent,
                               public Component,
                               public std::enable_shared_from_this<PizarraComponent> {
public:
    // Screen x below which the dormant painting wakes, and below which the active one leaves.
    static constexpr double ZONA_DESPERTAR = 900.0;
    static constexpr double LIMITE_ELIMINAR = -150.0;
    // Horizontal screen pixels between the painting's left edge and the hero's centre within which
    // it plays.
    static constexpr double DISTANCIA_VISTA = 150.0;
    // Frames a second of the picture's clip.
    static constexpr double FPS = 8.0;

    // The picture's frame prefix for a draw n from 0 to 1000: "cuadro_a" below 200, "cuadro_b"
    // below 400, "cuadro_c" below 600, "cuadro_d" below 800, "cuadro_e" otherwise.
    static const char* prefijoCuadro(int n);

    // x: the painting's left edge, map x; y: its top less SPAWN_CAMERA_Y, which it adds back (the
    // scene passes the object's x - 20 and y less SPAWN_CAMERA_Y plus 10). Draws the picture; the
    // clip stands stopped on its first frame at (x, y) until the first update. Needs the Cuadros
    // atlas.
    PizarraComponent(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y);
    ~PizarraComponent() override;

    // --- Component ---

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    // The clip's screen position (its top-left corner); the setters do nothing.
    double x() const override;
    double y() const override;
    void matar() override {}
    // Always true; the setter does nothing.
    bool removing() const override { return true; }
    void setRemoving(bool /*value*/) override {}
    // Ignored: the machine has no state.
    void sendMessage(const std::string& message) override;
    void update(double elapsed) override;
    // The clip into the scene's containerOtros.
    void addToScene() override;
    // The clip out of its parent; nothing else is released.
    void removeFromScene() override;
    // The painting plays: from its first frame, once.
    void hit() override;
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }

    // --- Public state ---

    // The painting itself, with no container around it.
    std::shared_ptr<platform::MovieClip> _container;
    // The picture's frame prefix.
    const char* const cuadro;
    // Top-left corner, map pixels.
    double posX;
    double posY;
    bool active = false;
    // The painting has played.
    bool vista = false;

private:
    void colocar();

    JuegoScene& _juego;
    bool _removeMe = false;
    platform::LifeToken _vida;
};

} // namespace game
