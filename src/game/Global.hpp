#pragma once

#include "platform/display/Point.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class AnalyticsTracker;
struct Device;
class Juggler;
class Runtime;
class Scheduler;
class Stage;
class Tweener;
namespace vector {
class Stage;
} // namespace vector
} // namespace platform

namespace kit {
class BMusic;
class BSound;
} // namespace kit

namespace game {

class FinNivel;
class GameOver;
class GameRoot;
class JuegoScene;
class Main;
class Menu;
class Pausa;

// The app-wide record: references to the main objects, the screen and device, the run and the
// saved progress, the sounds, the screen states, the intro texts and the analytics calls. Static
// only; every other class reads and writes its fields directly.
//
// The game reaches the platform only through here: `runtime` is set by the app at start-up (and by
// the tests' fixtures) and the accessors below lead to its tweens, timeouts, animation clock and
// GPU stage. The references to the main objects are weak: each keeps pointing at the last object
// set while that object lives, and reads as empty once it has been freed, so an old play scene is
// neither kept alive nor reached after its teardown.
class Global final {
public:
    Global() = delete;

    // --- Main objects (all empty at first) ---

    // The runtime's stage of the vector layer (set by Main at start-up).
    static std::weak_ptr<platform::vector::Stage> stage;
    static std::weak_ptr<Main> main;
    // Set by GameRoot's constructor.
    static std::weak_ptr<GameRoot> game;
    // The play scene built last (its factory sets it).
    static std::weak_ptr<JuegoScene> juegoScene;
    // Set by Menu::addToScene, Pausa::addToScene, GameOver::addToScene and FinNivel::addToScene.
    static std::weak_ptr<Menu> menu;
    static std::weak_ptr<Pausa> pausa;
    static std::weak_ptr<GameOver> gameOver;
    static std::weak_ptr<FinNivel> finPantalla;
    // The analytics client, made by Main at start-up; while it is empty the track operations
    // send nothing.
    static std::shared_ptr<platform::AnalyticsTracker> tracker;
    // The analytics account identifier (a setting that Main reads).
    static std::string gaId;

    // The platform runtime (not owned): set by the app before anything else of the game runs,
    // and by the tests' fixtures. The accessors below throw std::logic_error while it is null.
    static platform::Runtime* runtime;
    // The machine's services (not owned): sound, records, settings, the OS description and the
    // rest; set by the app with the runtime, and by the tests that need it. The device tests read
    // its OS description; while it is null they change nothing.
    static const platform::Device* device;

    static platform::Runtime& rt();
    // Wall-clock tweens and delayed calls: they run on while the game is paused.
    static platform::Tweener& tweens();
    // Wall-clock timeouts and timers.
    static platform::Scheduler& scheduler();
    // The GPU layer's shared animation clock, paused with the game.
    static platform::Juggler& juggler();
    // The GPU layer's stage (800 × 600 logical points).
    static platform::Stage& gpuStage();

    // --- Screen and device ---

    // Screen size in pixels: at start-up x is the long side and y the short side; each stage
    // resize overwrites it with the stage's width and height as reported. (0, 0) until set.
    static platform::Point resolution;
    // False on a low-end phone: the play scene leaves out the backdrop.
    static bool suavizado;
    // Texture smoothing of every actor's images and clips: "bilinear", or "none" on a low-end phone.
    static std::string suavizadoValue;
    // The OS description contains "iphone" / "ipad" (iOS texts for analytics; the banner's form;
    // on an iPad the tile atlases' 1-point inset, handed to BFTextureAtlas by setLineasIpad).
    static bool isIphone;
    static bool isIpad;
    // Never changed; the game is the one with this flag on.
    static constexpr bool air = true;

    // --- Run and progress ---

    // Current stage, 1 to 3.
    static int numPantalla;
    // Continue point: 0 none, 2 or 3 (a field of the progress record).
    static int guardadoEscenario;
    // Template N unlocked (fields of the progress record).
    static bool plantilla1;
    static bool plantilla2;
    static bool plantilla3;

    // --- Sounds (made by Main at start-up; empty until then) ---

