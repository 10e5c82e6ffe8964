#pragma once

#include "game/scenes/Scene.hpp"
#include "kit/utils/PropertyRecord.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/LifeToken.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Image;
class KeyboardEvent;
class Sprite;
namespace vector {
class MovieClip;
} // namespace vector
} // namespace platform

namespace kit {
class BFBody;
class BFShape;
class BFSprite;
class BFTile;
class BFWorld;
class TileMap;
} // namespace kit

namespace game {

class BarraMonstruoComponent;
class BoteNubrikaComponent;
class Component;
class ControlBtnDisparar;
class ControlBtnSaltar;
class ControlClasico;
class Corazones;
class FinNivel;
class GameOver;
class GUIPuntos;
class MonstruoFinal1Component;
class MonstruoFinal2Component;
class MonstruoFinal3Component;
class Pausa;
class ProtaComponente;

// The play scene: one instance plays one stage. It builds the stage from its map (tile map,
// platform edges, components from the map's objects), runs the frame (physics, camera, input, the
// three component lists, the fall check, strip streaming), handles pause, game over, retry and the
// stage end, and offers its actors the score, drops, the jar and the boss services.
//
// Units. Map pixels: positions in the stage map (tiles of 32). The camera is the tile map's
// cameraX / cameraY; a screen position is a map position minus the camera. The physics world works
// in metres at PIXEL_METER (30) pixels a metre, y downward; its x is map x and its y is map y minus
// INIT_CAMERA_Y (the hero, the tile edges) or INIT_REAL_CAMERA_Y (the drops). Screen numbers are in
// the GPU layer's logical 800 × 600 points; the scene itself is scaled vertically by aspect / (4/3)
// so that map pixels stay square. Counters and speeds are per frame.
//
// Actors reach the scene through the reference they were made with (monsters keep `_juego`); the
// members below are public because they read and write them directly.
class JuegoScene final : public Scene {
    struct Key {
        explicit Key() = default;
    };

public:
    // Makes a scene and records it as Global::juegoScene (the scene built last). Scenes are made
    // only this way.
    static std::shared_ptr<JuegoScene> create();
    explicit JuegoScene(Key);
    ~JuegoScene() override;

    // --- Constants ---

    // Physics body kinds (the `tipo` of a body's user data, MyContactListener::UserData).
    // One-way platform tops that the hero may drop through.
    static constexpr int ONE_SIDE_PLATFORM = 1;
    // Solid tile edges: tops, bottoms, right sides.
    static constexpr int NORMAL_PLATFORM = 2;
    // One-way platform tops that cannot be dropped through.
    static constexpr int ONE_SIDE_PLATFORM_NO_ABAJO = 3;
    // A drop (coin or heart).
    static constexpr int MONEDA_BODY = 4;
    // Left sides of solid tiles, which crush the hero against the screen's left edge.
    static constexpr int NORMAL_PLATFORM_APLASTADORA = 5;
    // God mode, read by the hero's recibirGolpe.
    static constexpr bool MODO_DIOS = false;
    // Seconds the world advances each frame, whatever the frame's elapsed time.
    static constexpr double pStep = 1.0 / 60.0;
    // Map pixels per metre of the physics world.
    static constexpr double PIXEL_METER = 30.0;
    // Smallest camera y (map pixels).
    static constexpr int MIN_CAMERA_Y = 0;

    // Score of the current run: kept from one stage's scene to the next; zeroed by the menu when a
    // run starts and by a retry.
    static int _puntos;

    // --- Stage ---

    // The stage's physics world (made by init).
    std::shared_ptr<kit::BFWorld> pWorld;
    // The four static bodies holding every platform edge (kinds 1, 3, 2, 5).
    std::shared_ptr<kit::BFBody> bodyPlataformasOneSide;
    std::shared_ptr<kit::BFBody> bodyPlataformasOneSideNoBajar;
    std::shared_ptr<kit::BFBody> bodyPlataformasNormales;
    std::shared_ptr<kit::BFBody> bodyPlataformasNormalesAplastadoras;
    // The stage map and its camera.
    std::shared_ptr<kit::TileMap> mapa;
    // Tile size the edges are made for, map pixels.
    int tileSize = 32;
    // Camera x at which scrolling stops (the boss zone), map pixels; set per stage.
    int MAX_SCROLL_X = 12050;
    // Scroll speed, map pixels a frame: 2 while playing, 0 on stage 1 until the intro bubble
    // closes and after a game over.
    double VEL_SCROLL = 0.0;
    // Vertical camera offset of the stage (map pixels), from the screen's aspect; recomputed by
    // onResize and by a retry.
    int INIT_CAMERA_Y = 0;
    // The same offset as computed once at the build: drops turn map y into physics y with it.
    int INIT_REAL_CAMERA_Y = 0;
    // Largest camera y (the lowest view), map pixels; 0 until onResize.
    int MAX_CAMERA_Y = 0;

