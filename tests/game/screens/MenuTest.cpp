/*
 * Drives the menu in the running app by clicks, keys and frames, and checks where each leads: into
 * a run, the continue box, the instruction pages or the templates window. Clips are looked up by
 * their path in the drawing, and Global::currentEstado tells which page has control, with 0 while
 * a run is starting and -1 while a template is being saved. Doubles for the gallery, alert, system
 * and web views record what the menu asks of them; a test that needs another one sets it up before
 * or during start(). The last tests add the menu again as it appears after a stage.
 */
#include "game/screens/Menu.hpp"

#include "doubles/services/FixedOsInfo.hpp"
#include "doubles/services/ManualWebViewFactory.hpp"
#include "doubles/services/RecordingAlert.hpp"
#include "doubles/services/RecordingExitRequest.hpp"
#include "doubles/services/RecordingPhotoGallery.hpp"
#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/app/AppFixture.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <stdexcept>

#include <SDL.h>

namespace game::test {
namespace {

using platform::Keyboard;

class MenuTest : public AppFixture {
protected:
    // Whether a run of the stage has been asked for and its scene is built two frames later.
    void expectRunOf(int stage)
    {
        // Must be called right after the click, before any further step, because the state, the
        // score and the missing parent belong to the moment before the scene is built. It expects
        // a score of 0, so it does not fit the run that continues after a stage.
        EXPECT_EQ(Global::currentEstado, 0) << "a run is starting";
        EXPECT_EQ(Global::numPantalla, stage);
        EXPECT_EQ(JuegoScene::_puntos, 0);
        EXPECT_EQ(menu().parent(), nullptr) << "the menu leaves before the switch";
        step();
        EXPECT_TRUE(root().mCurrentScene);
    }
    int ventanaFrame() { return menuClip("instrucciones.ventana")->currentFrame(); }
    std::shared_ptr<platform::vector::MovieClip> ventanaClip(const std::string& name)
    {
        return menuClip("plantillas.ventana." + name);
    }
    // The saving overlay, while it is on the stage.
    bool savingShown() { return menu().guardandoScreen && menu().guardandoScreen->stage() != nullptr; }
};

TEST_F(MenuTest, WithoutAContinuePointPlayStartsStageOneAtOnce)
{
    start();
    // A leftover score, so that the zero in expectRunOf() proves a reset.
    JuegoScene::_puntos = 1234;
    click(menuClip("botones.btnJugar"));
    expectRunOf(1);
}

TEST_F(MenuTest, AContinuePointShowsTheContinueBox)
{
    struct Case {
        int continuePoint;
        int textFrame;
    };
    // The text frame is one less than the continue point: stage 2 shows frame 1 and stage 3 shows
    // frame 2.
    for (const Case c : {Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.continuePoint);
        start();
        Global::guardadoEscenario = c.continuePoint;
        EXPECT_FALSE(menuClip("continuar")->visible());
        click(menuClip("botones.btnJugar"));
        // The box opens on top of the main page: the state stays MENU and no scene switch has been
        // asked for.
        EXPECT_EQ(Global::currentEstado, Global::MENU);
        EXPECT_TRUE(menuClip("continuar")->visible());
        EXPECT_EQ(menuClip("continuar.texto")->currentFrame(), c.textFrame);
        EXPECT_FALSE(root().switching());
        // Each pass starts a new app, so the old one is disposed of and released first.
        _main->dispose();
        _main.reset();
    }
}

TEST_F(MenuTest, TheContinueBoxContinuesOrStartsOver)
{
    for (const char* button : {"btnContinuar", "btnEmpezar"}) {
        SCOPED_TRACE(button);
        start();
        Global::guardadoEscenario = 3;
        // The score is lost either way: continuing from the box also begins at 0.
        JuegoScene::_puntos = 500;
        click(menuClip("botones.btnJugar"));
        // The clip is kept so that its frame can be checked after the box is hidden; it must be
        // back on frame 1, not left highlighted.
        const auto pressed = menuClip(std::string("continuar.") + button);
        click(pressed);
        EXPECT_FALSE(menuClip("continuar")->visible());
        EXPECT_EQ(pressed->currentFrame(), 1);
        // Continuing runs the stored stage 3 and starting over runs stage 1, whose start sets the
        // continue point back to 0.
        expectRunOf(std::string(button) == "btnContinuar" ? 3 : 1);
        // The stage's start rewrites the continue point.
        EXPECT_EQ(Global::guardadoEscenario, std::string(button) == "btnContinuar" ? 3 : 0);
        _main->dispose();
        _main.reset();
    }
}

TEST_F(MenuTest, ButtonsHighlightUnderThePointer)
{
    start();
    const auto jugar = menuClip("botones.btnJugar");
    hover(jugar);
    EXPECT_EQ(jugar->currentFrame(), 2);
    // A null target moves the pointer off the button.
    hover(nullptr);
    EXPECT_EQ(jugar->currentFrame(), 1);
}

TEST_F(MenuTest, EachInstructionPageWiresItsOwnArrows)
{
    start();
    // Throws away the page views of the launch, so that the next check sees only what the click
    // sent.
    takePages();
    click(menuClip("botones.btnInstrucciones"));
    EXPECT_EQ(takePages(), std::vector<std::string>{"INSTRUCCIONES/ANDROID"});
    EXPECT_EQ(Global::currentEstado, Global::INSTRUCCIONES);
    // The label names the section and not the page; the page is the frame of the inner window,
    // which is still 1.
    EXPECT_EQ(menu().currentLabel(), "instrucciones2");
    EXPECT_EQ(ventanaFrame(), 1);

    // Page 1: only the right arrow; page 2 both; page 3 only the left one.
    EXPECT_EQ(menuClip("instrucciones.ventana.flechaIzquierda"), nullptr);
    click(menuClip("instrucciones.ventana.flechaDerecha"));
    EXPECT_EQ(ventanaFrame(), 2);
    EXPECT_EQ(menu().currentInstrucciones, 2);
    click(menuClip("instrucciones.ventana.flechaIzquierda"));
    EXPECT_EQ(ventanaFrame(), 1);
    // The arrow is looked up again for each click because the clips differ from page to page: page
    // 1 has no left arrow and page 3 no right one.
    click(menuClip("instrucciones.ventana.flechaDerecha"));
    click(menuClip("instrucciones.ventana.flechaDerecha"));
    EXPECT_EQ(ventanaFrame(), 3);
    EXPECT_EQ(menuClip("instrucciones.ventana.flechaDerecha"), nullptr);
    click(menuClip("instrucciones.ventana.flechaIzquierda"));
    EXPECT_EQ(ventanaFrame(), 2);

    // Back to the main page: no second page view of it.
    click(menuClip("instrucciones.ventana.btnMenu1"));
    EXPECT_EQ(Global::currentEstado, Global::MENU);
    EXPECT_EQ(menu().currentLabel(), "menu");
    EXPECT_TRUE(takePages().empty());
    EXPECT_TRUE(menu().active);

    // Coming back starts again from page 1.
    click(menuClip("botones.btnInstrucciones"));
    EXPECT_EQ(ventanaFrame(), 1);
}

TEST_F(MenuTest, TheBackKeyLeavesEveryInstructionPageForTheMainPage)
{
    start();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        click(menuClip("botones.btnInstrucciones"));
        // Page 1 needs no click and page 3 needs two. The count holds only because every visit to
        // the instructions begins again at page 1.
        for (int i = 1; i < page; ++i) {
            click(menuClip("instrucciones.ventana.flechaDerecha"));
        }
        ASSERT_EQ(ventanaFrame(), page);
        press(Keyboard::BACK);
        EXPECT_EQ(Global::currentEstado, Global::MENU);
        EXPECT_EQ(menu().currentLabel(), "menu");
    }
}

TEST_F(MenuTest, TheTemplatesWindowShowsWhatIsUnlocked)
{
    start();
    Global::plantilla2 = true;
    takePages();
    click(menuClip("botones.btnExtras"));
    EXPECT_EQ(takePages(), std::vector<std::string>{"DESCARGA_DE_PLANTILLAS/ANDROID"});
    EXPECT_EQ(Global::currentEstado, Global::PLANTILLAS);
    EXPECT_EQ(menuClip("plantillas.ventana")->currentFrame(), 2) << "the form with the back button";
    EXPECT_EQ(ventanaClip("btnSeguir"), nullptr);
    // Only template 2 is unlocked here. The locked first one shows frame 2, the unlocked second
    // frame 3 and the locked third frame 6, so the frame number depends on both the template and
    // its lock.
    EXPECT_EQ(ventanaClip("plantilla1")->currentFrame(), 2);
    EXPECT_EQ(ventanaClip("plantilla2")->currentFrame(), 3);
    EXPECT_EQ(ventanaClip("plantilla3")->currentFrame(), 6);

    // A locked template's button does nothing.
    click(ventanaClip("btnDescargar1"));
    click(ventanaClip("btnDescargar3"));
    // The overlay is created when a save begins, so a null pointer shows that neither click began
    // one.
    EXPECT_FALSE(menu().guardandoScreen);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(Global::currentEstado, Global::PLANTILLAS);

    click(ventanaClip("btnMenu2"));
    EXPECT_EQ(Global::currentEstado, Global::MENU);
    EXPECT_TRUE(takePages().empty());
}

TEST_F(MenuTest, SavingTemplateTwoTakesThreeFramesAndAnAlert)
{
    start();
    Global::plantilla2 = true;
    Global::plantilla3 = true;
    click(menuClip("botones.btnExtras"));
    takeEvents();
    const auto descargar = ventanaClip("btnDescargar2");
    click(descargar);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"DESCARGA PLANTILLA CUENTO"});
    // While a save is under way the state matches no page, and clicks and the back key are ignored
    // until it is restored.
    EXPECT_EQ(Global::currentEstado, -1);
    EXPECT_TRUE(savingShown());
    // The last child is drawn on top, so the overlay has to be the last one to cover the window.
    EXPECT_EQ(_layer->stage().getChildAt(_layer->stage().numChildren() - 1), menu().guardandoScreen);
    EXPECT_NEAR(menu().guardandoScreen->width(), 800.0, 0.5);
    // The picture is prepared at the click and kept until the alert closes, when it is released
    // together with the overlay.
    ASSERT_TRUE(menu().bitmapdata);

    // The click's own frame and the next: the overlay stays up, nothing is saved.
    EXPECT_TRUE(_doubles.gallery->pictures().empty());
    step();
    EXPECT_TRUE(_doubles.gallery->pictures().empty());
    EXPECT_EQ(_alert->open(), 0u);
    // The third frame: the gallery gets the full-size picture, and the alert comes up.
    step();
    ASSERT_EQ(_doubles.gallery->pictures().size(), 1u);
    EXPECT_EQ(_doubles.gallery->pictures()[0].name, "Plantilla2");
    EXPECT_EQ(_doubles.gallery->pictures()[0].width, menu().bitmapdata->w);
    ASSERT_EQ(_alert->open(), 1u);
    EXPECT_EQ(_alert->request().message, "La plantilla se ha guardado en la galería");
    EXPECT_EQ(_alert->request().title, "Aviso");
    EXPECT_EQ(_alert->request().closeLabel, "Vale");
    EXPECT_TRUE(_alert->request().otherLabels.empty());
    EXPECT_FALSE(_alert->request().cancelable);

    // A second save cannot start, nor the back key leave, while the alert is up.
    click(ventanaClip("btnDescargar3"));
    press(Keyboard::BACK);
    EXPECT_EQ(Global::currentEstado, -1);
    EXPECT_TRUE(takeEvents().empty());
    step(5);
    EXPECT_EQ(_doubles.gallery->pictures().size(), 1u);

    // Closing the alert is what ends the save. The window is restored within this call, with no
    // further frame needed.
    _alert->close();
    EXPECT_EQ(Global::currentEstado, Global::PLANTILLAS);
    EXPECT_FALSE(menu().guardandoScreen);
    EXPECT_FALSE(menu().bitmapdata);
    EXPECT_EQ(descargar->currentFrame(), 1);
    // The unlocked buttons are live again; the locked one stays dead.
    click(ventanaClip("btnDescargar3"));
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"DESCARGA PLANTILLA CLASICOS"});
    // The click has spent the first frame, so two more reach the one that saves.
    step(2);
    EXPECT_EQ(_doubles.gallery->pictures().back().name, "Plantilla3");
}

