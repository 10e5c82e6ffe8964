/*
 * Runs the menu as one clip whose frames are its pages: each page has a function that jumps to its
 * frame, resets and wires the buttons found there, and a partner that unwires them. All clicks
 * meet in onClick, which closes the current page before opening the next or starting a run. Saving
 * a template picture is a chain across frames: descargarPlantilla loads it and puts up an overlay,
 * onGuardandoFrame waits, guardarEnGaleria writes it and finGuardado restores the window. Buttons
 * must be looked up after the frame change, because find sees just the frame shown now.
 */
#include "game/screens/Menu.hpp"

#include "game/Assets.hpp"
#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "platform/services/AlertEvent.hpp"
#include "platform/services/PhotoGallery.hpp"
#include "platform/vector/ClipLibrary.hpp"
#include "platform/vector/Stage.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include <SDL_image.h>

namespace game {

namespace {

constexpr int NUM_PLANTILLAS = 3;

// The default branch answers for every number but 1 and 2, so callers keep n within 1 to
// NUM_PLANTILLAS.
bool plantillaDesbloqueada(int n)
{
    switch (n) {
    case 1:
        return Global::plantilla1;
    case 2:
        return Global::plantilla2;
    default:
        return Global::plantilla3;
    }
}

void trackDescargar(int n)
{
    switch (n) {
    case 1:
        Global::trackDescargarPlantilla1();
        break;
    case 2:
        Global::trackDescargarPlantilla2();
        break;
    default:
        Global::trackDescargarPlantilla3();
        break;
    }
}

// Joins a base name and a number, so "btnDescargar" and 2 give "btnDescargar2". The wiring and
// onClick both build button names this way, so they must keep the same base name.
std::string numbered(std::string_view name, int n)
{
    return std::string(name) + std::to_string(n);
}

// The template picture's pixels, from the full-size catalogue. Throws std::runtime_error naming the
// file when it cannot be read.
std::shared_ptr<SDL_Surface> cargarPlantilla(int n)
{
    const auto file = Assets::fullSizeFile(numbered("Plantilla", n));
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        throw std::runtime_error("no se puede leer la plantilla \"" + file.string() +
                                 "\": " + IMG_GetError());
    }
    // The surface was allocated by SDL, so the shared_ptr needs SDL_FreeSurface as its deleter; a
    // plain delete would be wrong.
    return std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface);
}

} // namespace

// Nothing is wired here: shared_from_this does not work until a shared_ptr owns the menu, so
// wiring waits until a page is shown.
Menu::Menu() : MovieClip(Main::clips("Menu").symbol("MCMenu"))
{
}

Menu::~Menu() = default;

std::shared_ptr<platform::vector::MovieClip> Menu::find(std::string_view path) const
{
    return Botones::find(*this, path);
}

std::shared_ptr<platform::vector::MovieClip> Menu::ventanaInstrucciones() const
{
    return find("instrucciones.ventana");
}

std::shared_ptr<platform::vector::MovieClip> Menu::ventanaPlantillas() const
{
    return find("plantillas.ventana");
}

void Menu::wire(const std::shared_ptr<platform::vector::DisplayObject>& button)
{
    // The handler holds the menu weakly, because the button is a descendant of the menu and a
    // strong pointer could make the menu keep itself alive.
    const std::weak_ptr<Menu> weak = std::static_pointer_cast<Menu>(shared_from_this());
    Botones::wire(std::dynamic_pointer_cast<platform::vector::MovieClip>(button),
                  [weak](std::string_view name) {
                      if (auto self = weak.lock()) {
                          self->onClick(name);
                      }
                  });
}

void Menu::wireClick(const std::shared_ptr<platform::vector::DisplayObject>& button)
{
    const std::weak_ptr<Menu> weak = std::static_pointer_cast<Menu>(shared_from_this());
    Botones::wireClick(std::dynamic_pointer_cast<platform::vector::MovieClip>(button),
                       [weak](std::string_view name) {
                           if (auto self = weak.lock()) {
                               self->onClick(name);
                           }
                       });
}

