#pragma once

#include "game/Components/Component.hpp"
#include "platform/core/LifeToken.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObject;
class Image;
class MovieClip;
class Sprite;
} // namespace platform

namespace kit {
class BFBody;
class BFWorld;
} // namespace kit

namespace game {

class JuegoScene;
class TextoMaquina;

// The hero: his physics body, running, braking and the speed limit, the ground jump, the one air
// jump and the drop-through hop, the clamp to the screen band and the crush at its left edge, the
// clips, the light beam, hits, death and the power-up, and on stage 1 the intro speech bubble.
//
// Units: the physics world in metres at 30 pixels a metre, y downward; its x is map x, its y map y
// minus the scene's INIT_CAMERA_Y. Velocities m/s, counters frames. Screen positions are inside the
// scene's containers (the logical 800 × 600).
//
// What monsters, bosses, projectiles and scenery use (values of the hero's last update): `_container`
// (x, y: screen position, the centre of his clips, 5 pixels below his body's centre; scaleX: facing,
// 1 right, -1 left), `posX`, `x()`, `disparando`, `disparoBounds`, `cntNoMorir` and `recibirGolpe`.
// He has no posY: callers use `_container->y()`.
class ProtaComponente final : public Component {
public:
    // Animation ids, the argument of ponerAnimacion.
    static constexpr int QUIETO = 1;
    static constexpr int CORRER = 2;
    static constexpr int SALTAR = 3;
    static constexpr int DISPARAR_DERECHA = 5;
    static constexpr int DISPARAR_ARRIBA = 6;
    static constexpr int RECIBIR_HIT = 7;
    static constexpr int MORIR = 8;

    // Body geometry (pixels): half width and height, the corner cut at each edge's ends, the body
    // origin relative to the construction point.
    static constexpr double bodyWidth = 15.0;
    static constexpr double bodyHeight = 40.0;
    static constexpr double cornerSquare = 1.0;
    static constexpr double bodyXOffset = 0.0;
    static constexpr double bodyYOffset = -5.0;
    // Run impulses (N·s on a 1 kg body: m/s): normal, against the current motion, when held at a
    // screen edge in the same frame.
    static constexpr double IMPULSO_CORRER = 1.0;
    static constexpr double IMPULSO_CORRER_X2 = 2.0;
    static constexpr double IMPULSO_CORRER_X10 = 10.0;
    // Horizontal speed limit, m/s.
    static constexpr double MAX_VEL = 12.0;
    // Vertical velocity of a jump and of the drop-through hop, m/s.
    static constexpr double VEL_SALTO = -34.0;
    static constexpr double VEL_SALTO_ABAJO = -34.0 / 3.0;
    // Frames of pass-through after a hop.
    static constexpr int MAX_CNT_SALTANDO_ABAJO = 10;
    // The shadow's place in the container.
    static constexpr double SOMBRA_X = -66.0;
    static constexpr double SOMBRA_Y = -28.0;
    // The screen band the hero is held in, container x.
    static constexpr int PROTA_MIN_X = 30;
    static constexpr int PROTA_MAX_X = 780;
    // The beam's place in the container, forward and up.
    static constexpr double DISPARO_X = 40.0;
    static constexpr double DISPARO_Y = 15.0;
    static constexpr double DISPARO_ARRIBA_X = 35.0;
    static constexpr double DISPARO_ARRIBA_Y = -10.0;
    // Knock-back speed after a hit, m/s.
    static constexpr double FUERZA_GOLPE = 3.0;
    // Frames of invulnerability after a hit.
    static constexpr int MAX_CNT_NO_MORIR = 90;
    // Typewriter interval of the intro texts, milliseconds.
    static constexpr int INTERVALO_TEXTO = 30;

    // x, y: the construction point in physics pixels (the scene passes the map object's x and its
    // y - 30 - INIT_CAMERA_Y); cameraDesplacement: the scene's INIT_CAMERA_Y; sacarBocadillo: build
    // the intro bubble (stage 1). Builds the clips (and the bubble), then the body 5 pixels above the
    // point; 5 lives. Needs the scene's world.
    ProtaComponente(int x, int y, JuegoScene& juego, int cameraDesplacement, bool sacarBocadillo);
    ~ProtaComponente() override;

    // --- Component ---

    // Always false: the frame walk never removes the hero. The setters do nothing.
    bool removeMe() const override { return false; }
    void setRemoveMe(bool /*value*/) override {}
    double x() const override;
    double y() const override;
    void matar() override {}
    bool removing() const override { return false; }
    void setRemoving(bool /*value*/) override {}
    void sendMessage(const std::string& /*message*/) override {}
    // Once a frame, whether or not a run is on; elapsed is not read.
    void update(double elapsed) override;
    // Adds the container to the scene's containerProta.
    void addToScene() override;
    // The scene's teardown: body out of the world, clips released, the bubble closed if up,
    // container out and released, the beam's tweens stopped. The hero has no container afterwards.
    void removeFromScene() override;
    void hit() override {}
    // The container's bounds in its parent's (containerProta's) points.
    std::optional<platform::Rectangle> getBounds() override;

    // --- Movement ---

    // Back to a start position in metres (the scene's stored start): zero speed, 5 lives, alive,
    // idle, no beam, no power-up. The facing, the invulnerability and the knock-back are kept.
    void reset(double x, double y);
    // Requests a clip by animation id; a clip already shown is never restarted.
    void ponerAnimacion(int kind);

    // --- Beam, hits, power-up ---