TEST_F(MenuTest, OnAnIpadTheSaveEventHasTheLongName)
{
    // The system double is replaced before start(), so the app runs with it from launch. The
    // default one gives the shorter event name for the same template.
    _doubles.os = std::make_shared<platform::FixedOsInfo>("iPad13,1");
    start();
    Global::plantilla2 = true;
    click(menuClip("botones.btnExtras"));
    takeEvents();
    click(ventanaClip("btnDescargar2"));
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"DESCARGA PLANTILLA DE MONSTRUOS DE CUENTO"});
}

TEST_F(MenuTest, WithoutADialogTheWindowComesBackRightAfterTheSave)
{
    // This double shows no dialog, so no closing call will ever arrive and the menu has to restore
    // the window by itself once the picture is saved.
    _alert = std::make_shared<platform::RecordingAlert>(false);
    start();
    Global::plantilla1 = true;
    click(menuClip("botones.btnExtras"));
    click(ventanaClip("btnDescargar1"));
    step(2);
    EXPECT_EQ(_doubles.gallery->pictures().size(), 1u);
    EXPECT_EQ(Global::currentEstado, Global::PLANTILLAS);
    EXPECT_FALSE(savingShown());
    takeEvents();
    click(ventanaClip("btnDescargar1"));
    EXPECT_EQ(takeEvents().size(), 1u) << "the button is live again";
}

