/*
 * Drives the pause, game-over and stage-end overlays of a running play scene through clicks,
 * hovers and key presses, and checks what they leave behind in Global, the music, the saved
 * record, the page and event logs and the display tree. Each test starts the app, enters a stage
 * through play, which also gives the scene new overlays, and then shows one through pause,
 * stageEnd or addToScene. Where the pages or events are checked, the log is emptied just before
 * the action, so the expected list holds that action's entries alone.
 */
#include "doubles/sound/ManualSoundChannel.hpp"
#include "doubles/sound/ManualSoundSystem.hpp"
#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/Main.hpp"
#include "game/app/AppFixture.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "game/screens/FinNivel.hpp"
#include "game/screens/GameOver.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/Pausa.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/BUtils.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/TextField.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game::test {
namespace {

using platform::Keyboard;

// The helpers look the scene up in Global on every call and keep no copy, because continuing to
// the next stage replaces it.
class OverlaysTest : public AppFixture {
protected:
    // The play scene built last; throws when there is none.
    std::shared_ptr<JuegoScene> scene()
    {
        // juegoScene is held weakly, so a scene already destroyed locks to null and becomes a
        // clear exception here, not a null dereference further on.
        auto juego = Global::juegoScene.lock();
        if (!juego) {
            throw std::logic_error("no play scene");
        }
        return juego;
    }
    // Gives null when the overlay has no such clip at its present frame; the end-of-game test
    // relies on this to see that btnSeguir is gone.
    std::shared_ptr<platform::vector::MovieClip> in(const platform::vector::MovieClip& overlay,
                                                    const std::string& path)
    {
        return Botones::find(overlay, path);
    }
    // Plays of the sound file started since the test began.
    int plays(const std::string& sound) const
    {
        // Matches on part of the file name, so callers need no folder or extension, but a name
        // contained in another one would count both.
        const auto& channels = _doubles.sound->channels();
        return static_cast<int>(std::count_if(channels.begin(), channels.end(), [&](const auto& channel) {
            return channel->file().find(sound) != std::string::npos;
        }));
    }
    nlohmann::json stored() const
    {
        // Reads the file anew on every call, so a check sees what was last written. A missing file
        // makes the parse throw, and a record without "info" makes at() throw.
        std::ifstream in(_dir.path() / "records" / "zado_rizazevi_1_1.json");
        return nlohmann::json::parse(in).at("info");
    }
    // Makes the scene's three overlays as its build does, laid out as its resize does (800 × 600 clips
    // about their centres, scaled to the screen).
    void makeOverlays()
    {
        auto juego = scene();
        juego->gameOver = std::make_shared<GameOver>(*juego);
        juego->pausaScreen = std::make_shared<Pausa>(*juego);
        juego->finScreen = std::make_shared<FinNivel>(*juego);
        const platform::Point screen = Global::resolution;
        // Raw base pointers let one loop handle three overlay types; the scene keeps ownership.
        for (platform::vector::MovieClip* overlay :
             {static_cast<platform::vector::MovieClip*>(juego->gameOver.get()),
              static_cast<platform::vector::MovieClip*>(juego->pausaScreen.get()),
              static_cast<platform::vector::MovieClip*>(juego->finScreen.get())}) {
            // On a 1200 × 900 screen both scales would be 1.5 and the centre (600, 450). The
            // divisors are doubles, so the scale keeps its fraction.
            overlay->setScaleX(screen.x / 800.0);
            overlay->setScaleY(screen.y / 600.0);
            overlay->setX(screen.x / 2.0);
            overlay->setY(screen.y / 2.0);
        }
    }
    // A stage built from the menu's play path, with overlays of its own.
    void play(int stage)
    {
        // The stage has to be entered first: makeOverlays hangs the overlays on whichever scene is
        // current.
        playStage(stage);
        makeOverlays();
    }
    // The scene's stage-end, as its delayed call does it.
    void stageEnd()
    {
        auto juego = scene();
        juego->finScreen->addToScene();
        // _puntos is static, so a test chooses the score shown by assigning it before calling
        // stageEnd.
        juego->finScreen->setPuntos(JuegoScene::_puntos);
    }
    // The scene's pause, with its overlay shown.
    void pause()
    {
        auto juego = scene();
        juego->ponerPausa();
        juego->pausaScreen->addToScene();
    }

