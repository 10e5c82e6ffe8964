#pragma once

#include "game/Components/Component.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Image;
class Sprite;
class TextField;
} // namespace platform

namespace game {

class JuegoScene;

// The boss health bar at the top of the play screen: a frame, a fill that shrinks toward its left
// end as the boss loses life, and the boss's name. The scene's mostrarBarraMonstruo makes it and
// keeps it in barraMonstruo; it belongs to none of the scene's lists, so only the boss feeds it.
//
// Layout, in the play scene's points: the origin at (400, 35); the frame ("borde" of the Miscelanea
// atlas) and the fill ("barra") centred on it horizontally, tops at 16 and 18 below it; the name in
// a 150 × 100 box at (-75, 19), FUENTE_2 18 pt pure white, centred.
class BarraMonstruoComponent final : public Component {
public:
    // Where the bar's origin stands in the play scene, points.
    static constexpr double POS_X = 400.0;
    static constexpr double POS_Y = 35.0;

    // The boss's name on the bar: "Nave Alien" for 1, "Nigromante" for 2, "Conde Drácula" for any
    // other number.
    static std::string nombre(int numMonstruo);

    // Builds the bar of boss numMonstruo, not shown. Needs the assets (the Miscelanea atlas, and
    // FUENTE_2, read once for every bar).
    BarraMonstruoComponent(JuegoScene& juego, int numMonstruo);
    ~BarraMonstruoComponent() override;

    // Scales the fill horizontally by life / maximum (both life points), from its left end.
    void setBarraMonstruo(double life, double max);

    // --- Component ---

    // A flag that nothing sets.
    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    // The bar's origin (400, 35); the setters do nothing.
    double x() const override;
    double y() const override;
    void matar() override {}
    bool removing() const override { return false; }
    void setRemoving(bool /*value*/) override {}
    void sendMessage(const std::string& /*message*/) override {}
    // Nothing: the boss feeds the bar.
    void update(double /*elapsed*/) override {}
    // Adds the bar on top of what the play scene shows now.
    void addToScene() override;
    // Takes the bar off the scene and drops it; a second call does nothing.
    void removeFromScene() override;
    void hit() override {}
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }

    // The parts, for the scene's tests and screenshots; null once removed.
    const std::shared_ptr<platform::Sprite>& container() const { return _container; }
    const std::shared_ptr<platform::Image>& borde() const { return _borde; }
    const std::shared_ptr<platform::Image>& barra() const { return _barra; }
    const std::shared_ptr<platform::TextField>& texto() const { return _texto; }

private:
    JuegoScene& _juego;
    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<platform::Image> _borde;
    std::shared_ptr<platform::Image> _barra;
    std::shared_ptr<platform::TextField> _texto;
    bool _removeMe = false;
};

} // namespace game