void Menu::unwire(const std::shared_ptr<platform::vector::DisplayObject>& button)
{
    Botones::unwire(std::dynamic_pointer_cast<platform::vector::MovieClip>(button));
}

void Menu::addToScene(bool seguirJuego)
{
    // The after-stage form skips the menu's page view; mostrarPlantillas records its own.
    if (!seguirJuego) {
        Global::trackMenu();
    }
    onResize();
    if (auto main = Global::main.lock()) {
        main->addChild(shared_from_this());
    }
    if (seguirJuego) {
        mostrarPlantillas(true);
    } else {
        mostrarMenu();
    }
    if (Global::sMusica1) {
        Global::sMusica1->setVolume(Global::VOLUMEN_MUSICA1);
        kit::BAudioManager::playMusic(Global::sMusica1);
    }
    // Runs after the page's frame has been chosen, so that the lookup searches the children of the
    // frame on show.
    for (const char* hidden : {"btnFull", "btnMute"}) {
        if (auto clip = find(hidden)) {
            clip->setVisible(false);
        }
    }
    Global::menu = std::static_pointer_cast<Menu>(shared_from_this());
}

void Menu::removeFromScene()
{
    // quitarMenu runs whichever page is showing, so the banner is closed on every way out.
    quitarMenu();
    removeFromParent();
    active = false;
}

void Menu::onResize()
{
    // Width and height are set independently, so the page fills the screen without keeping its
    // proportions.
    setWidth(Global::resolution.x);
    setHeight(Global::resolution.y);
}

void Menu::mostrarMenu()
{
    Global::currentEstado = Global::MENU;
    // The frame change comes before the lookups below, which would otherwise search the page being
    // left.
    gotoAndStop("menu");
    if (auto continuar = find("continuar")) {
        // The continue box stays hidden until btnJugar finds a saved stage and calls
        // mostrarContinuar.
        continuar->setVisible(false);
    }
    Botones::setFrame(find("botones"), 1);
    wire(find("botones.btnJugar"));
    wire(find("botones.btnExtras"));
    wire(find("botones.btnInstrucciones"));
    for (const char* hidden : {"stores", "logo"}) {
        if (auto clip = find(hidden)) {
            clip->setVisible(false);
        }
    }
    // Resizes are followed only while the menu is active: coming back from a window that did not
    // follow them (the one after a stage), the page takes the screen's current size.
    if (!active) {
        onResize();
    }
    active = true;
    if (Global::isIphone || Global::isIpad) {
        if (auto main = Global::main.lock()) {
            main->iniBanner();
        }
    }
}

void Menu::quitarMenu()
{
    // Leaves active as it is, so the instruction and template pages opened from the main page
    // still count as active. btnInstrucciones is unwired here, but its frame is reset by
    // mostrarInsrtucciones.
    unwire(find("botones.btnJugar"));
    unwire(find("botones.btnExtras"));
    unwire(find("botones.btnInstrucciones"));
    if (auto main = Global::main.lock()) {
        main->finBanner();
    }
    Botones::setFrame(find("botones.btnJugar"), 1);
    Botones::setFrame(find("botones.btnExtras"), 1);
}

void Menu::mostrarContinuar()
{
    const auto continuar = find("continuar");
    if (!continuar) {
        return;
    }
    continuar->setVisible(true);
    wire(find("continuar.btnContinuar"));
    wire(find("continuar.btnEmpezar"));
    // The text has two frames: a saved stage 2 shows frame 1, and any other saved stage, such as
    // 3, shows frame 2.
    Botones::setFrame(find("continuar.texto"), Global::guardadoEscenario == 2 ? 1 : 2);
}

