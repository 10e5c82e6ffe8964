#pragma once

#include "game/Components/Component.hpp"
#include "platform/core/LifeToken.hpp"
#include "platform/core/Tweenable.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class MovieClip;
} // namespace platform

namespace game {

class JuegoScene;
class MonstruoFinal2Component;

// The second boss's lightning bolt. It appears at the hero's x with its lower tip above the view
// (map y SPAWN_CAMERA_Y - 200), waits 0.6 s, falls in 0.3 s to 100 pixels below the boss's centre
// and explodes there while the bolt fades out; it is removed when the explosion ends. Falling, it
// hurts a hero its tip has reached within 30 pixels horizontally; exploding, a hero 10 to 90
// pixels above the explosion's foot within 80 pixels. Never during the hero's invulnerability.
//
// Its clips come from the second boss's atlas, requested with the first boss's XML key: the atlas
// cache answers with the atlas the boss built first (keyed by its texture), so the bolt needs the
// boss made before it.
//
// Lifetime: the scene holds it in std::shared_ptr (make it with std::make_shared; its fall is a
// tween of itself). Once removed, its fall and fade do nothing.
class RayoMonstruo2 final : public Component,
                            public platform::Tweenable,
                            public std::enable_shared_from_this<RayoMonstruo2> {
public:
    // Seconds the bolt waits above the view, then falls.
    static constexpr double ESPERA_CAIDA = 0.6;
    static constexpr double SEGUNDOS_CAIDA = 0.3;
    // Map pixels above the view where the tip waits, and below the boss's centre where it lands.
    static constexpr int ALTURA_INICIAL = 200;
    static constexpr int SUELO_BAJO_JEFE = 100;
    // The fade of the landed bolt: delay and seconds.
    static constexpr double ESPERA_DESVANECER = 0.1;
    static constexpr double SEGUNDOS_DESVANECER = 0.5;
    // Frames a second of both clips.
    static constexpr double FPS = 16.0;

    // x, y: not used (the scene hands on the boss's arena). The bolt takes the hero's posX now and
    // the boss's posY now. Needs the scene's hero and the second boss's atlas in the cache; throws
    // std::runtime_error naming the XML key when the atlas in the cache has no "rayo" or "ex" frames.
    RayoMonstruo2(int x, int y, JuegoScene& juego, MonstruoFinal2Component& boss, int SPAWN_CAMERA_Y);
    ~RayoMonstruo2() override;

    // --- Component ---

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    // Always 0; the setters do nothing.
    double x() const override { return 0.0; }
    double y() const override { return 0.0; }
    // Marks the bolt for removal.
    void matar() override { _removeMe = true; }
    bool removing() const override { return true; }
    void setRemoving(bool /*value*/) override {}
    void sendMessage(const std::string& /*message*/) override {}
    // Places both clips at the tip, tests the hero, and marks the bolt once the explosion has ended.
    void update(double elapsed) override;
    // The bolt clip into the scene's containerEnemigos, both clips on the animation clock, and the
    // fall started. Only the first call does anything.
    void addToScene() override;
    // Stops the fall and the fade; both clips leave the scene. A second call does nothing.
    void removeFromScene() override;
    void hit() override {}
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }

    // --- Tweenable: the fall drives "posY" ---

    double getProperty(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

    // The landing: the bolt fades, the explosion plays on top of the layer.
    void rayoSuelo();
    // Hurts the hero (push away from the bolt) when the falling tip or the explosion reaches him.
    void updateColisionProta();

    // The bolt has landed and explodes.
    bool explotando() const { return _explotando; }

    // The lower tip, map pixels.
    double posX;
    double posY;
    // Where the fall ends, map pixels.
    const double posYSuelo;
    // Bolt (looping) and explosion (once), pivots at the middle of their bottom edges.
    std::shared_ptr<platform::MovieClip> _rayo;
    std::shared_ptr<platform::MovieClip> _explosion;

private:
    JuegoScene& _juego;
    bool _explotando = false;
    bool _removeMe = false;
    bool _added = false;
    bool _removed = false;
    platform::LifeToken _vida;
};

} // namespace game