    // Beam on (unless dying or already on): shown, fading in over 0.4 s, its sound unless playing.
    void disparar();
    // Beam off and hidden at once; the sound is not stopped.
    void stopDisparar();
    // One hit, pushed towards dir (-1 left, +1 right): a life less; with lives left the power-up is
    // lost, 90 frames of invulnerability and a knock-back until the hit clip ends; at 0 the hero dies
    // and the run ends. Callers test cntNoMorir first.
    void recibirGolpe(int dir);
    // The super pen: a beam 1.6 times as long and 1.4 times as thick.
    void activarPowerUp();
    // Back to the normal beam; the jar shown in the HUD leaves.
    void quitarPowerUp();

    // --- Intro bubble (stage 1) ---

    // Shows the bubble and starts typing the first text.
    void empezarTextoBocadillo();
    // The player's input while the bubble is up (taps on the hero's container, keys from the scene).
    void manejarToqueBocadillo();
    // Goes on to the second text.
    void ponerBocata2();
    // Closes the bubble: fades it out over 0.5 s, then lets the scene pause.
    void quitarBocata();

    // --- Public state ---

    // The display container in the scene's containerProta.
    std::shared_ptr<platform::Sprite> _container;
    // The hero's rigid body; valid until removeFromScene.
    std::shared_ptr<kit::BFBody> body;
    // The body's x in whole map pixels, refreshed at the start of each update.
    int posX = 0;
    // Frames left in which drop-through platforms let the hero pass (read by the contact rules).
    int cntSaltandoAbajo = 0;
    // Written by the contact rules: the last hero contact evaluated was with a crusher side.
    bool aplastandose = false;
    // Lives, 0 to 5.
    int vidas = 5;
    // The beam is on; test disparoBounds only while it is.
    bool disparando = false;
    // The beam's hit rectangle in the play scene's points; refreshed at the end of each update that
    // runs to its end, also while the beam is off. Empty until the first update.
    platform::Rectangle disparoBounds;
    // Frames of invulnerability left; callers hurt the hero only when it is 0.
    int cntNoMorir = 0;
    // The hero holds the super pen.
    bool powerUp = false;
    // The intro bubble is up (stage 1 until it closes).
    bool bocataActivo = false;
    // The intro text reached: 1, then 2 once the second has started.
    int numBocata = 1;

    // --- Read-only views, for the scene and tests ---

    bool muriendo() const { return _muriendo; }
    bool saltando() const { return _saltando; }
    bool puedeSaltar() const { return _puedeSaltar; }
    int cntSalto() const { return _cntSalto; }
    bool golpeandole() const { return _golpeandole; }
    bool disparandoArriba() const { return _disparandoArriba; }
    const platform::Point& protaVel() const { return _protaVel; }
    // The clip now shown (its name is the clip's field name, such as "_correr").
    const std::shared_ptr<platform::MovieClip>& currentAnimation() const { return _currentAnimation; }
    const std::shared_ptr<platform::Image>& disparo() const { return _disparo; }
    const std::shared_ptr<platform::Image>& sombra() const { return _sombra; }
    const std::shared_ptr<platform::Image>& bocadillo() const { return _bocadillo; }
    const std::shared_ptr<platform::MovieClip>& indicadorContinuar() const { return _indicadorContinuar; }
    const std::shared_ptr<TextoMaquina>& textoMaquina() const { return _textoMaquina; }
    const std::shared_ptr<TextoMaquina>& textoMaquina2() const { return _textoMaquina2; }

private:
    void crearGraficos();
    void crearBocadillo();
    void crearCuerpo(int x, int y);
    std::shared_ptr<platform::MovieClip> crearClip(const std::string& name, const std::string& prefix,
                                                   double fps, bool loop);
    void sincronizarPosicion();
    void saltar(bool abajo);
    void apuntar();
    void actualizarAABBSalto();
    void updateBoundsDisparo();
    void cambiarAnimacion(const std::shared_ptr<platform::MovieClip>& clip);
    void onAddedToStage();
    void onRemovedFromStage();
    void escucharToques(bool on);
    void onCompleteTextoBocadillo2();
    void moverCuerpo(double dxPixels, double dyPixels);

    JuegoScene& _juego;
    std::shared_ptr<kit::BFWorld> _world;
    int _cameraDesplacement;
    bool _sacarBocadillo;

    platform::Point _protaVel;
    bool _puedeSaltar = false;
    bool _saltando = false;
    bool _soltadoSalto = true;
    int _cntSalto = 0;
    bool _muriendo = false;
    bool _disparandoArriba = false;
    bool _golpeandole = false;
    int _golpeandoleDir = 0;

    std::shared_ptr<platform::Image> _sombra;
    std::shared_ptr<platform::Image> _disparo;
    std::shared_ptr<platform::MovieClip> _currentAnimation;
    std::shared_ptr<platform::MovieClip> _quieto;
    std::shared_ptr<platform::MovieClip> _correr;
    std::shared_ptr<platform::MovieClip> _saltar;
    std::shared_ptr<platform::MovieClip> _saltarBucle;
    std::shared_ptr<platform::MovieClip> _saltarBucleDisparoDerecha;
    std::shared_ptr<platform::MovieClip> _saltarBucleDisparoArriba;
    std::shared_ptr<platform::MovieClip> _dispararDerechaBucle;
    std::shared_ptr<platform::MovieClip> _dispararArribaBucle;
    std::shared_ptr<platform::MovieClip> _recibirHit;
    std::shared_ptr<platform::MovieClip> _morir;

    std::shared_ptr<platform::Image> _bocadillo;
    std::shared_ptr<TextoMaquina> _textoMaquina;
    std::shared_ptr<TextoMaquina> _textoMaquina2;
    std::shared_ptr<platform::MovieClip> _indicadorContinuar;
    bool _escuchandoToques = false;
    std::uint64_t _touchListener = 0;

    platform::LifeToken _life;
};

} // namespace game