void Menu::quitarContinuar()
{
    if (auto continuar = find("continuar")) {
        continuar->setVisible(false);
    }
    // The buttons go back to frame 1 because the clicked one may be highlighted and would look so
    // the next time the box opens.
    for (const char* path : {"continuar.btnContinuar", "continuar.btnEmpezar"}) {
        const auto button = find(path);
        unwire(button);
        Botones::setFrame(button, 1);
    }
}

void Menu::mostrarInsrtucciones()
{
    Global::trackInstrucciones();
    Global::currentEstado = Global::INSTRUCCIONES;
    // Must come before the jump to "instrucciones2", while the main page's button can still be
    // found.
    Botones::setFrame(find("botones.btnInstrucciones"), 1);
    gotoAndStop("instrucciones2");
    Botones::setFrame(find("instrucciones.ventana.btnMenu1"), 1);
    currentInstrucciones = 1;
    mostrarCurrentInstruccion();
    wire(find("instrucciones.ventana.btnMenu1"));
}

void Menu::quitarInsrtucciones()
{
    // The arrows are unwired along with the page's back button, so no handler from these pages
    // stays behind.
    quitarCurrentInstruccion();
    unwire(find("instrucciones.ventana.btnMenu1"));
}

// Wires just the arrows that lead somewhere: page 1 gets the right one, page 2 both, page 3 the
// left one. Call quitarCurrentInstruccion before changing currentInstrucciones, so the old page's
// arrows are released first.
void Menu::mostrarCurrentInstruccion()
{
    const auto ventana = ventanaInstrucciones();
    if (!ventana) {
        return;
    }
    ventana->gotoAndStop(currentInstrucciones);
    if (currentInstrucciones < NUM_INSTRUCCIONES) {
        wire(Botones::find(*ventana, "flechaDerecha"));
    }
    if (currentInstrucciones > 1) {
        wire(Botones::find(*ventana, "flechaIzquierda"));
    }
}

void Menu::quitarCurrentInstruccion()
{
    const auto ventana = ventanaInstrucciones();
    if (!ventana) {
        return;
    }
    // Both arrows are unwired without checking the page, although pages 1 and 3 wired just one of
    // them.
    for (const char* name : {"flechaDerecha", "flechaIzquierda"}) {
        const auto arrow = Botones::find(*ventana, name);
        unwire(arrow);
        // The page keeps its arrows; they come back unhighlighted.
        Botones::setFrame(arrow, 1);
    }
}

void Menu::mostrarPlantillas(bool seguirJuego)
{
    Global::trackPlantillas();
    Global::currentEstado = Global::PLANTILLAS;
    gotoAndStop("plantillas");
    const auto ventana = ventanaPlantillas();
    if (!ventana) {
        return;
    }
    // Frame 1 of the window is the after-stage form, with btnSeguir; frame 2 is the form opened
    // from the main page, with btnMenu2.
    if (seguirJuego) {
        ventana->gotoAndStop(1);
        Botones::setFrame(Botones::find(*ventana, "btnSeguir"), 1);
    } else {
        ventana->gotoAndStop(2);
        Botones::setFrame(Botones::find(*ventana, "btnMenu2"), 1);
    }
    wire(Botones::find(*ventana, "btnMenu2"));
    wire(Botones::find(*ventana, "btnSeguir"));
    for (int n = 1; n <= NUM_PLANTILLAS; ++n) {
        // Each picture clip holds a pair of frames per template, unlocked then locked: template 2
        // shows frame 3 when unlocked and frame 4 when locked.
        Botones::setFrame(Botones::find(*ventana, numbered("plantilla", n)),
                          plantillaDesbloqueada(n) ? 2 * n - 1 : 2 * n);
    }
    wireDescargas();
}

void Menu::quitarPlantillas()
{
    if (const auto ventana = ventanaPlantillas()) {
        unwire(Botones::find(*ventana, "btnMenu2"));
        unwire(Botones::find(*ventana, "btnSeguir"));
    }
    unwireDescargas();
}