    // The hero (made from the map object "prota").
    std::shared_ptr<ProtaComponente> prota;
    // The hero body's start, whole metres truncated toward zero: the camera's vertical reference
    // and the point a retry puts him back at.
    int initProtaY = 0;
    int initBodyProtaX = 0;
    int initBodyProtaY = 0;

    // The five layers of actors and HUD, bottom to top as built: containerOtros (cup, paintings,
    // jar), containerEnemigos (monsters, bosses 1 and 2, projectiles, drops), containerProta (the
    // hero), containerJefes (the third boss), containerGUI (logo, hearts, score). Rising texts and
    // the boss bar go onto the scene itself.
    std::shared_ptr<platform::Sprite> containerOtros;
    std::shared_ptr<platform::Sprite> containerEnemigos;
    std::shared_ptr<platform::Sprite> containerProta;
    std::shared_ptr<platform::Sprite> containerJefes;
    std::shared_ptr<platform::Sprite> containerGUI;

    // HUD and controls (made when the run starts).
    std::shared_ptr<ControlClasico> control;
    std::shared_ptr<ControlBtnSaltar> btnSaltar;
    std::shared_ptr<ControlBtnDisparar> btnDisparar;
    std::shared_ptr<Corazones> corazones;
    std::shared_ptr<GUIPuntos> guiPuntos;
    std::shared_ptr<platform::Image> logoNubrika;
    std::shared_ptr<platform::Image> fondo;

    // The vector layer's pause button and stage 1's start overlay.
    std::shared_ptr<platform::vector::MovieClip> btnPause;
    std::shared_ptr<platform::vector::MovieClip> btnEmpezar;
    // The three overlays, made once per scene.
    std::shared_ptr<GameOver> gameOver;
    std::shared_ptr<Pausa> pausaScreen;
    std::shared_ptr<FinNivel> finScreen;

    // --- Boss fight ---

    // The boss health bar while a fight is on; the active boss feeds it every frame.
    std::shared_ptr<BarraMonstruoComponent> barraMonstruo;
    // The jar shown in the HUD while the hero holds its power-up.
    std::shared_ptr<BoteNubrikaComponent> boteNubrika;
    // Minions thrown by the boss and still in the scene: each boss's constructor sets it to 0, a
    // boss throws only while it is below 2 and adds 1 per throw, a thrown minion subtracts 1 when it
    // leaves. The scene never changes it.
    int cntLanzados = 0;
    // The camera has reached MAX_SCROLL_X (true from the frame after it arrives); false at the
    // start and on a retry. The waiting boss wakes on it; from then on drops are never hearts by chance.
    bool llegadoFinal = false;
    // Set by the stage's boss when it dies; from then on the pause button is refused.
    bool muertoMonstruo = false;

    // --- Input and run state ---

    // Input flags read by the hero's update: up held (aim up), down held (a jump becomes a
    // drop-through hop), left, right, jump held.
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool salto = false;
    // The run is on: lists walked, camera scrolling, fall test.
    bool empezar = false;
    // The stage is complete: the world no longer steps.
    bool fin = false;
    // Paused: the frame does nothing.
    bool pausa = false;
    // Pausing allowed (stage 1: once the intro bubble has faded).
    bool puedePausa = false;
    // Stage 1's intro texts are running: keys go to the bubble.
    bool viendoBocata = false;
    // Frames left in which the touch controls stay hidden and unread after a key press. Held at its
    // full count while a key of the play is held down, so that it runs from the last release.
    int cntContoles = 0;

    // --- Stage build data ---

    // Edges collected while the map loads, one array per body kind.
    std::vector<std::shared_ptr<kit::BFShape>> plataformasOneSide;
    std::vector<std::shared_ptr<kit::BFShape>> plataformasOneSideNoBajar;
    std::vector<std::shared_ptr<kit::BFShape>> plataformasNormales;
    std::vector<std::shared_ptr<kit::BFShape>> plataformasNormalesAplastadoras;
    // Every map object (its properties plus name, x, y), kept for the life of the scene: a retry
    // makes the components again from it.
    std::vector<kit::PropertyRecord> componentsInfo;

