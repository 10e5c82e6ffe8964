#pragma once

#include "game/Components/Component.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Image;
} // namespace platform

namespace game {

class JuegoScene;

// The brand's jar: a pickup placed in the map that gives the hero the power-up and 500 points, and
// then flies to the HUD (or vanishes when he already holds the power-up). Dormant until its screen
// x falls below 900, active until taken or past x -80.
class BoteNubrikaComponent final : public Component,
                                   public std::enable_shared_from_this<BoteNubrikaComponent> {
public:
    // Points the jar gives.
    static constexpr int PUNTOS = 500;

    // posX = x, posY = y + SPAWN_CAMERA_Y (the scene passes the object's y - SPAWN_CAMERA_Y + 5, so
    // posY is the object's map y + 5). Make it with std::make_shared: taking it hands the scene
    // a shared reference to itself.
    BoteNubrikaComponent(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y);
    ~BoteNubrikaComponent() override;

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    double x() const override;
    double y() const override;
    void matar() override {}
    // Always true; the setter does nothing.
    bool removing() const override { return true; }
    void setRemoving(bool /*value*/) override {}
    void sendMessage(const std::string& /*message*/) override {}
    void update(double elapsed) override;
    // The image is added when the jar wakes; nothing to do before.
    void addToScene() override {}
    // The image leaves its parent.
    void removeFromScene() override;
    // Taken: its sound, 500 points with "¡VodivUzud!", the power-up; into the HUD unless the hero
    // already held the power-up, in which case it is marked for removal.
    void hit() override;
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }

    // The jar's top-left corner, map pixels.
    double posX;
    double posY;
    // Woken (its screen x fell below 900).
    bool active = false;

    const std::shared_ptr<platform::Image>& image() const { return _container; }

private:
    JuegoScene& _juego;
    std::shared_ptr<platform::Image> _container;
    bool _removeMe = false;
};

} // namespace game