void Menu::wireDescargas()
{
    const auto ventana = ventanaPlantillas();
    if (!ventana) {
        return;
    }
    for (int n = 1; n <= NUM_PLANTILLAS; ++n) {
        // A locked template's button gets no handler, so its picture cannot be requested by a
        // click.
        if (plantillaDesbloqueada(n)) {
            wire(Botones::find(*ventana, numbered("btnDescargar", n)));
        }
    }
}

void Menu::unwireDescargas()
{
    const auto ventana = ventanaPlantillas();
    if (!ventana) {
        return;
    }
    // Covers all the buttons without asking which are unlocked, unlike wireDescargas.
    for (int n = 1; n <= NUM_PLANTILLAS; ++n) {
        unwire(Botones::find(*ventana, numbered("btnDescargar", n)));
    }
}

// Starts a run at the given stage with the score at zero, also when continuing: a saved stage 3
// begins with 0 points. Score and stage are set before showScene is given the function that makes
// the scene.
void Menu::nuevaPartida(int stage)
{
    Global::currentEstado = 0;
    JuegoScene::_puntos = 0;
    Global::numPantalla = stage;
    removeFromScene();
    if (auto game = Global::game.lock()) {
        game->showScene(&JuegoScene::create);
    }
}

void Menu::onClick(std::string_view name)
{
    if (name == "btnJugar") {
        // Zero means no stage is saved, so the run starts at once; otherwise the player chooses
        // between continuing and starting again.
        if (Global::guardadoEscenario == 0) {
            nuevaPartida(1);
        } else {
            mostrarContinuar();
        }
    } else if (name == "btnEmpezar") {
        quitarContinuar();
        nuevaPartida(1);
    } else if (name == "btnContinuar") {
        quitarContinuar();
        nuevaPartida(Global::guardadoEscenario);
    } else if (name == "btnSeguir") {
        // As the other starts of a run: the back key has no page to leave until the stage is built.
        Global::currentEstado = 0;
        // Does not go through nuevaPartida, which would reset the score: the run goes on with the
        // current _puntos and numPantalla.
        removeFromScene();
        if (auto game = Global::game.lock()) {
            game->showScene(&JuegoScene::create);
        }
    } else if (name == "btnExtras") {
        quitarMenu();
        mostrarPlantillas();
    } else if (name == "btnInstrucciones") {
        quitarMenu();
        mostrarInsrtucciones();
    } else if (name == "btnMenu1") {
        quitarInsrtucciones();
        mostrarMenu();
    } else if (name == "btnMenu2") {
        quitarPlantillas();
        mostrarMenu();
    } else if (name == "flechaDerecha") {
        quitarCurrentInstruccion();
        // Clamped at the last page: from page 2 it gives 3, and from page 3 min(4, 3) stays at 3.
        currentInstrucciones = std::min(currentInstrucciones + 1, NUM_INSTRUCCIONES);
        mostrarCurrentInstruccion();
    } else if (name == "flechaIzquierda") {
        quitarCurrentInstruccion();
        currentInstrucciones = std::max(currentInstrucciones - 1, 1);
        mostrarCurrentInstruccion();
    } else {
        // Reached by names that matched nothing above; a name that is not a download button either
        // is ignored.
        for (int n = 1; n <= NUM_PLANTILLAS; ++n) {
            if (name == numbered("btnDescargar", n)) {
                descargarPlantilla(n);
            }
        }
    }
}