    bool onTopOfTheStage(const platform::vector::DisplayObject& object)
    {
        // The last child of a container is drawn above the others, so with five children the one
        // at index 4 must be this very object, compared by address.
        return _layer->stage().getChildAt(_layer->stage().numChildren() - 1).get() == &object;
    }
    void expectMainMenu()
    {
        EXPECT_EQ(Global::currentEstado, Global::MENU);
        EXPECT_EQ(menu().parent(), _main.get());
        EXPECT_EQ(menu().currentLabel(), "menu");
        EXPECT_FALSE(root().mCurrentScene) << "the play scene is torn down";
        // Matters for the ways out that begin in a pause, where the juggler was stopped: leaving
        // has to start it again.
        EXPECT_FALSE(Global::juggler().isPaused());
    }
};

TEST_F(OverlaysTest, ThePauseOverlayResumesOrGoesToTheMenu)
{
    start();
    play(2);
    auto juego = scene();
    pause();
    Pausa& pausa = *juego->pausaScreen;
    EXPECT_EQ(Global::pausa.lock().get(), &pausa);
    EXPECT_EQ(pausa.parent(), _main.get()) << "on top of Main's screens";
    // The pause sits among Main's children, whereas game over and stage end are expected directly
    // on the vector layer's stage.
    EXPECT_EQ(_main->getChildAt(_main->numChildren() - 1).get(), &pausa);

    const auto seguir = in(pausa, "btnSeguir");
    hover(seguir);
    EXPECT_EQ(seguir->currentFrame(), 2);
    click(seguir);
    // The click also has to undo the highlight that the hover set.
    EXPECT_EQ(seguir->currentFrame(), 1);
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO) << "the scene has resumed";
    EXPECT_FALSE(juego->pausa);
    EXPECT_FALSE(Global::juggler().isPaused());
    // Hidden by the test itself, so that the second pause below starts from an overlay without a
    // parent.
    pausa.removeFromScene();
    EXPECT_EQ(pausa.parent(), nullptr);

    pause();
    ASSERT_TRUE(Global::juggler().isPaused());
    takePages();
    click(in(pausa, "btnMenu"));
    EXPECT_EQ(pausa.parent(), nullptr);
    expectMainMenu();
    EXPECT_EQ(takePages(), std::vector<std::string>{"HOME/ANDROID"});
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica1);
}

TEST_F(OverlaysTest, GameOverOnStageTwoDucksTheMusicAndRetryRestoresIt)
{
    start();
    play(2);
    auto juego = scene();
    ASSERT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica2);
    takeEvents();
    GameOver& over = *juego->gameOver;
    over.addToScene();
    EXPECT_EQ(Global::currentEstado, Global::GAME_OVER);
    EXPECT_EQ(Global::gameOver.lock().get(), &over);
    EXPECT_TRUE(over.added);
    EXPECT_TRUE(onTopOfTheStage(over));
    // All three tracks must be lowered, not just the one playing.
    for (const auto* music : {&Global::sMusica1, &Global::sMusica2, &Global::sMusica3}) {
        EXPECT_DOUBLE_EQ((*music)->volume(), 0.1);
    }
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica2) << "the stage music plays on, quietly";
    EXPECT_EQ(plays("sndGameover"), 1);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"MUERTE ESCENARIO 2"});

    click(in(over, "btnReintentar"));
    EXPECT_EQ(Global::currentEstado, Global::JUGANDO) << "the scene has started the stage again";
    // The level expected is the track's own constant, so the retry has to undo the 0.1 checked
    // above.
    EXPECT_DOUBLE_EQ(Global::sMusica2->volume(), Global::VOLUMEN_MUSICA2);
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica2);
    over.removeFromScene();
    EXPECT_FALSE(over.added);
    EXPECT_EQ(over.parent(), nullptr);

    // A second game over comes with its buttons unhighlighted; its menu button leaves the stage.
    over.addToScene();
    hover(in(over, "btnMenu"));
    // Without this precondition the check for frame 1 below could pass although nothing had been
    // reset.
    ASSERT_EQ(in(over, "btnMenu")->currentFrame(), 2);
    over.removeFromScene();
    over.addToScene();
    EXPECT_EQ(in(over, "btnMenu")->currentFrame(), 1);
    // Three showings so far, one before the retry and two after it, each starting the sound once.
    EXPECT_EQ(plays("sndGameover"), 3);
    click(in(over, "btnMenu"));
    // removeFromScene is not called here: the click alone has to take the overlay off the stage.
    EXPECT_FALSE(over.added);
    EXPECT_EQ(over.parent(), nullptr);
    expectMainMenu();
}