    static std::shared_ptr<kit::BMusic> sMusica1;
    static std::shared_ptr<kit::BMusic> sMusica2;
    static std::shared_ptr<kit::BMusic> sMusica3;
    static std::shared_ptr<kit::BSound> sSaltar;
    static std::shared_ptr<kit::BSound> sGolpe;
    static std::shared_ptr<kit::BSound> sCaer;
    static std::shared_ptr<kit::BSound> sGanar;
    static std::shared_ptr<kit::BSound> sMorir;
    static std::shared_ptr<kit::BSound> sGrito1;
    static std::shared_ptr<kit::BSound> sGrito2;
    static std::shared_ptr<kit::BSound> sMoneda;
    static std::shared_ptr<kit::BSound> sRayo;
    static std::shared_ptr<kit::BSound> sLuz1;
    static std::shared_ptr<kit::BSound> sCorazon;
    static std::shared_ptr<kit::BSound> sNubrika;
    static std::shared_ptr<kit::BSound> sFinBien;
    static std::shared_ptr<kit::BSound> sFinMal;

    // Volumes: menu music, stage music, boss music (the target of its fade-in), the death sound of
    // an ordinary monster and of a boss.
    static constexpr double VOLUMEN_MUSICA1 = 0.7;
    static constexpr double VOLUMEN_MUSICA2 = 0.45;
    static constexpr double VOLUMEN_MUSICA3 = 0.7;
    static constexpr double VOLUMEN_MONSTRUO = 0.5;
    static constexpr double VOLUMEN_JEFE = 1.2;

    // --- Screen states (only Main reads the current one) ---

    static constexpr int MENU = 1;
    static constexpr int INSTRUCCIONES = 2;
    static constexpr int PLANTILLAS = 3;
    // Stage 1's start overlay, waiting for the first input.
    static constexpr int INSTRUCCIONES_1 = 4;
    // Never entered.
    static constexpr int INSTRUCCIONES_2 = 5;
    // The hero's intro speech bubble on stage 1.
    static constexpr int BOCADILLO = 6;
    static constexpr int JUGANDO = 7;
    static constexpr int PAUSE = 8;
    static constexpr int GAME_OVER = 9;
    static constexpr int FIN_PANTALLA = 10;
    // Also 0 while a run is starting and -1 while a template is being saved.
    static int currentEstado;

    // --- The intro texts of the hero's speech bubble on stage 1, shown as they stand ---

    // Each line fits the bubble's width in FUENTE_2 at 25 points.
    static constexpr std::string_view textoBocadillo = "Desde hace años, los monstruos del castillo\n"
                                                       "del Conde aterrorizan a la gente de mi aldea.\n"
                                                       "Noche tras noche salen de la oscuridad y se\n"
                                                       "cuelan en nuestras casas. Nadie se ha atrevido\n"
                                                       "jamás a enfrentarse a ellos... ¡hasta hoy!";
    static constexpr std::string_view textoBocadillo2 = "Hoy he venido a conquistar su castillo con\n"
                                                        "un arma secreta: ¡un rotulador mágico cuya\n"
                                                        "luz los hace desaparecer para siempre!\n"
                                                        "\n"
                                                        "¡Preparaos, monstruos, ya voy a por vosotros! ";

    // --- Device tests, run once at start-up in this order ---

    // "iphone2" in the OS description (any letter case): suavizado false, suavizadoValue "none";
    // independently, "iphone" sets isIphone. An error while reading the description changes nothing.
    static void setLowIphone();
    // "ipad" in the OS description sets isIpad and tells the tile atlases (BFTextureAtlas::setIpad).
    static void setLineasIpad();

    // --- Analytics: one page view or event each, with the iOS texts when isIpad or isIphone ---

    static void trackMenu();
    static void trackInstrucciones();
    static void trackPlantillas();
    static void trackEscenario1();
    static void trackEscenario2();
    static void trackEscenario3();
    static void trackFinEscenario1();
    static void trackFinEscenario2();
    static void trackFinEscenario3();
    static void trackMuerteEscenario1();
    static void trackMuerteEscenario2();
    static void trackMuerteEscenario3();
    static void trackDescargarPlantilla1();
    static void trackDescargarPlantilla2();
    static void trackDescargarPlantilla3();

    // Every field back to its initial value (tests; the app's teardown, before the platform goes).
    static void reset();

private:
    static bool isIos() { return isIpad || isIphone; }
    static void trackPage(std::string_view page);
    static void trackEvent(std::string_view action);
};

} // namespace game
