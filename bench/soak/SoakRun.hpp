#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <random>
#include <string>

namespace game {
class JuegoScene;
}

namespace game::test {

class GameSession;
class ScriptedPlayer;

// The game played for a number of frames by the scripted player, with bursts of random keys and
// clicks in between (the pause and its buttons, the back key, the menu's pages, retries, game
// overs, the continue box, the stage-end exits), across the three stages. It counts what happened
// and the resident memory.
class SoakRun final {
public:
    struct Figures {
        long long frames = 0;
        // Launches of the app (the back key on the main menu quits it; the soak starts it again).
        int launches = 0;
        // Play scenes built (a retry is not a new build).
        int stages = 0;
        int deaths = 0;
        int stageEnds = 0;
        int exceptions = 0;
        // Resident memory, KiB: at the start, after the first stage was built, the most seen after
        // that, and at the end.
        long rssStart = 0;
        long rssFirstStage = 0;
        long rssPeak = 0;
        long rssEnd = 0;
        // By stage (1 to 3): frames played, builds, and the memory just after the first and the
        // last build (KiB): resident, and the heap in use. Each stage needs its own textures, so
        // growth shows as the last build of a stage needing more than its first.
        long long stageFrames[4] = {0, 0, 0, 0};
        int builds[4] = {0, 0, 0, 0};
        long rssFirst[4] = {0, 0, 0, 0};
        long rssLast[4] = {0, 0, 0, 0};
        long heapFirst[4] = {0, 0, 0, 0};
        long heapLast[4] = {0, 0, 0, 0};
    };

    // width, height: the window's pixels.
    SoakRun(std::uint64_t seed, std::ostream& log, int width = 800, int height = 600);
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    // Runs frames frames, or fewer when stop answers true between two frames; a fault thrown by a
    // frame is counted, told to the log, and the app is launched again.
    void run(long long frames, const std::function<bool()>& stop = {});
    const Figures& figures() const { return _figures; }

    // Resident memory of this process, KiB (0 where it cannot be read).
    static long residentKiB();
    // Bytes the allocator has handed out and not had back, KiB: what of the resident memory is
    // live, as against pages the allocator keeps.
    static long heapInUseKiB();

private:
    void launch();
    void frame();
    void onMenu();
    void onPlay(JuegoScene& scene);
    void burst();
    void onOverlay(JuegoScene& scene);
    void clickAnywhere();
    bool chance(double p);
    int pick(int from, int to);
    void note(JuegoScene* scene);

    std::mt19937_64 _random;
    int _width;
    int _height;
    std::ostream& _log;
    std::unique_ptr<GameSession> _session;
    std::unique_ptr<ScriptedPlayer> _player;
    Figures _figures;
    // What the last frame showed, to count each event once.
    const void* _lastScene = nullptr;
    bool _overShown = false;
    bool _endShown = false;
    // Frames left of the burst under way, and of the player's idling (a run let go to its end).
    int _burst = 0;
    int _idle = 0;
    // Frames played since the scene on show was built, and whether the player is on his way out
    // to the next launch.
    int _framesInStage = 0;
    bool _leaving = false;
    // Frames waited on the screen shown, so that a player takes a moment before each choice.
    int _wait = 0;
};

} // namespace game::test