TEST_F(OverlaysTest, CompletingStageOneUnlocksItsTemplateAndSaves)
{
    start();
    play(1);
    ASSERT_EQ(Global::guardadoEscenario, 0);
    JuegoScene::_puntos = 12300;
    takeEvents();
    auto juego = scene();
    stageEnd();
    FinNivel& fin = *juego->finScreen;
    EXPECT_EQ(Global::currentEstado, Global::FIN_PANTALLA);
    EXPECT_EQ(Global::finPantalla.lock().get(), &fin);
    EXPECT_TRUE(fin.added);
    EXPECT_TRUE(onTopOfTheStage(fin));
    EXPECT_TRUE(Global::plantilla1);
    // Completing a stage unlocks its template but does not set the continue point; that becomes 2
    // only once stage 2 has started, as the end of this test shows.
    EXPECT_EQ(Global::guardadoEscenario, 0);
    EXPECT_EQ(stored()["plantilla1"], true);
    EXPECT_EQ(stored()["guardadoEscenario"], 0);
    EXPECT_EQ(fin.currentFrame(), 1);
    // The photo's frame follows 2 × stage − 1 in these tests: 1 here, 3 after stage 2 and 5 after
    // stage 3.
    EXPECT_EQ(in(fin, "foto")->currentFrame(), 1);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"FIN ESCENARIO 1"});
    EXPECT_EQ(plays("sndFin"), 1);
    EXPECT_DOUBLE_EQ(Global::sMusica2->volume(), 0.1);
    auto puntos = std::dynamic_pointer_cast<platform::vector::TextField>(fin.getChildByName("txtPuntos"));
    ASSERT_TRUE(puntos);
    // Uses the formatter itself, so the check holds under whatever locale the tests run in; the
    // locale test pins the exact texts.
    EXPECT_EQ(puntos->text(), kit::BUtils::formatInt(12300));

    // Continue: stage 2, with the score kept.
    click(in(fin, "btnSeguir"));
    EXPECT_FALSE(fin.added);
    EXPECT_EQ(fin.parent(), nullptr);
    EXPECT_EQ(Global::numPantalla, 2);
    // numPantalla already names the new stage, but a frame is run before the new scene is looked
    // for.
    step();
    ASSERT_TRUE(root().mCurrentScene);
    // juego still owns the old scene, so the new one cannot have been given the same address and
    // the comparison is meaningful.
    EXPECT_NE(scene(), juego);
    EXPECT_EQ(JuegoScene::_puntos, 12300);
    EXPECT_EQ(Global::guardadoEscenario, 2);
}

