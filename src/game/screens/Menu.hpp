#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/vector/MovieClip.hpp"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace platform {
class AlertEvent;
}

namespace game {

// The game's one menu screen (the editor clip "MCMenu", stretched to the screen): the main page
// with its continue box, three instruction pages, and the templates window where the unlocked
// template pictures are saved to the photo gallery. GameRoot makes it once; the overlays and
// GameRoot show it again with addToScene.
//
// Frames: "menu", "instrucciones2", "plantillas". Buttons are two-frame clips (1 normal,
// 2 highlighted) wired through BUtils; a click acts by the button's instance name, and a button
// that the current frame lacks is skipped.
class Menu final : public platform::vector::MovieClip {
public:
    // Needs Global::main (the clip library).
    Menu();
    ~Menu() override;

    // Shows the menu on top of Main: on its main page (with the page view), or with seguirJuego on
    // the templates window in its after-stage form (no main-page view, no banner, active stays
    // clear); the menu music starts from its beginning.
    void addToScene(bool seguirJuego = false);
    // Leaves the main page (closing the banner), takes the menu off Main and clears active.
    void removeFromScene();

    // The main page: state MENU, buttons wired, active set, the banner on iOS.
    void mostrarMenu();
    // Unwires the main page's buttons and closes the banner.
    void quitarMenu();
    // The instruction pages from page 1, with their page view.
    void mostrarInsrtucciones();
    void quitarInsrtucciones();
    // The templates window: with seguirJuego its after-stage form (continue button), otherwise the
    // form opened from the main page (back button).
    void mostrarPlantillas(bool seguirJuego = false);
    void quitarPlantillas();

    // Stretches the menu to Global::resolution (screen pixels).
    void onResize();

    // Set while the main page is shown; cleared when the menu leaves the screen. While set, stage
    // resizes stretch the menu.
    bool active = false;
    // The instruction page shown, 1 to 3.
    int currentInstrucciones = 1;
    // The saving overlay ("MCGuardandoPlantilla") while a template is being saved; null otherwise.
    std::shared_ptr<platform::vector::MovieClip> guardandoScreen;
    // The pixels of the template picture being saved; null otherwise.
    std::shared_ptr<SDL_Surface> bitmapdata;
    // Per-frame events of the saving overlay counted since the save was asked for.
    int cntFrames = 0;

    // The number of instruction pages.
    static constexpr int NUM_INSTRUCCIONES = 3;
    // The save alert's texts.
    static constexpr std::string_view TEXTO_GUARDADA = "La plantilla se ha guardado en la galería";
    static constexpr std::string_view TITULO_AVISO = "Aviso";
    static constexpr std::string_view BOTON_VALE = "Vale";
    // The alert shown instead when the gallery refuses the picture.
    static constexpr std::string_view TEXTO_ERROR = "No se ha podido guardar la plantilla en la galería";

private:
    void onClick(std::string_view name);
    void wire(const std::shared_ptr<platform::vector::DisplayObject>& button);
    void wireClick(const std::shared_ptr<platform::vector::DisplayObject>& button);
    void unwire(const std::shared_ptr<platform::vector::DisplayObject>& button);
    // The child at a path of instance names in the frames shown now; null when one is missing.
    std::shared_ptr<platform::vector::MovieClip> find(std::string_view path) const;
    std::shared_ptr<platform::vector::MovieClip> ventanaInstrucciones() const;
    std::shared_ptr<platform::vector::MovieClip> ventanaPlantillas() const;

    void nuevaPartida(int stage);
    void mostrarContinuar();
    void quitarContinuar();
    void mostrarCurrentInstruccion();
    void quitarCurrentInstruccion();
    void wireDescargas();
    void unwireDescargas();
    void descargarPlantilla(int n);
    void onGuardandoFrame();
    void guardarEnGaleria();
    void finGuardado(platform::AlertEvent& event);

    platform::ListenerId _guardandoFrameId = 0;
    // The template being saved (1 to 3), and why saving it failed (empty: it did not).
    int _plantilla = 0;
    std::string _fallo;
};

} // namespace game
