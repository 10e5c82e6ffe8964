#pragma once

#include <string>

namespace game::test {

class GameSession;
class ScriptedPlayer;

// One stage played by the scripted player in a running session, from its play scene's build to
// its end (the stage-end overlay, or the game-over overlay), with a picture every 600 frames when
// TOVI_SCREENSHOTS names a folder.
class StageRun final {
public:
    struct Result {
        // Frames from the first frame of play (the run under way) to the stage-end overlay.
        long long frames = 0;
        int hearts = 0;
        bool bossDead = false;
        bool stageEnd = false;
        bool gameOver = false;
        // Frames of the start overlay and the intro bubble (stage 1).
        long long introFrames = 0;
    };

    // name: the pictures' prefix.
    StageRun(GameSession& session, ScriptedPlayer& player, std::string name);

    // Waits for the play scene, passes stage 1's start overlay and intro bubble with keys as a
    // player does, then plays until an overlay ends the run or maxFrames have gone.
    Result play(long long maxFrames);

    // Frames between two pictures.
    static constexpr int SCREENSHOT_EVERY = 600;

private:
    void picture(long long frame);

    GameSession& _session;
    ScriptedPlayer& _player;
    std::string _name;
};

} // namespace game::test