    // The active list (the hero first, so updated last), the dormant list (monsters not yet in
    // view, every drop and rising text) and the thrown list (minions in flight out of a boss).
    // Each is walked from its last entry to its first once a frame.
    std::vector<std::shared_ptr<Component>> componentsCollection;
    std::vector<std::shared_ptr<Component>> inactiveComponentsCollection;
    std::vector<std::shared_ptr<Component>> lanzadosComponentCollection;

    // --- Scene ---

    // Builds the stage of Global::numPantalla. Needs Global::runtime, the assets and the sounds.
    void init() override;
    // The build itself; init names the map in whatever it throws.
    void construir();
    // One frame; elapsed (seconds) is handed on to the components, none of which reads it.
    void update(double elapsed) override;
    // Lays out the screen-dependent values from Global::resolution.
    void onResize() override;
    // Tears everything down (GameRoot calls it before disposing the scene's display tree).
    void disposeScene() override;

    // The tile map's camera, map pixels (whole numbers).
    int cameraX() const;
    int cameraY() const;
    // SPAWN_CAMERA_Y: INIT_CAMERA_Y clamped to [MIN_CAMERA_Y, MAX_CAMERA_Y], worked out afresh at
    // each call. Every map-made monster, boss, prop and the jar get it with a y lowered by it.
    int spawnCameraY() const;

    // --- Map callbacks (handed to the TMX loader by init) ---

    void onNewLayer(const std::shared_ptr<kit::BFSprite>& layer, const kit::PropertyRecord& properties);
    void onNewTile(const std::shared_ptr<kit::BFTile>& tile, int layer, int row, int col,
                   const kit::PropertyRecord& properties);
    void onNewObject(kit::PropertyRecord record);

    // One stored map object, as the object table reads it: x and y in map pixels, S the spawn
    // offset, T(p) the far edge of tile p (int(p) × 32 + 32), P(p) = int(p) × 32 + 20; a missing or
    // non-numeric property gives T and P zero.
    struct MapObject {
        const kit::PropertyRecord& record;
        int x;
        int y;
        int S;
        int T(std::string_view property) const;
        int P(std::string_view property) const;
        // The property's text, "" when absent.
        std::string text(std::string_view property) const;
        // The property is the text "true".
        bool isTrue(std::string_view property) const;
    };

    // Makes the components of every stored map object (the object table); also called by a retry,
    // which skips the hero because he exists.
    void addObjetos();

    // --- Run ---

    // Starts stage 1's run (the start overlay's tap or a key).
    void pulsarEmpezar();
    // Starts the run: HUD and controls, the deactivation handler, the bubble on stage 1.
    void doEmpezar();
    // Closes stage 1's intro bubble and starts scrolling; the enemies and then the HUD move to the
    // top of the display order.
    void quitarBocata();
    // The click handler of the vector buttons, by the clicked clip's instance name: "btnPause"
    // toggles the pause (refused before the run, after it, and from the boss's death on);
    // "btnEmpezar" starts stage 1.
    void onClick(std::string_view instanceName);
    // The app lost the foreground or the focus: input flags off and the beam stopped.
    void onDeactivate();
    // Pauses when puedePausa; otherwise nothing at all happens.
    void ponerPausa();
    void quitarPausa();
    // Ends the run with the game-over overlay (the fall, the last hit, the crush).
    void doGameOver();
    // Starts the stage again (the game-over overlay's retry). A retry after the boss's death (a fall in
    // the boss zone) starts a whole new run: the stage end still to come is called off, and the boss's
    // death (the refused pause button) and a stage end already shown (the stopped world) are undone.
    void resetLevel();
    // The stage is won: 2 s later (on the wall clock, also while paused) the stage-end overlay.
    void addFinEscenario();

    // --- Services for the actors ---

