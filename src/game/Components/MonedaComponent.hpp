#pragma once

#include "game/Components/Component.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class MovieClip;
} // namespace platform

namespace kit {
class BFBody;
class BFWorld;
} // namespace kit

namespace game {

class JuegoScene;

// A drop: a coin worth 100 points or a heart worth one life. A physics body launched from where a
// monster died (or a heart placed in the map) that bounces on platforms, blinks out after a while
// and is taken when the hero touches it. It lives in the scene's dormant list from its making to
// its removal.
class MonedaComponent final : public Component {
public:
    // Frames of life, and the last frames in which it blinks.
    static constexpr int MAX_DURACION = 140;
    static constexpr int PARPADAR_CNT = 60;
    // Frames before a launched drop can be taken.
    static constexpr int MAX_CNT_COGER = 20;
    // Contact evaluations with a one-way top, while not rising, after which the body sleeps.
    static constexpr int MAX_REBOTES = 25;
    // Launch speeds, m/s (y upward negative).
    static constexpr double VEL_X_1 = 2.0;
    static constexpr double VEL_X_2 = 3.0;
    static constexpr double VEL_Y_1 = -30.0;
    static constexpr double VEL_Y_2 = -40.0;
    // Half width and height of the body, pixels.
    static constexpr double bodyWidth = 10.0;
    static constexpr double bodyHeight = 20.0;
    // The picture's left edge lies this many pixels left of the body.
    static constexpr int bodyXDesplacement = 14;

    // x: map pixels; y: physics pixels (the scene passes the map y - INIT_REAL_CAMERA_Y); kind:
    // launch kind 1 to 6 (1 (-2, -30), 2 (2, -30), 3 (-3, -40), 4 (3, -40) m/s, 5 (r, -30) with r
    // random in [-2, 2), 6 not launched: the map's heart, takeable at once, never expiring); heart:
    // a heart instead of a coin. Builds the picture at (x, y) and the body at (x, y) pixels.
    MonedaComponent(int x, int y, JuegoScene& juego, int kind, bool heart = false);
    ~MonedaComponent() override;

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    double x() const override;
    double y() const override;
    void matar() override {}
    bool removing() const override { return false; }
    void setRemoving(bool /*value*/) override {}
    void sendMessage(const std::string& /*message*/) override {}
    void update(double elapsed) override;
    // The picture into containerEnemigos and onto the animation clock.
    void addToScene() override;
    // The picture off the clock, removed and released; the body out of the world.
    void removeFromScene() override;
    // Taken (by the contact rules): a heart gives a life up to 5, a coin its points and a rising
    // "100"; then it is marked for removal.
    void hit() override;
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }

    bool esCorazon() const { return _soyCorazon; }
    bool esCorazonFijo() const { return _soyCorazonFijo; }
    const std::shared_ptr<platform::MovieClip>& picture() const { return _container; }
    const std::shared_ptr<kit::BFBody>& body() const { return _body; }

    // Horizontal travel of the body since construction, whole pixels.
    int posX = 0;
    // Frames before the drop can be taken.
    int cntCoger = MAX_CNT_COGER;
    // Contact evaluations with a one-way platform while not rising (the contact rules count them).
    int numRebotes = 0;
    // Points of a coin.
    int puntos = 100;
    // Frames of life left.
    int cntDuracion = MAX_DURACION;

private:
    JuegoScene& _juego;
    std::shared_ptr<platform::MovieClip> _container;
    std::shared_ptr<kit::BFWorld> _world;
    std::shared_ptr<kit::BFBody> _body;
    int _posXInicial;
    int _bodyYDesplacement;
    bool _soyCorazon;
    bool _soyCorazonFijo = false;
    bool _removeMe = false;
};

} // namespace game