// A gallery that refuses every picture, as a full disk does.
class FullGallery final : public platform::PhotoGallery {
public:
    // Throws from inside the menu's saving frame, so the exception has to be caught there for the
    // game to go on.
    std::filesystem::path addPicture(SDL_Surface&, const std::string& name) override
    {
        throw std::runtime_error("no space left for " + name);
    }
};

TEST_F(MenuTest, AFailingGalleryIsToldToThePlayerAndTheWindowComesBack)
{
    // The hook swaps the gallery in the device that start() sets up.
    start([](platform::Device& device) { device.gallery = std::make_shared<FullGallery>(); });
    Global::plantilla1 = true;
    click(menuClip("botones.btnExtras"));
    click(ventanaClip("btnDescargar1"));
    step(2);
    ASSERT_EQ(_alert->open(), 1u);
    EXPECT_EQ(_alert->request().message, std::string(Menu::TEXTO_ERROR));
    EXPECT_EQ(_alert->request().title, "Aviso");
    // The reason goes to the trace only; the player sees the fixed error text.
    EXPECT_NE(_trace.str().find("no space left for Plantilla1"), std::string::npos);
    _alert->close();
    EXPECT_EQ(Global::currentEstado, Global::PLANTILLAS);
    EXPECT_FALSE(savingShown());
}

