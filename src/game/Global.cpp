/*
 * Defines the shared state of the game with its start values and the few operations on it.
 * Platform services are reached through a checked runtime pointer, so using them too early throws
 * instead of dereferencing null. The device tests set the flags that pick the iOS or Android
 * wording of the analytics calls, so they have to run before the first of those calls. A new field
 * needs its start value both here and in reset.
 */
#include "game/Global.hpp"

#include "kit/BFTiles/BFTextureAtlas.hpp"
#include "platform/app/Device.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/services/AnalyticsTracker.hpp"
#include "platform/services/OsInfo.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace game {

std::weak_ptr<platform::vector::Stage> Global::stage;
std::weak_ptr<Main> Global::main;
std::weak_ptr<GameRoot> Global::game;
std::weak_ptr<JuegoScene> Global::juegoScene;
std::weak_ptr<Menu> Global::menu;
std::weak_ptr<Pausa> Global::pausa;
std::weak_ptr<GameOver> Global::gameOver;
std::weak_ptr<FinNivel> Global::finPantalla;
std::shared_ptr<platform::AnalyticsTracker> Global::tracker;
std::string Global::gaId;
// Plain pointers, since the app owns both objects: they must be cleared or replaced before those
// objects are destroyed.
platform::Runtime* Global::runtime = nullptr;
const platform::Device* Global::device = nullptr;

platform::Point Global::resolution;
bool Global::suavizado = true;
std::string Global::suavizadoValue = "bilinear";
bool Global::isIphone = false;
bool Global::isIpad = false;

int Global::numPantalla = 1;
int Global::guardadoEscenario = 0;
bool Global::plantilla1 = false;
bool Global::plantilla2 = false;
bool Global::plantilla3 = false;

std::shared_ptr<kit::BMusic> Global::sMusica1;
std::shared_ptr<kit::BMusic> Global::sMusica2;
std::shared_ptr<kit::BMusic> Global::sMusica3;
std::shared_ptr<kit::BSound> Global::sSaltar;
std::shared_ptr<kit::BSound> Global::sGolpe;
std::shared_ptr<kit::BSound> Global::sCaer;
std::shared_ptr<kit::BSound> Global::sGanar;
std::shared_ptr<kit::BSound> Global::sMorir;
std::shared_ptr<kit::BSound> Global::sGrito1;
std::shared_ptr<kit::BSound> Global::sGrito2;
std::shared_ptr<kit::BSound> Global::sMoneda;
std::shared_ptr<kit::BSound> Global::sRayo;
std::shared_ptr<kit::BSound> Global::sLuz1;
std::shared_ptr<kit::BSound> Global::sCorazon;
std::shared_ptr<kit::BSound> Global::sNubrika;
std::shared_ptr<kit::BSound> Global::sFinBien;
std::shared_ptr<kit::BSound> Global::sFinMal;

int Global::currentEstado = Global::MENU;

// The pointer is checked on each call, and the other accessors all pass through here. The
// reference returned is valid only as long as the runtime itself, so it should not be kept across
// a reset.
platform::Runtime& Global::rt()
{
    if (runtime == nullptr) {
        throw std::logic_error(
            "Global: no hay runtime; la aplicación debe fijar Global::runtime al arrancar");
    }
    return *runtime;
}

platform::Tweener& Global::tweens()
{
    return rt().tweens();
}

platform::Scheduler& Global::scheduler()
{
    return rt().scheduler();
}

platform::Juggler& Global::juggler()
{
    return rt().juggler();
}

platform::Stage& Global::gpuStage()
{
    return rt().stage();
}