TEST_F(OverlaysTest, CompletingStageThreeClearsTheContinuePointAndEndsTheGame)
{
    start();
    play(3);
    // Shows that the 0 expected below comes from completing the stage and was not there from the
    // start.
    ASSERT_EQ(Global::guardadoEscenario, 3);
    auto juego = scene();
    stageEnd();
    FinNivel& fin = *juego->finScreen;
    EXPECT_TRUE(Global::plantilla3);
    EXPECT_EQ(Global::guardadoEscenario, 0);
    EXPECT_EQ(stored()["guardadoEscenario"], 0) << "cleared before the save";
    EXPECT_EQ(stored()["plantilla3"], true);
    EXPECT_EQ(in(fin, "foto")->currentFrame(), 5);

    // After the last stage, continuing does not leave: the same overlay moves to its second frame
    // and the scene stays until the menu button is clicked.
    click(in(fin, "btnSeguir"));
    EXPECT_EQ(fin.currentFrame(), 2) << "the end of the game";
    EXPECT_TRUE(fin.added);
    EXPECT_TRUE(root().mCurrentScene);
    EXPECT_EQ(in(fin, "btnSeguir"), nullptr);
    click(in(fin, "btnMenu"));
    expectMainMenu();
    EXPECT_EQ(Global::numPantalla, 3) << "the menu's start buttons set the stage anew";
}

TEST_F(OverlaysTest, TheBackKeyLeavesEitherStageEndFrameForTheMenu)
{
    start();
    for (bool endOfGame : {false, true}) {
        SCOPED_TRACE(endOfGame);
        // The second pass enters the stage from the menu to which the first pass returned.
        play(3);
        auto juego = scene();
        stageEnd();
        if (endOfGame) {
            click(in(*juego->finScreen, "btnSeguir"));
            // Makes sure the back key is really tried on the second frame, not on the first one
            // twice.
            ASSERT_EQ(juego->finScreen->currentFrame(), 2);
        }
        press(Keyboard::BACK);
        EXPECT_FALSE(juego->finScreen->added);
        expectMainMenu();
    }
}

TEST_F(OverlaysTest, AfterStageTwoTheTemplateOpensTheWindowThatContinuesToStageThree)
{
    start();
    play(2);
    auto juego = scene();
    stageEnd();
    FinNivel& fin = *juego->finScreen;
    EXPECT_EQ(in(fin, "foto")->currentFrame(), 3);
    takePages();
    click(in(fin, "foto"));
    EXPECT_FALSE(fin.added);
    // The next stage is chosen before the window opens, so the window's own continue button only
    // has to start it.
    EXPECT_EQ(Global::numPantalla, 3);
    EXPECT_FALSE(root().mCurrentScene) << "the finished stage is torn down while the window shows";
    EXPECT_EQ(Global::currentEstado, Global::PLANTILLAS);
    EXPECT_EQ(takePages(), std::vector<std::string>{"DESCARGA_DE_PLANTILLAS/ANDROID"});
    // The main page is inactive while the window is open and active again once the back key closes
    // it, as checked at the end.
    EXPECT_FALSE(menu().active);
    EXPECT_EQ(Botones::find(menu(), "plantillas.ventana.plantilla2")->currentFrame(), 3) << "unlocked";

    click(Botones::find(menu(), "plantillas.ventana.btnSeguir"));
    step();
    ASSERT_TRUE(root().mCurrentScene);
    EXPECT_EQ(Global::guardadoEscenario, 3) << "stage 3 has started";

    // The back key on that window leads to the main page.
    makeOverlays();
    // This stage 3 was entered by a click and not through play, which is why its overlays had to
    // be made separately.
    stageEnd();
    // Changed after the stage end and before the click, because the click goes by the number it
    // finds then: with 2 the photo opens the window, while with 3 it would lead to the main page.
    Global::numPantalla = 2;
    click(in(*scene()->finScreen, "foto"));
    ASSERT_EQ(Global::currentEstado, Global::PLANTILLAS);
    press(Keyboard::BACK);
    EXPECT_EQ(Global::currentEstado, Global::MENU);
    EXPECT_EQ(menu().currentLabel(), "menu");
    EXPECT_TRUE(menu().active);
}