TEST_F(MenuTest, AfterAStageTheMenuOpensOnTheTemplatesWindowWithContinue)
{
    _doubles.os = std::make_shared<platform::FixedOsInfo>("iPhone OS 17");
    start();
    // Taking the menu off and adding it with true reproduces the return from a finished stage
    // without playing one.
    menu().removeFromScene();
    takePages();
    // Counted beforehand, so that only a web view made by addToScene() would show up as a
    // difference.
    const std::size_t views = _doubles.webViews->views().size();
    Global::numPantalla = 2;
    JuegoScene::_puntos = 4200;
    // Without this, music still playing from the launch would satisfy the check below.
    kit::BAudioManager::stopMusic();

    menu().addToScene(true);
    EXPECT_EQ(takePages(), std::vector<std::string>{"DESCARGA_DE_PLANTILLAS/IOS"});
    EXPECT_FALSE(menu().active);
    EXPECT_EQ(_doubles.webViews->views().size(), views) << "no banner";
    EXPECT_EQ(menuClip("plantillas.ventana")->currentFrame(), 1);
    EXPECT_EQ(ventanaClip("btnMenu2"), nullptr);
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica1) << "the menu music starts";

    // This button plays the stage already in Global::numPantalla and leaves the score alone,
    // unlike the runs begun from the main page, so expectRunOf() is not used.
    click(ventanaClip("btnSeguir"));
    EXPECT_EQ(menu().parent(), nullptr);
    step();
    ASSERT_TRUE(root().mCurrentScene);
    EXPECT_EQ(Global::numPantalla, 2);
    EXPECT_EQ(JuegoScene::_puntos, 4200) << "the score goes on into the next stage";
}