namespace {

// The OS description in small letters; nullopt when there is none to read or reading it fails.
std::optional<std::string> lowerDescription(const platform::Device* device)
{
    // Covers both a device that was never set and one that has no OS service.
    if (device == nullptr || !device->os) {
        return std::nullopt;
    }
    try {
        std::string text = device->os->description();
        // The characters go through unsigned char because std::tolower is undefined for negative
        // values, which plain char can give for bytes above 127.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

// The two searches are independent: a description with "iPhone2,1" turns smoothing off and sets
// isIphone, while "iPhone4,1" only sets isIphone. Nothing is set back to its start value here;
// that is left to reset.
void Global::setLowIphone()
{
    const auto text = lowerDescription(device);
    if (!text) {
        return;
    }
    if (text->find("iphone2") != std::string::npos) {
        suavizado = false;
        suavizadoValue = "none";
    }
    if (text->find("iphone") != std::string::npos) {
        isIphone = true;
    }
}

void Global::setLineasIpad()
{
    const auto text = lowerDescription(device);
    if (text && text->find("ipad") != std::string::npos) {
        isIpad = true;
        // The tile atlases keep their own copy of the flag, so it has to be passed on as well as
        // stored.
        kit::BFTextureAtlas::setIpad(true);
    }
}

// The platform goes at the end of the page name: "HOME" is sent as "HOME/IOS" or "HOME/ANDROID". A
// device recognised as neither iPhone nor iPad counts as Android.
void Global::trackPage(std::string_view page)
{
    if (tracker) {
        tracker->trackPageview(std::string(page) + (isIos() ? "/IOS" : "/ANDROID"));
    }
}

// Here the platform is named in the first argument, the same for all events, and the action is
// passed on unchanged.
void Global::trackEvent(std::string_view action)
{
    if (tracker) {
        tracker->trackEvent(isIos() ? "TOVI DEDAVUVU IOS" : "TOVI DEDAVUVU ANDROID", std::string(action));
    }
}

void Global::trackMenu()
{
    trackPage("HOME");
}

void Global::trackInstrucciones()
{
    trackPage("INSTRUCCIONES");
}

void Global::trackPlantillas()
{
    trackPage("DESCARGA_DE_PLANTILLAS");
}

// The start of a stage is counted as a page view, whereas its end and a death on it are sent as
// events.
void Global::trackEscenario1()
{
    trackPage("INICIO_ESCENARIO_1");
}

void Global::trackEscenario2()
{
    trackPage("INICIO_ESCENARIO_2");
}

void Global::trackEscenario3()
{
    trackPage("INICIO_ESCENARIO_3");
}

void Global::trackFinEscenario1()
{
    trackEvent("FIN ESCENARIO 1");
}

void Global::trackFinEscenario2()
{
    trackEvent("FIN ESCENARIO 2");
}

void Global::trackFinEscenario3()
{
    trackEvent("FIN ESCENARIO 3");
}

void Global::trackMuerteEscenario1()
{
    trackEvent("MUERTE ESCENARIO 1");
}

void Global::trackMuerteEscenario2()
{
    trackEvent("MUERTE ESCENARIO 2");
}

void Global::trackMuerteEscenario3()
{
    trackEvent("MUERTE ESCENARIO 3");
}

void Global::trackDescargarPlantilla1()
{
    trackEvent("DESCARGA PLANTILLA BICHO");
}

// The two template texts below are the only ones whose action differs between the platforms.
void Global::trackDescargarPlantilla2()
{
    // For this template the platform shows twice, in the action as well as in the first argument
    // that trackEvent adds.
    trackEvent(isIos() ? "DESCARGA PLANTILLA DE MONSTRUOS DE CUENTO" : "DESCARGA PLANTILLA CUENTO");
}

void Global::trackDescargarPlantilla3()
{
    trackEvent(isIos() ? "DESCARGA PLANTILLA DE MONSTRUOS DE CLASICOS" : "DESCARGA PLANTILLA CLASICOS");
}

// Clearing the weak references frees no object, but the tracker and the sounds are owned here and
// may be destroyed by this call. That is why it has to run while the platform still exists.
void Global::reset()
{
    stage.reset();
    main.reset();
    game.reset();
    juegoScene.reset();
    menu.reset();
    pausa.reset();
    gameOver.reset();
    finPantalla.reset();
    tracker.reset();
    gaId.clear();
    runtime = nullptr;
    device = nullptr;
    resolution = {};
    suavizado = true;
    suavizadoValue = "bilinear";
    isIphone = false;
    isIpad = false;
    // The flag lives on in the atlas class, so without this call a later start on another device
    // description would keep the iPad inset.
    kit::BFTextureAtlas::setIpad(false);
    numPantalla = 1;
    guardadoEscenario = 0;
    plantilla1 = false;
    plantilla2 = false;
    plantilla3 = false;
    // The lists hold addresses, so the static pointers themselves are emptied; a list of shared
    // pointers would only reset copies. A sound added to the class must be added here too, or it
    // would outlive the reset.
    for (auto* music : {&sMusica1, &sMusica2, &sMusica3}) {
        music->reset();
    }
    for (auto* effect : {&sSaltar, &sGolpe, &sCaer, &sGanar, &sMorir, &sGrito1, &sGrito2, &sMoneda, &sRayo,
                         &sLuz1, &sCorazon, &sNubrika, &sFinBien, &sFinMal}) {
        effect->reset();
    }
    currentEstado = MENU;
}

} // namespace game