TEST_F(OverlaysTest, AfterStageThreeTheTemplateLeadsToTheMainPage)
{
    start();
    play(3);
    stageEnd();
    takePages();
    click(in(*scene()->finScreen, "foto"));
    // The number wraps from 3 to 1 here, whereas leaving through the end-of-game frame keeps it at
    // 3.
    EXPECT_EQ(Global::numPantalla, 1);
    expectMainMenu();
    EXPECT_EQ(takePages(), std::vector<std::string>{"HOME/ANDROID"});
}

TEST_F(OverlaysTest, TheStageEndOverAPauseTakesThePauseAlongAndRunsTheClock)
{
    start();
    for (const char* exit : {"btnSeguir", "foto"}) {
        SCOPED_TRACE(exit);
        play(2);
        auto juego = scene();
        // The pause comes first, so the stage end lands above it and the exit is clicked while the
        // juggler is stopped.
        pause();
        stageEnd();
        ASSERT_TRUE(onTopOfTheStage(*juego->finScreen)) << "above the pause";
        ASSERT_TRUE(Global::juggler().isPaused());
        click(in(*juego->finScreen, exit));
        EXPECT_EQ(juego->pausaScreen->parent(), nullptr);
        EXPECT_FALSE(Global::juggler().isPaused());
        // Compared as std::string, since comparing the const char pointers would compare
        // addresses. Only btnSeguir starts a stage; the photo opens the template window in the
        // menu, which is then hidden.
        if (std::string(exit) == "btnSeguir") {
            step();
            EXPECT_TRUE(root().mCurrentScene);
            EXPECT_EQ(Global::currentEstado, Global::JUGANDO);
        } else {
            menu().removeFromScene();
        }
    }
}

TEST_F(OverlaysTest, HidingAStageEndThatIsNotShownDoesNothing)
{
    start();
    play(1);
    auto juego = scene();
    // Never shown, and shown then hidden twice, as a retry may do.
    juego->finScreen->removeFromScene();
    // Still locked: hiding an overlay that was never shown must not count as completing the stage.
    EXPECT_FALSE(Global::plantilla1);
    stageEnd();
    juego->finScreen->removeFromScene();
    // By now the overlay has no parent, and this second call must leave it that way.
    juego->finScreen->removeFromScene();
    EXPECT_FALSE(juego->finScreen->added);
    EXPECT_EQ(juego->finScreen->parent(), nullptr);
}

TEST_F(OverlaysTest, TheScoreIsGroupedByThePlayersLocale)
{
    start();
    play(1);
    stageEnd();
    FinNivel& fin = *scene()->finScreen;
    auto puntos = std::dynamic_pointer_cast<platform::vector::TextField>(fin.getChildByName("txtPuntos"));
    ASSERT_TRUE(puntos);
    const char* before = std::getenv("LC_ALL");
    // Copied because setenv may overwrite or free the text that getenv pointed to; afterwards
    // "before" serves only to tell set from unset.
    const std::string saved = before != nullptr ? before : "";
    struct Case {
        const char* locale;
        std::int32_t score;
        const char* text;
    };
    // Spanish groups with dots, English with commas, "C" not at all, and a zero stays a single
    // digit. 1234567 is split in threes from the right: 1, 234, 567.
    for (const Case c : {Case{"es_ES.UTF-8", 12300, "12.300"}, Case{"en_US.UTF-8", 1234567, "1,234,567"},
                         Case{"C", 12300, "12300"}, Case{"es_ES.UTF-8", 0, "0"}}) {
        SCOPED_TRACE(c.locale);
        // The variable changes between calls on the same overlay, so the texts match only if the
        // locale is looked up at each formatting.
        setenv("LC_ALL", c.locale, 1);
        fin.setPuntos(c.score);
        EXPECT_EQ(puntos->text(), c.text);
    }
    // The environment belongs to the whole process, so later tests would inherit the last locale.
    // The loop uses EXPECT, which does not return on failure, so this restore is still reached.
    if (before != nullptr) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

} // namespace
} // namespace game::test
