/*
 * Shows the stage-end overlay, records the finished stage and leads on to the next stage, the menu
 * or the closing frame. JuegoScene::mostrarFin calls addToScene and then setPuntos; clicks come
 * back by instance name to onClick. The ways out of the stage lift the juggler's pause, take down
 * the other overlays and this one, and only then switch scene.
 */
#include "game/screens/FinNivel.hpp"

#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "game/screens/GameOver.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/Pausa.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/BUtils.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/vector/ClipLibrary.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/TextField.hpp"

namespace game {

namespace {

// The last stage; its continue button shows the end of the game instead of a next stage.
constexpr int ULTIMA_PANTALLA = 3;

} // namespace

// The scene owns this overlay through finScreen, so the link back is weak to avoid a cycle. The
// scene must already live in a shared_ptr here, or the link stays empty and quitarOtrasPantallas
// does nothing.
FinNivel::FinNivel(JuegoScene& juego)
    : MovieClip(Main::clips("FinNivel").symbol("MCNivelCompletado")),
      _juego(std::static_pointer_cast<JuegoScene>(juego.weak_from_this().lock()))
{
}

FinNivel::~FinNivel() = default;

void FinNivel::addToScene()
{
    Global::currentEstado = Global::FIN_PANTALLA;
    Global::finPantalla = std::static_pointer_cast<FinNivel>(shared_from_this());
    for (const auto* music : {&Global::sMusica1, &Global::sMusica2, &Global::sMusica3}) {
        if (*music) {
            (*music)->setVolume(GameOver::VOLUMEN_MUSICA_FONDO);
        }
    }
    if (Global::sFinBien) {
        kit::BAudioManager::playSound(Global::sFinBien);
    }
    added = true;

    const int n = Global::numPantalla;
    switch (n) {
    case 1:
        Global::trackFinEscenario1();
        break;
    case 2:
        Global::trackFinEscenario2();
        break;
    default:
        Global::trackFinEscenario3();
        Global::guardadoEscenario = 0;
        break;
    }
    // An earlier showing may have ended on frame 2. The buttons are looked up in the frame on
    // show, so this has to come before the find calls below.
    gotoAndStop(1);
    switch (n) {
    case 1:
        Global::plantilla1 = true;
        break;
    case 2:
        Global::plantilla2 = true;
        break;
    default:
        Global::plantilla3 = true;
        break;
    }
    // The callbacks live in children of this clip, so a strong pointer would keep the overlay
    // alive for good. The lock holds it through onClick, even if the scene switch drops its owner.
    const std::weak_ptr<FinNivel> weak = std::static_pointer_cast<FinNivel>(shared_from_this());
    const auto onClick = [weak](std::string_view name) {
        if (auto self = weak.lock()) {
            self->onClick(name);
        }
    };
    const auto foto = Botones::find(*this, "foto");
    // Stages 1, 2 and 3 show frames 1, 3 and 5.
    Botones::setFrame(foto, 2 * n - 1);
    Botones::wire(Botones::find(*this, "btnSeguir"), onClick);
    Botones::wireClick(foto, onClick);

    // Runs after the stage flags above are set, so they already have their new values when the
    // save is made.
    if (auto main = Global::main.lock()) {
        main->saveUserData();
    }
    if (auto stage = Global::stage.lock()) {
        stage->addChild(shared_from_this());
    }
}

void FinNivel::removeFromScene()
{
    // A retry calls this through ocultarFin whether or not the overlay was shown.
    if (!added) {
        return;
    }
    added = false;
    Botones::unwire(Botones::find(*this, "btnSeguir"));
    Botones::unwire(Botones::find(*this, "foto"));
    Botones::unwire(Botones::find(*this, "btnMenu"));
    removeFromParent();
}

void FinNivel::setPuntos(std::int32_t puntos)
{
    if (auto field = std::dynamic_pointer_cast<platform::vector::TextField>(getChildByName("txtPuntos"))) {
        field->setText(kit::BUtils::formatInt(puntos));
    }
}

void FinNivel::quitarOtrasPantallas()
{
    // The stage end can come up over the pause (a pause taken after the boss's death) or over a
    // game over (a fall in the boss zone); leaving the stage from here must not leave those behind
    // on the screen.
    const auto juego = _juego.lock();
    if (!juego) {
        return;
    }
    // Closing the pause overlay here does not restart the juggler; the callers do that themselves.
    if (juego->pausaScreen && juego->pausaScreen->parent() != nullptr) {
        juego->pausaScreen->removeFromScene();
    }
    if (juego->gameOver && juego->gameOver->added) {
        juego->gameOver->removeFromScene();
    }
}

void FinNivel::irMenu()
{
    Global::juggler().setPaused(false);
    quitarOtrasPantallas();
    removeFromScene();
    if (auto game = Global::game.lock()) {
        game->menu->addToScene();
        game->showScene(nullptr);
    }
}

void FinNivel::onClick(std::string_view name)
{
    // Kept from before numPantalla changes, since the choices below depend on the stage just
    // finished.
    const int n = Global::numPantalla;
    const auto game = Global::game.lock();
    if (name == "btnSeguir") {
        if (n < ULTIMA_PANTALLA) {
            Global::numPantalla = n + 1;
            // A stage end that came up during a pause would otherwise start the next stage with
            // every clip frozen.
            Global::juggler().setPaused(false);
            quitarOtrasPantallas();
            removeFromScene();
            if (game) {
                game->showScene(&JuegoScene::create);
            }
        } else {
            const std::weak_ptr<FinNivel> weak = std::static_pointer_cast<FinNivel>(shared_from_this());
            // Unwired while frame 1 is still showing, as the button may be out of reach after the
            // jump. btnMenu is looked up only once frame 2 is on.
            Botones::unwire(Botones::find(*this, "btnSeguir"));
            gotoAndStop(2);
            Botones::wire(Botones::find(*this, "btnMenu"), [weak](std::string_view clicked) {
                if (auto self = weak.lock()) {
                    self->onClick(clicked);
                }
            });
        }
    } else if (name == "foto") {
        // From stage 2 this selects stage 3 and passes true to the menu; from stage 3 it wraps to
        // 1 and passes false.
        Global::numPantalla = n < ULTIMA_PANTALLA ? n + 1 : 1;
        Global::juggler().setPaused(false);
        quitarOtrasPantallas();
        removeFromScene();
        if (game) {
            game->menu->addToScene(n < ULTIMA_PANTALLA);
            game->showScene(nullptr);
        }
    } else if (name == "btnMenu") {
        irMenu();
    }
}

} // namespace game
