/*
 * Plays one stage from the moment its scene appears to an end overlay or the frame limit. play()
 * waits for the scene, gets through stage 1's opening with plain key presses, then alternates one
 * decision of the player with one step of the session. The intro and the run are measured apart,
 * as differences of the session's own frame counter.
 */
#include "support/player/StageRun.hpp"

#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/FinNivel.hpp"
#include "game/screens/GameOver.hpp"
#include "platform/core/Keyboard.hpp"
#include "support/player/GameSession.hpp"
#include "support/player/ScriptedPlayer.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace game::test {

namespace {

// Frames a player takes to read a paragraph of the bubble before pressing on.
constexpr int READING_FRAMES = 40;
// Frames the scene switch may take (the loading clip's two frames and the build).
constexpr int SWITCH_FRAMES = 10;

} // namespace

StageRun::StageRun(GameSession& session, ScriptedPlayer& player, std::string name)
    : _session(session), _player(player), _name(std::move(name))
{
}

void StageRun::picture(long long frame)
{
    const std::string number = std::to_string(frame);
    // Pads to six digits so that names sort in frame order: 600 becomes 000600. The min keeps the
    // unsigned subtraction from wrapping once a number has more than six digits.
    _session.screenshot(_name + "-" + std::string(6 - std::min<std::size_t>(6, number.size()), '0') + number);
}

StageRun::Result StageRun::play(long long maxFrames)
{
    Result result;
    std::shared_ptr<JuegoScene> scene;
    for (int i = 0; i < SWITCH_FRAMES && !scene; ++i) {
        scene = _session.scene();
        if (!scene) {
            _session.step();
        }
    }
    if (!scene) {
        throw std::runtime_error("no play scene came up");
    }
    _player.forget();
    std::ofstream trace;
    if (const char* file = std::getenv("TOVI_PLAYER_TRACE"); file != nullptr && *file != '\0') {
        trace.open(std::string(file) + "-" + _name + ".txt");
        _player.setTrace(&trace);
    }
    const long long introStart = _session.frames();
    if (Global::currentEstado == Global::INSTRUCCIONES_1) {
        _session.step(30);
        _session.press(platform::Keyboard::D);
        // Ends when the bubble is gone, and after 20 presses at the latest, so a bubble that stays
        // open cannot hang the run.
        for (int i = 0; i < 20 && Global::currentEstado == Global::BOCADILLO; ++i) {
            _session.step(READING_FRAMES);
            if (i == 1) {
                picture(0);
            }
            _session.press(platform::Keyboard::F);
        }
    }
    result.introFrames = _session.frames() - introStart;
    const long long start = _session.frames();
    for (long long frame = 0; frame < maxFrames; ++frame) {
        // The keys go out before the step, because that step is the frame they are meant for.
        _player.play(*scene);
        _session.step();
        if ((frame + 1) % SCREENSHOT_EVERY == 0) {
            picture(frame + 1);
        }
        if (scene->finScreen && scene->finScreen->added) {
            result.stageEnd = true;
            break;
        }
        if (scene->gameOver && scene->gameOver->added) {
            result.gameOver = true;
            break;
        }
    }
    _player.releaseAll();
    // The trace stream is local to this call, so the player, which outlives it, must not keep the
    // pointer.
    _player.setTrace(nullptr);
    result.frames = _session.frames() - start;
    result.hearts = scene->prota->vidas;
    result.bossDead = scene->muertoMonstruo;
    picture(result.frames);
    return result;
}

} // namespace game::test
