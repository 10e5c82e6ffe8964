/*
 * Plays the game with made-up input, pass by pass, and tallies what happens. Each turn of the loop
 * in run makes sure a session is up, lets note count what changed since the last turn, and hands
 * the current state to a handler for the menus, the play or the overlays, which sends input before
 * the session steps. The handlers share _wait, _burst, _idle and _leaving, which launch resets.
 * The random choices made here come from one seeded generator, so adding, dropping or reordering a
 * draw changes the rest of the run.
 */
#include "SoakRun.hpp"

#include "doubles/services/RecordingExitRequest.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/Botones.hpp"
#include "game/screens/FinNivel.hpp"
#include "game/screens/GameOver.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/Pausa.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/vector/MovieClip.hpp"
#include "support/player/GameSession.hpp"
#include "support/player/ScriptedPlayer.hpp"

#include <fstream>
#include <ostream>

#include <malloc.h>
#include <unistd.h>

namespace game::test {

namespace {

using platform::Keyboard;

// Chances a frame of play starts a burst of random input, or lets the run go (the hero left alone
// until the run ends or the burst is over).
constexpr double BURST_CHANCE = 1.0 / 1500.0;
// Drawn only on frames where no burst began. Over the 8000 frames of a stage visit it comes to
// about one idle spell in every two visits, against some five bursts.
constexpr double IDLE_CHANCE = 1.0 / 15000.0;
// Frames of play on one stage after which the player goes to the menu and quits, so that the
// next launch plays another stage.
constexpr int STAGE_FRAMES = 8000;
// Frames a player looks at a menu page or an overlay before choosing.
constexpr int LOOK_MIN = 5;
constexpr int LOOK_MAX = 90;

// The keys a burst presses: the play's own and the ones that leave it.
constexpr std::uint32_t BURST_KEYS[] = {Keyboard::LEFT,  Keyboard::RIGHT, Keyboard::UP,    Keyboard::DOWN,
                                        Keyboard::D,     Keyboard::F,     Keyboard::SPACE, Keyboard::BACK,
                                        Keyboard::ENTER, Keyboard::A};

} // namespace

SoakRun::SoakRun(std::uint64_t seed, std::ostream& log, int width, int height)
    : _random(seed), _width(width), _height(height), _log(log)
{
}

// Defined here because the header only forward-declares the session and the player, and unique_ptr
// needs the full types to delete them. The player goes first, as it was built on the session's
// harness.
SoakRun::~SoakRun()
{
    _player.reset();
    _session.reset();
}

// The second field of statm is the resident set in pages; the first, the total size, is read only
// to get past it. With 4096-byte pages, 2560 pages give 2560 * 4 = 10240 KiB.
long SoakRun::residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long SoakRun::heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    // glibc keeps blocks mapped on their own in hblkhd, outside uordblks, so large allocations
    // would be left out without the sum.
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

bool SoakRun::chance(double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < p;
}

// Both ends can come up, and from must not exceed to. pick(0, 99) has 100 equal outcomes, so a
// test such as choice < 8 holds 8 times in 100.
int SoakRun::pick(int from, int to)
{
    return std::uniform_int_distribution<int>(from, to)(_random);
}

// Brings the app up, the first time or again. The session object is kept between launches and only
// stopped; after an exception it is gone and a new one is made.
void SoakRun::launch()
{
    _player.reset();
    if (_session) {
        _session->stop();
    } else {
        _session = std::make_unique<GameSession>(_width, _height, GameSession::assetsFromEnvironment());
    }
    // Each launch finds a record as an earlier one might have left it, the continue point going
    // round the stages, so that a short soak reaches all three.
    constexpr int CONTINUE_POINTS[] = {3, 2, 0};
    // The launch count picks the continue point before it is raised: launches 0, 1, 2 and 3 store
    // 3, 2, 0 and 3. It goes up at the very end, so a launch that throws is tried again with the
    // same point.
    _session->storeRecord({{"plantilla1", chance(0.5)},
                           {"plantilla2", chance(0.5)},
                           {"plantilla3", chance(0.5)},
                           {"guardadoEscenario", CONTINUE_POINTS[_figures.launches % 3]}});
    _session->start();
    _player = std::make_unique<ScriptedPlayer>(_session->harness());
    // Nothing planned in the last launch may carry over: a _leaving still set would send the
    // player straight out of the new stage. _framesInStage is cleared by note when the first scene
    // shows.
    _lastScene = nullptr;
    _overShown = false;
    _endShown = false;
    _burst = 0;
    _idle = 0;
    _leaving = false;
    _wait = pick(LOOK_MIN, LOOK_MAX);
    ++_figures.launches;
}

void SoakRun::run(long long frames, const std::function<bool()>& stop)
{
    _figures.rssStart = residentKiB();
    // Counted from the frames already played, so a second call goes on from the first. A pass adds
    // as many frames as the session counted, so the total can end past this mark.
    const long long end = _figures.frames + frames;
    while (_figures.frames < end && !(stop && stop())) {
        try {
            if (!_session || !_session->running()) {
                launch();
            }
            frame();
        } catch (const std::exception& e) {
            ++_figures.exceptions;
            _log << "frame " << _figures.frames << ": " << e.what() << std::endl;
            // The session is dropped whole, the player first, and the null _session makes the next
            // turn launch again.
            _player.reset();
            _session.reset();
        }
        // Zero means no stage has been built yet. The peak is sampled between passes, so memory
        // taken and given back within one does not show.
        if (_figures.rssFirstStage != 0) {
            _figures.rssPeak = std::max(_figures.rssPeak, residentKiB());
        }
    }
    _figures.rssEnd = residentKiB();
}

// Runs before the step, so it sees what the last pass left. A new scene pointer counts as a build;
// a null one clears the flags and counts nothing. _lastScene is only compared, never followed.
void SoakRun::note(JuegoScene* scene)
{
    if (scene != _lastScene) {
        _lastScene = scene;
        _overShown = false;
        _endShown = false;
        _framesInStage = 0;
        if (scene != nullptr) {
            ++_figures.stages;
            _player->forget();
            const long rss = residentKiB();
            const long heap = heapInUseKiB();
            if (_figures.rssFirstStage == 0) {
                _figures.rssFirstStage = rss;
                _figures.rssPeak = rss;
            }
            // The arrays are indexed by stage number with place 0 unused; a number outside 1 to 3
            // would fall outside the tally and is only logged.
            if (const int n = Global::numPantalla; n >= 1 && n <= 3) {
                if (_figures.builds[n]++ == 0) {
                    _figures.rssFirst[n] = rss;
                    _figures.heapFirst[n] = heap;
                }
                _figures.rssLast[n] = rss;
                _figures.heapLast[n] = heap;
            }
            _log << "frame " << _figures.frames << ": stage " << Global::numPantalla << " built, resident "
                 << rss << " KiB, heap in use " << heap << " KiB" << std::endl;
        }
    }
    if (scene == nullptr) {
        return;
    }
    const bool over = scene->gameOver && scene->gameOver->added;
    // Only the change from hidden to shown counts: a game over left up for 40 passes is one death,
    // and another after a retry is a second.
    if (over && !_overShown) {
        ++_figures.deaths;
    }
    _overShown = over;
    const bool end = scene->finScreen && scene->finScreen->added;
    if (end && !_endShown) {
        ++_figures.stageEnds;
    }
    _endShown = end;
}

void SoakRun::frame()
{
    GameSession& session = *_session;
    const long long before = session.frames();
    const int exits = session.doubles().exit->requests();
    const auto scene = session.scene();
    note(scene.get());
    // Read before any input, so the pass is credited to the stage and state it began in.
    const int stage = Global::numPantalla;
    if (scene && Global::currentEstado == Global::JUGANDO && stage >= 1 && stage <= 3) {
        ++_figures.stageFrames[stage];
    }
    switch (Global::currentEstado) {
    case Global::MENU:
    case Global::INSTRUCCIONES:
    case Global::PLANTILLAS:
    case -1:
        onMenu();
        break;
    case Global::INSTRUCCIONES_1:
    case Global::BOCADILLO:
        if (--_wait <= 0) {
            _wait = pick(LOOK_MIN, 60);
            session.press(chance(0.8) ? Keyboard::F : Keyboard::SPACE);
            // The press takes the place of this pass's step, so its frames are added here before
            // returning.
            _figures.frames += session.frames() - before;
            return;
        }
        break;
    case Global::JUGANDO:
        if (scene) {
            onPlay(*scene);
        }
        break;
    case Global::PAUSE:
    case Global::GAME_OVER:
    case Global::FIN_PANTALLA:
        if (scene) {
            onOverlay(*scene);
        }
        break;
    default:
        break;
    }
    session.step();
    _figures.frames += session.frames() - before;
    // The number of requests was read before the input, so a difference means the app asked to
    // quit in this pass. Once stopped, the session is launched again by run.
    if (session.doubles().exit->requests() != exits) {
        // The back key on the main menu quits the app: the player opens it again.
        session.stop();
    }
}

void SoakRun::onMenu()
{
    // A wait of 5 lets four passes go by and acts on the fifth. The same counter serves the
    // dialogues and the overlays.
    if (--_wait > 0) {
        return;
    }
    _wait = pick(LOOK_MIN, LOOK_MAX);
    GameSession& session = *_session;
    if (session.alertOpen()) {
        session.press(Keyboard::ENTER);
        return;
    }
    const int choice = pick(0, 99);
    switch (Global::currentEstado) {
    case Global::MENU:
        // Of 100 draws, 8 go back, 2 open the instructions and 6 the extras; the other 84 play.
        // With the continue box up these split into 64 for its first button and 20 for its second.
        if (choice < 8 || _leaving) {
            // The back key quits the app; the soak launches it again.
            session.press(Keyboard::BACK);
        } else if (choice < 10) {
            session.clickMenu("botones.btnInstrucciones");
        } else if (choice < 16) {
            session.clickMenu("botones.btnExtras");
        } else if (const auto box = Botones::find(*session.root().menu, "continuar"); box && box->visible()) {
            // The continue box, up after the play button with a continue point saved.
            session.clickMenu(choice < 80 ? "continuar.btnContinuar" : "continuar.btnEmpezar");
        } else {
            session.clickMenu("botones.btnJugar");
        }
        break;
    case Global::INSTRUCCIONES:
        if (choice < 40) {
            session.clickMenu("instrucciones.ventana.flechaDerecha");
        } else if (choice < 60) {
            session.clickMenu("instrucciones.ventana.flechaIzquierda");
        } else if (choice < 80) {
            session.clickMenu("instrucciones.ventana.btnMenu1");
        } else {
            session.press(Keyboard::BACK);
        }
        break;
    case Global::PLANTILLAS:
        if (choice < 15) {
            session.clickMenu("plantillas.ventana.btnDescargar" + std::to_string(pick(1, 3)));
        } else if (choice < 85) {
            // The second button is tried only when the first click reports failure.
            if (!session.clickMenu("plantillas.ventana.btnSeguir")) {
                session.clickMenu("plantillas.ventana.btnMenu2");
            }
        } else {
            session.press(Keyboard::BACK);
        }
        break;
    default:
        break;
    }
}

// Picks one thing to do per frame, in order of precedence: leaving, a burst under way, an idle
// spell, the start of either, and otherwise the scripted player. The frame still steps when
// nothing is pressed.
void SoakRun::onPlay(JuegoScene& scene)
{
    if (_leaving || ++_framesInStage > STAGE_FRAMES) {
        // Long enough on this stage: to the menu by the pause, and on to the next launch.
        _leaving = true;
        _player->releaseAll();
        _session->press(Keyboard::BACK);
        return;
    }
    if (_burst > 0) {
        // Lowered before the call, so that burst sees 0 on its last frame.
        --_burst;
        burst();
        return;
    }
    if (_idle > 0) {
        --_idle;
        return;
    }
    if (chance(BURST_CHANCE)) {
        _player->releaseAll();
        _burst = pick(3, 40);
        return;
    }
    if (chance(IDLE_CHANCE)) {
        _player->releaseAll();
        _idle = pick(100, 900);
        return;
    }
    _player->play(scene);
}

// Of 100 frames, about 15 click, 45 move a key, 5 repeat the right key and 35 do nothing.
void SoakRun::burst()
{
    GameSession& session = *_session;
    const int what = pick(0, 99);
    if (what < 15) {
        clickAnywhere();
    } else if (what < 60) {
        const std::uint32_t key = BURST_KEYS[pick(0, static_cast<int>(std::size(BURST_KEYS)) - 1)];
        // The back key leaves the play for the pause; kept rarer than the others.
        if (key == Keyboard::BACK && !chance(0.3)) {
            return;
        }
        // Downs and ups are drawn independently, so a key can stay held over several frames or be
        // let go without having been pressed.
        if (chance(0.5)) {
            session.harness().keyDown(key);
        } else {
            session.harness().keyUp(key);
        }
    } else if (what < 65) {
        session.harness().keyRepeat(Keyboard::RIGHT);
    }
    if (_burst == 0) {
        // The burst over, every key is let go before the player takes over again.
        for (const std::uint32_t key : BURST_KEYS) {
            session.harness().keyUp(key);
        }
        _player->forget();
    }
}

// Draws a point in window pixels, 0 to 799 for a width of 800, and turns it into stage
// coordinates. Three times in ten the button is let go at a second point, which makes a drag.
void SoakRun::clickAnywhere()
{
    auto& h = _session->harness();
    const auto point = [this] {
        const platform::Point window{static_cast<double>(pick(0, _width - 1)),
                                     static_cast<double>(pick(0, _height - 1))};
        return _session->harness().runtime().windowToStage(window);
    };
    const platform::Point at = point();
    h.mouseMove(at);
    h.mouseDown(at);
    if (chance(0.7)) {
        h.mouseUp(at);
    } else {
        const platform::Point to = point();
        h.mouseMove(to);
        h.mouseUp(to);
    }
}

void SoakRun::onOverlay(JuegoScene& scene)
{
    _player->releaseAll();
    if (--_wait > 0) {
        return;
    }
    _wait = pick(LOOK_MIN, LOOK_MAX);
    GameSession& session = *_session;
    // While leaving, the pause always goes to the menu, where onMenu then presses back. A retry
    // drawn on a game over only returns to onPlay, which asks for the pause again.
    if (_leaving && Global::currentEstado == Global::PAUSE && scene.pausaScreen) {
        session.click(Botones::find(*scene.pausaScreen, "btnMenu"));
        return;
    }
    const int choice = pick(0, 99);
    if (choice < 5) {
        session.press(Keyboard::BACK);
        return;
    }
    if (choice < 10) {
        clickAnywhere();
        return;
    }
    switch (Global::currentEstado) {
    case Global::PAUSE:
        if (choice < 60) {
            session.press(Keyboard::SPACE);
        } else if (scene.pausaScreen) {
            session.click(Botones::find(*scene.pausaScreen, choice < 80 ? "btnSeguir" : "btnMenu"));
        }
        break;
    case Global::GAME_OVER:
        if (scene.gameOver) {
            session.click(Botones::find(*scene.gameOver, choice < 60 ? "btnReintentar" : "btnMenu"));
            // A retry keeps the same scene, so note sees no change and would not make the player
            // forget.
            _player->forget();
        }
        break;
    case Global::FIN_PANTALLA:
        // After the last stage the continue button shows the end of the game, whose menu button
        // leads back to the menu.
        if (scene.finScreen &&
            !session.click(Botones::find(*scene.finScreen, choice < 75 ? "btnSeguir" : "foto"))) {
            session.click(Botones::find(*scene.finScreen, "btnMenu"));
        }
        break;
    default:
        break;
    }
}

} // namespace game::test