TEST_F(MenuTest, TheContinueButtonAfterAStageStartsARunThatTheBackKeyLeavesAlone)
{
    start();
    menu().removeFromScene();
    Global::numPantalla = 2;
    menu().addToScene(true);
    click(ventanaClip("btnSeguir"));
    EXPECT_EQ(Global::currentEstado, 0) << "a run is starting";
    // Makes sure the key below falls in the gap between the click and the building of the scene.
    ASSERT_FALSE(root().mCurrentScene);

    // In the frame before the stage is built the back key finds no menu page to leave.
    press(Keyboard::BACK);
    EXPECT_FALSE(menu().active);
    EXPECT_EQ(menu().currentLabel(), "plantillas") << "no main page shown off screen";
    // The key must not be taken as a request to leave the game either.
    EXPECT_EQ(_doubles.exit->requests(), 0);
    ASSERT_TRUE(root().mCurrentScene);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
}

TEST_F(MenuTest, AResizeOnTheWindowAfterAStageIsFollowedWhenTheMainPageComesBack)
{
    start();
    menu().removeFromScene();
    menu().addToScene(true);
    // The resize comes while the main page is inactive, so the new size has to be in force by the
    // time the back key brings that page up.
    _harness.resizeWindow(1280, 720);
    step();
    press(Keyboard::BACK);
    EXPECT_EQ(Global::currentEstado, Global::MENU);
    EXPECT_TRUE(menu().active);
    EXPECT_NEAR(menu().width(), 1280.0, 0.5);
    EXPECT_NEAR(menu().height(), 720.0, 0.5);
}

TEST_F(MenuTest, TheMenuHidesItsUnusedClipsAndStretchesToTheScreen)
{
    start();
    for (const char* hidden : {"btnFull", "btnMute", "logo", "stores"}) {
        SCOPED_TRACE(hidden);
        // Stops on a clip missing from the drawing before it is dereferenced.
        ASSERT_TRUE(menuClip(hidden));
        EXPECT_FALSE(menuClip(hidden)->visible());
    }
    // The global handle must refer to this same menu, since other code reaches it that way.
    EXPECT_EQ(Global::menu.lock().get(), &menu());
    EXPECT_EQ(menu().parent(), _main.get());
    EXPECT_NEAR(menu().width(), 800.0, 0.5);
    EXPECT_NEAR(menu().height(), 600.0, 0.5);
}

} // namespace
} // namespace game::test
