#pragma once

#include "game/Components/Component.hpp"
#include "kit/bfIA/agents/Agent.hpp"
#include "platform/core/LifeToken.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/Tweenable.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class ParticleEmitter;
class Texture;
} // namespace platform

namespace kit {
class BFSprite;
} // namespace kit

namespace game {

class JuegoScene;

// The frame the three bosses share: an agent of the AI kit and a component of the play scene that
// waits dormant and hidden until the camera reaches the end of the scroll (the scene's
// llegadoFinal), then wakes with a 2-second fade-in, a scream, its health bar and the boss music;
// takes the hero's beam with sparks, hurts the hero by touch, feeds its bar every frame, and dies
// with coins, the death of every other monster and the stage end 2000 ms later. Like the ordinary
// monsters it never touches the physics world: it moves by changing posX and posY.
//
// Each boss (MonstruoFinal1Component, MonstruoFinal2Component, MonstruoFinal3Component) adds its
// clips, its states and its attacks, and sets the frame's numbers through its constructor and the
// hooks below.
//
// Units: positions in map pixels; a screen position is the map position minus the scene's camera;
// counters per frame (one call of update). The art faces left: the container's horizontal scale +1
// faces left, -1 right (the reverse of the ordinary monsters).
//
// Lifetime: the scene holds bosses in std::shared_ptr; make them with std::make_shared (their own
// tweens and messages name them through weak references). Once removeFromScene has run, the boss
// acts no more: the fade-in's completion, its movement tweens and the 2000 ms stage-end call do
// nothing.
class MonstruoFinalComponent : public kit::Agent,
                               public Component,
                               public platform::Tweenable,
                               public std::enable_shared_from_this<MonstruoFinalComponent> {
public:
    // Seconds of the fade-in on waking.
    static constexpr double SEGUNDOS_APARICION = 2.0;
    // Milliseconds of wall clock from the death to the removal mark and the stage end.
    static constexpr double MS_FIN_ESCENARIO = 2000.0;
    // Frames of sparks left after each beam hit.
    static constexpr int FRAMES_CHISPAS = 2;
    // Screen x below which an active boss marks itself for removal.
    static constexpr double LIMITE_ELIMINAR = -80.0;
    // The default touch box: horizontal and vertical reach, screen pixels (strictly below touches),
    // measured from the container's centre and from 25 pixels below it.
    static constexpr double DISTANCIA_TOQUE = 100.0;
    static constexpr double DESPLAZAMIENTO_TOQUE_Y = 25.0;
    // Launch kinds of the six coins of the death, in order.
    static constexpr int MONEDAS[] = {1, 2, 3, 4, 5, 5};

    // What sets one boss's frame apart, handed to the constructor.
    struct Datos {
        // Life points at the start.
        int maxLife;
        // Range of the decision countdown, frames.
        int minCntNextAtaque;
        int maxCntNextAtaque;
        // The health bar's number.
        int numeroBarra;
        // The animation kind shown from the wake, and the death clip's kind.
        int animacionDespertar;
        int animacionMorir;
    };

    ~MonstruoFinalComponent() override;

    // --- Component ---

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    // The container's screen position (0 once removed); the setters do nothing.
    double x() const override;
    double y() const override;
    // Does nothing: the scene's matarLanzados, which the boss itself calls, reaches the boss too.
    void matar() override {}
    // Dying: from the hit that takes the last life point.
    bool removing() const override { return _removing; }
    void setRemoving(bool value) override { _removing = value; }
    // Hands the text, as a message from nobody to this boss, to its state machine at once.
    void sendMessage(const std::string& message) override;
    // One frame: the dying, active or dormant branch; elapsed (seconds) is only handed to the
    // state machine. Does nothing once removed.
    void update(double elapsed) override;
    // The spark emitter (not started) at (0, 40) of the container, on the animation clock with the
    // clips; the container into the boss's layer of the scene.
    void addToScene() override;
    // Releases the emitter, the clips and the container, and stops the boss's tweens and its
    // stage-end timer. Works in any condition; a second call does nothing.
    void removeFromScene() override;
    // One frame of beam: a life point less (the death at 0), and the sparks on for FRAMES_CHISPAS
    // more frames. Only the active branch calls it.
    void hit() override;
    // The current clip's bounds in the play scene's points, moved right by the boss's left margin,
    // its width margin added, 50 off the top and 50 off the bottom; nullopt before any clip shows.
    std::optional<platform::Rectangle> getBounds() override;

    // --- Tweenable: the boss's own tweens drive "posX" and "posY" ---

    double getProperty(std::string_view name) const override;
    // Does nothing once the boss has been removed.
    void setProperty(std::string_view name, double value) override;

    // --- For the states and the scene ---

    // Shows the clip of an animation kind from its first frame, unless it is the current clip; the
    // previous clip leaves the container. Every clip goes below the spark emitter except the death
    // clip, which goes on top. Throws std::out_of_range for a kind the boss lacks.
    virtual void ponerAnimacion(int kind);
    // A fresh countdown to the next decision, drawn from [MIN_CNT_NEXT_ATAQUE, MAX_CNT_NEXT_ATAQUE].
    void sortearSiguienteAtaque();
    // Turns the boss: +1 faces left, -1 right.
    void setFacing(double scale);
    // The clip now shown, or null before the wake.
    const std::shared_ptr<platform::MovieClip>& currentAnimation() const { return _currentAnimation; }
    // The boss has woken (it stays so while dying).
    bool active() const { return _active; }
    // removeFromScene has run.
    bool removed() const { return _removed; }
    // The health bar's number of this boss (1 to 3).
    int numeroBarra() const { return _numeroBarra; }

    // --- Public state (read and written by the states and the scene's throwers) ---

    // The play scene: the boss reaches it only through here.
    JuegoScene& _juego;
    // Display container: the current clip and the spark emitter; its horizontal scale is the
    // facing. Null once removed.
    std::shared_ptr<kit::BFSprite> _container;
    // Position of the container's centre, map pixels.
    double posX = 0.0;
    double posY = 0.0;
    // Life points: one is lost per frame in the beam.
    const int MAX_LIFE;
    int life;
    // Frames of sparks left.
    int hitting = 0;
    // The light sparks; exists from addToScene until removeFromScene.
    std::shared_ptr<platform::ParticleEmitter> mParticleSystem;
    // The emitter was started and has not been parked since.
    bool particlesStarted = false;
    // Frames left until the next decision, and the range it is drawn from (both ends included).
    int cnt_next_ataque = 0;
    const int MIN_CNT_NEXT_ATAQUE;
    const int MAX_CNT_NEXT_ATAQUE;

protected:
    // Sets the scene's cntLanzados to 0 and builds the empty container; the boss stands at (posX,
    // posY) map pixels, dormant and hidden. The boss's own constructor builds its clips next.
    MonstruoFinalComponent(JuegoScene& juego, const Datos& datos, double posX, double posY);

    // A clip of the given frames for an animation kind: centred on the container (from its first
    // frame), smoothed as Global says, playing once or looping. Throws std::invalid_argument
    // without frames.
    std::shared_ptr<platform::MovieClip>
    crearClip(int kind, std::vector<std::shared_ptr<platform::Texture>> frames, double fps, bool loop);
    // Shows a clip without the current-clip test (ponerAnimacion's last step).
    void mostrarClip(const std::shared_ptr<platform::MovieClip>& clip, bool encima);
    // The clip of a kind (std::out_of_range for one the boss lacks).
    const std::shared_ptr<platform::MovieClip>& clip(int kind) const;
    // Runs fn once the boss's tween of posX / posY completes, unless the boss has been removed.
    // seconds: duration; ease: the tween's easing.
    void tweenPosicion(double seconds, std::vector<std::pair<std::string, double>> properties,
                       std::function<double(double)> ease, std::function<void()> onComplete);

    // --- Hooks ---

    // Makes the states and enters the first one (when the fade-in ends).
    virtual void crearIA() = 0;
    // The scene's layer the container goes into: containerEnemigos unless a boss says otherwise.
    virtual platform::DisplayObjectContainer& capa();
    // The beam rectangle's margins: pixels added to the left edge and to the width.
    virtual double margenIzquierdo() const = 0;
    virtual double margenAncho() const = 0;
    // The touch test, run every active frame after the beam test; the default is the 100 by 100 box.
    virtual void pruebaToque();
    // The first step of the death, before the frame's own.
    virtual void antesDeMorir() {}

    // The hero's hit (push away from the boss, then "HIT" to itself), for the touch tests.
    void golpearProta();

    platform::LifeToken _vida;

private:
    void colocar();
    void aparcarChispas();
    void despertar();
    void onFinAparicion();
    void pruebaLuz();
    void morir();

    const int _numeroBarra;
    const int _animacionDespertar;
    const int _animacionMorir;
    std::vector<std::pair<int, std::shared_ptr<platform::MovieClip>>> _clips;
    std::shared_ptr<platform::MovieClip> _currentAnimation;
    bool _active = false;
    bool _removeMe = false;
    bool _removing = false;
    bool _removed = false;
    platform::TimeoutId _timeoutFin = 0;
};

} // namespace game
