#pragma once

#include "game/Components/Component.hpp"
#include "game/Components/Monstruo/TipoMonstruo.hpp"
#include "kit/bfIA/agents/Agent.hpp"
#include "platform/core/LifeToken.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/Tweenable.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class MovieClip;
class ParticleEmitter;
class Texture;
struct ParticleConfig;
} // namespace platform

namespace kit {
class BFSprite;
class State;
} // namespace kit

namespace game {

class JuegoScene;

// The monster template: an agent of the AI kit and a component of the play scene that wakes as it
// scrolls into view, walks, turns toward a hero who comes near, hurts him by touch, wears down under
// his beam with light sparks, and dies with a clip, a sound and coins, removing itself 2000 ms
// later. It never touches the physics world: it moves by hand in map pixels and tests the hero on
// screen.
//
// The frame is a template method: update runs exactly one branch (dying, active, thrown in flight,
// dormant) and the kinds change it only through the hooks below; the numbers that tell one kind from
// another are its TipoMonstruo. States (Monstruo::MoviendoState, Monstruo::AtacandoState and
// those of other kinds) reach the monster through its public members.
//
// Units: positions in map pixels; a screen position is the map position minus the scene's camera;
// speeds and counters per frame (one call of update). Once removeFromScene has run the monster acts
// no more: its removal timeout, the tweens that drive it and a late activar do nothing.
//
// Lifetime: the scene holds monsters in std::shared_ptr; make them with std::make_shared (messages
// name the monster as their receiver through a weak reference).
class MonstruoComponent : public kit::Agent,
                          public Component,
                          public platform::Tweenable,
                          public std::enable_shared_from_this<MonstruoComponent> {
public:
    // Selectors of ponerAnimacion: the walk, attack and death clips. Kinds number further clips
    // from 4.
    static constexpr int MOVER = 1;
    static constexpr int ATACAR = 2;
    static constexpr int MORIR = 3;
    // Frames after a touch before another touch may start an attack.
    static constexpr int MAX_CNT_ATACAR = 30;
    // Screen x below which a dormant monster wakes, unless the kind sets its own.
    static constexpr double ZONA_DESPERTAR = 900.0;
    // Frames of sparks left after each beam hit.
    static constexpr int FRAMES_CHISPAS = 2;
    // Milliseconds of wall clock from death to the removal mark.
    static constexpr double MS_ELIMINAR = 2000.0;

    // The light sparks' configuration and picture (GlimboConfig and GlimboParticle of Assets_1x),
    // made at the first use and shared by every monster for the life of the program.
    static const platform::ParticleConfig& drugsConfig();
    static const std::shared_ptr<platform::Texture>& drugsTexture();

    ~MonstruoComponent() override;

    // --- Component ---

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    // The container's screen position; the setters do nothing.
    double x() const override;
    double y() const override;
    // Starts dying: death clip, sound, coins (none when thrown), removal mark 2000 ms later. Works
    // in any condition, dormant included. A monster already dying or removed ignores it: the death
    // sound, the coins and the timeout happen once.
    void matar() override;
    bool removing() const override { return _removing; }
    void setRemoving(bool value) override { _removing = value; }
    // Hands the text, as a message from nobody to this monster, to its state machine at once; lost
    // while there is no state (a thrown monster in flight).
    void sendMessage(const std::string& message) override;
    // One frame; elapsed (seconds) is only handed to the state machine.
    void update(double elapsed) override;
    // Once only: a thrown monster first shows its walk clip; then the spark emitter is made (not
    // started) at (0, 40) of the container above the clip, and the container joins the scene.
    void addToScene() override;
    // Releases the emitter, the clips and the container; a thrown monster gives back its share of
    // the scene's cntLanzados. Works in any condition; a second call does nothing.
    void removeFromScene() override;
    // One frame of beam: a life point less (death at 0), and sparks for this frame and the next.
    void hit() override;
    // The shown clip's bounds in the play scene's points, with 25 off the left, 50 off the top and
    // 50 off the bottom; nullopt while no clip has been shown.
    std::optional<platform::Rectangle> getBounds() override;

    // --- Tweenable: the throw tween drives "posX", "posY", "scaleX" and "scaleY" ---

    double getProperty(std::string_view name) const override;
    // Does nothing once the monster has been removed.
    void setProperty(std::string_view name, double value) override;

    // --- For the states ---

    // Shows the clip of a selector from its first frame, at index 0 of the container (under the
    // emitter); the clip already shown is left as it is. Throws std::out_of_range for a selector
    // the kind lacks.
    void ponerAnimacion(int kind);
    // The moving state's entry after the walk clip shows: picks the direction (random, or always
    // left) and faces it.
    virtual void entrarMoviendo();
    // The moving state's step: walks VEL_X × direccion and turns at the closed ends of the range.
    virtual void mover();
    bool obedeceGiros() const { return _tipo.obedeceGiros; }
    bool giraAlAtacar() const { return _tipo.giraAlAtacar; }
    const TipoMonstruo& tipo() const { return _tipo; }
    // The clip now shown, or null.
    const std::shared_ptr<platform::MovieClip>& currentAnimation() const { return _currentAnimation; }
    // Range ends, map pixels.
    double minX() const { return _minX; }
    double maxX() const { return _maxX; }
    // The monster has been removed from the scene.
    bool removed() const { return _removed; }

    // --- Public state (read and written by the states and the scene's throwers) ---

    // The play scene: the monster reaches it only through here.
    JuegoScene& _juego;
    // Display container: the shown clip at index 0 and the emitter above it; its horizontal scale
    // is the facing (+1 right, -1 left; the art faces right).
    std::shared_ptr<kit::BFSprite> _container;
    std::shared_ptr<platform::MovieClip> _mover;
    std::shared_ptr<platform::MovieClip> _atacar;
    std::shared_ptr<platform::MovieClip> _morir;
    // The two states, made on waking.
    std::shared_ptr<kit::State> moviendoState;
    std::shared_ptr<kit::State> atacandoState;
    // Walking speed, map pixels a frame.
    const double VEL_X;
    // -1 walking left, +1 right.
    double direccion = 1.0;
    // Position of the container's centre, map pixels.
    double posX = 0.0;
    double posY = 0.0;
    // The monster has woken.
    bool active = false;
    // Life points.
    int life;
    // Frames of sparks left.
    int hitting = 0;
    // The light sparks; exists from addToScene until removeFromScene.
    std::shared_ptr<platform::ParticleEmitter> mParticleSystem;
    // The emitter was started and has not been parked since.
    bool particlesStarted = false;
    // Frames left before a touch may start another attack.
    int cntAtacar = 0;

protected:
    // Builds the container and the kind's three clips (from its atlas), dormant and unshown.
    // lanzado: thrown in by a boss. minX, maxX: the range (map pixels); posX, posY: the start.
    MonstruoComponent(JuegoScene& juego, const TipoMonstruo& tipo, bool lanzado, int minX, int maxX,
                      double posX, double posY);

    // --- Thrown-monster members: the kinds a boss throws make them public ---

    // Wakes the monster unless it is dying, already active or removed: states made and the first
    // entered, addToScene, then the scene's setActiveComponent. The dormant branch calls it too.
    void activar();
    void setMinX(double value) { _minX = static_cast<int>(value); }
    void setMaxX(double value) { _maxX = static_cast<int>(value); }
    // The container's scale.
    double scaleX() const;
    double scaleY() const;
    void setScaleX(double value);
    void setScaleY(double value);
    // Thrown in by a boss: no coins, a share of the scene's cntLanzados until removed.
    const bool lanzado;
    // addToScene has run.
    bool addedToScene = false;
    // The range's left or right end is open: the walk goes on past it.
    bool noLimitMinX = false;
    bool noLimitMaxX = false;

    // --- Hooks ---

    // Makes the states and enters the first; the template's are the moving and attacking states.
    virtual void crearIA();
    // The beam test runs (a kind may be immune in some states).
    virtual bool sensibleALuz() const { return true; }
    // The touch test runs.
    virtual bool puedeGolpear() const { return true; }
    // Screen pixels added to the container's x while active or dying (not while dormant).
    virtual double desplazamientoX() const { return 0.0; }
    // Places what the kind shows besides its container; runs each frame while active (after the
    // sparks are parked, before the hero tests) and while dying.
    virtual void colocarExtras() {}
    // Puts the container into the scene (the last step of addToScene): on top of containerEnemigos.
    virtual void insertarContenedor();
    // The death clip's selector.
    virtual int selectorMorir() const { return MORIR; }

    // A further clip from the kind's atlas: the frames whose names begin with prefix, in name
    // order, centred on the container, smoothed as Global says, on the animation clock while the
    // container is on the stage.
    std::shared_ptr<platform::MovieClip> crearClip(int selector, std::string_view prefix, double fps,
                                                   bool loop);
    // The same from frames already taken from the kind's atlas (a kind that splits one prefix's
    // frames between clips). frames: at least one (std::invalid_argument otherwise).
    std::shared_ptr<platform::MovieClip>
    crearClip(int selector, std::vector<std::shared_ptr<platform::Texture>> frames, double fps, bool loop);
    // The hero tests: turn test (when the kind has it), beam test, touch test.
    void updateInteraccionProta();

    const TipoMonstruo& _tipo;
    int _minX;
    int _maxX;
    // Screen x below which the dormant monster wakes.
    double _zonaDespertar = ZONA_DESPERTAR;
    // The moving state's entry always turns left.
    bool _siempreIzquierda;
    bool _removeMe = false;
    bool _removing = false;
    bool _removed = false;

private:
    void colocar(double desplazamiento);
    void aparcarChispas(double y);
    void onAddedToStage();
    void onRemovedFromStage();

    std::vector<std::pair<int, std::shared_ptr<platform::MovieClip>>> _clips;
    std::shared_ptr<platform::MovieClip> _currentAnimation;
    platform::TimeoutId _timeoutEliminar = 0;
    platform::LifeToken _vida;
};

} // namespace game