void Menu::descargarPlantilla(int n)
{
    // The download buttons are released first, so that a second click cannot start another save
    // while this one is under way. finGuardado wires them again.
    unwireDescargas();
    trackDescargar(n);
    _plantilla = n;
    try {
        bitmapdata = cargarPlantilla(n);
    } catch (const std::exception& error) {
        // A failed load does not stop the sequence: the message is kept, the overlay still
        // appears, and guardarEnGaleria reports the error at the end.
        _fallo = error.what();
    }
    cntFrames = 0;
    Global::currentEstado = -1;

    guardandoScreen = Main::createClip("MCGuardandoPlantilla");
    guardandoScreen->setWidth(Global::resolution.x);
    guardandoScreen->setHeight(Global::resolution.y);
    if (auto stage = Global::stage.lock()) {
        stage->addChild(guardandoScreen);
    }
    const std::weak_ptr<Menu> weak = std::static_pointer_cast<Menu>(shared_from_this());
    _guardandoFrameId =
        guardandoScreen->addEventListener(platform::Event::ENTER_FRAME, [weak](platform::Event&) {
            if (auto self = weak.lock()) {
                self->onGuardandoFrame();
            }
        });
}

void Menu::onGuardandoFrame()
{
    // The first two frame events are just counted (0 to 1, 1 to 2) and the third does the save.
    // This gives the overlay a chance to be drawn before the work in guardarEnGaleria holds up the
    // frame.
    if (cntFrames < 2) {
        ++cntFrames;
        return;
    }
    // Removed before saving so that the save runs once; the zeroed id tells finGuardado there is
    // no listener left to remove.
    guardandoScreen->removeEventListener(_guardandoFrameId);
    _guardandoFrameId = 0;
    guardarEnGaleria();
}

void Menu::guardarEnGaleria()
{
    const auto main = Global::main.lock();
    if (bitmapdata && main) {
        try {
            main->device().gallery->addPicture(*bitmapdata, numbered("Plantilla", _plantilla));
        } catch (const std::exception& error) {
            _fallo = error.what();
        }
    } else if (_fallo.empty()) {
        _fallo = "no hay aplicación en marcha";
    }
    const std::weak_ptr<Menu> weak = std::static_pointer_cast<Menu>(shared_from_this());
    const auto onClose = [weak](platform::AlertEvent& event) {
        if (auto self = weak.lock()) {
            self->finGuardado(event);
        }
    };
    // Taken after both the load and the gallery have had their chance to fail; an empty _fallo is
    // the sign of success.
    const bool ok = _fallo.empty();
    if (!ok && main) {
        main->trace() << "plantilla " << _plantilla << ": " << _fallo << '\n';
    }
    if (main && main->alertAvailable()) {
        // The save ends when the dialog closes: onClose leads to finGuardado, and until then the
        // overlay stays up and the download buttons stay unwired.
        main->alert(std::string(ok ? TEXTO_GUARDADA : TEXTO_ERROR), std::string(TITULO_AVISO),
                    std::string(BOTON_VALE), {}, onClose, false, 3);
        return;
    }
    // Without a dialog nothing would ever close the save: the window comes back at once.
    platform::AlertEvent closed(platform::AlertEvent::DISMISSED, "");
    finGuardado(closed);
}

// Undoes what descargarPlantilla set up, and is the one place where a save ends, whether it worked
// or not.
void Menu::finGuardado(platform::AlertEvent& /*event*/)
{
    Global::currentEstado = Global::PLANTILLAS;
    if (const auto ventana = ventanaPlantillas()) {
        for (int n = 1; n <= NUM_PLANTILLAS; ++n) {
            Botones::setFrame(Botones::find(*ventana, numbered("btnDescargar", n)), 1);
        }
    }
    if (guardandoScreen) {
        // The id is already 0 after a normal save; this covers an overlay whose frame listener is
        // still attached.
        if (_guardandoFrameId != 0) {
            guardandoScreen->removeEventListener(_guardandoFrameId);
            _guardandoFrameId = 0;
        }
        guardandoScreen->removeFromParent();
        guardandoScreen.reset();
    }
    bitmapdata.reset();
    // Must be emptied, or the next save would be reported as failed with this one's message.
    _fallo.clear();
    wireDescargas();
}

} // namespace game