    // Adds points to the run's score, shows the new total and a rising text at screen point
    // (x, y): the number, or "¡VodivUzud!" with vodivUzud.
    void addPuntos(int puntos, int x, int y, bool vodivUzud = false);
    // A drop at map point (x, y): a coin, or a heart when heart is set or, before llegadoFinal, by
    // a chance that grows as the hero's lives shrink. kind: launch kind 1 to 6 (MonedaComponent).
    void addMoneda(int kind, int x, int y, bool heart = false);
    // The jar taken without the power-up: out of the lists, flown next to the fifth heart.
    void ponerBoteNubrika(const std::shared_ptr<BoteNubrikaComponent>& bote);
    // The power-up lost: the jar shown in the HUD, if any, leaves the scene.
    void quitarBoteNubrika();
    // Cross-fades from the stage music to the boss music (0.7 s out, 0.7 s in).
    void ponerMusicaMonstruo();
    // Shows the health bar of boss n (1 to 3); the bar belongs to no list.
    void mostrarBarraMonstruo(int n);
    // matar() on every component but the hero: the active, then the dormant, then the thrown list,
    // each from last to first. The lists do not change during the pass.
    void matarLanzados();
    // Projectiles, each shown at once and appended to the active list (map pixels).
    void addBolaEnemigo1(int x, int y);
    void addRayo(int x, int y, MonstruoFinal2Component& boss);
    void addBolaHechizo(int x, int y);
    // The bosses' throwers: one minion out of the boss at map point (x, y), into the thrown list.
    void sacarEnemigoMonstruo1(int x, int y, MonstruoFinal1Component& boss);
    void sacarEnemigoMonstruo2(int x, int y, MonstruoFinal2Component& boss);
    void sacarEnemigoMonstruo3(int x, int y, MonstruoFinal3Component& boss);
    // A component that activates: out of the dormant list, or else out of the thrown list, then
    // appended to the active list. The reference form finds the component in the lists (one in no
    // list cannot be appended that way); the shared form also appends one that is in none.
    void setActiveComponent(Component& component);
    void setActiveComponent(const std::shared_ptr<Component>& component);

private:
    // Build steps.
    void aplicarEscenario();
    void crearMundo();
    void cargarMapa();
    void crearContenedores();
    void crearCuerpos();
    void addLogo();
    void mostrarEmpezar();

    // Frame steps.
    void moverCamara();
    void leerControles();
    void updateLogic(double elapsed);
    void walk(std::vector<std::shared_ptr<Component>>& list, double elapsed);
    void onKeyDown(const platform::KeyboardEvent& event);
    void onKeyUp(const platform::KeyboardEvent& event);
    // Hides the touch controls for 60 frames after a key.
    void ocultarControles();
    // While keys of the play are held: the controls stay hidden and unread, and each held key's
    // action stands (a jump that turned the beam off lets a held F turn it on again).
    void mantenerTeclas();
    // A key of the play's table going down, or standing held: its flag or the beam.
    void pulsarTecla(std::uint32_t key);
    // Keys of the play's table now held down, in the order they went down. A key counts once
    // however many times the system repeats it, and whether it repeats at all.
    std::vector<std::uint32_t> _teclasPulsadas;
    // Closes the intro bubble if the hero's is still up.
    void cerrarBocataSiActiva();

    // The bosses' side: the health bar's removal (with olvidar the field forgets it too).
    void quitarBarraMonstruo(bool olvidar);

    // The screens' side (overlays, pause button, start overlay, progress record, the app's
    // deactivation, the keyboard focus). The screens need the running app (Global::main); a scene
    // built without it does without them, keeping the two overlays' "shown" flags itself.
    void crearPantallas();
    void layoutPantallas();
    void crearBtnPause();
    void quitarBtnPause();
    void crearEmpezar();
    void quitarEmpezar();
    void mostrarPausa();
    void ocultarPausa();
    void mostrarGameOver();
    void ocultarGameOver();
    // The stage-end overlay, with the run's score.
    void mostrarFin();
    void ocultarFin();
    bool gameOverMostrado() const;
    bool finMostrado() const;
    // Writes the progress record.
    void guardarProgreso();
    void escucharDesactivacion(bool on);
    // Gives the keyboard focus to the runtime's stage.
    void darFoco();
    void setStageQuality(bool high);

    bool _gameOverMostrado = false;
    bool _finMostrado = false;
    platform::LifeToken _life;
    platform::ListenerId _keyDownId = 0;
    platform::ListenerId _keyUpId = 0;
    platform::ListenerId _deactivateId = 0;
    // The stage end waiting for its 2 s, 0 when none.
    std::uint64_t _finPendiente = 0;
};

} // namespace game
