#pragma once

#include "support/player/HeroModel.hpp"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <vector>

namespace platform::test {
class HeadlessHarness;
}

namespace game {
class Component;
class JuegoScene;
} // namespace game

namespace game::test {

class StageGrid;

// A player at the keyboard for the play scene: each frame it looks at what the scene shows (the
// hero, the monsters and their shots, the stage's cells, the camera), tries a few dozen ways of
// playing the next second on a model of the hero, and holds the keys of the best one for the next
// frame, through the harness's real key events. It runs right ahead of the scroll, jumps pits and
// walls, shines the beam at what is in reach ahead or above, dodges what it cannot kill in time,
// and fights the boss until it dies.
//
// It is deterministic: the same scene gives the same keys (the game's own randomness is BRandom's,
// which the caller seeds).
class ScriptedPlayer final {
public:
    explicit ScriptedPlayer(platform::test::HeadlessHarness& harness);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Decides the keys for the next frame from the scene as the last frame left it, and sends the
    // presses and releases. A scene that is not running (the start overlay, the bubble, an overlay,
    // the pause) gets every key released.
    void play(JuegoScene& scene);
    // Lets go of every key held.
    void releaseAll();
    // Forgets what it knew of the last scene (after a stage change or a retry).
    void forget();

    // The frames it has decided.
    long long decisions() const { return _decisions; }
    // Where a line per decision goes (what it saw and chose), or nowhere (null, the default).
    void setTrace(std::ostream* trace) { _trace = trace; }

private:
    // How a plan moves: to the target band, right, not at all, left.
    enum class PlanMode { TARGET, RIGHT, STAY, LEFT };
    struct Plan;
    struct Situation;

    Situation read(JuegoScene& scene);
    Keys keysOf(const Plan& plan, int frame, const HeroModel::State& s, double cameraX,
                const HeroModel& model, const std::vector<Threat>& threats) const;
    double evaluate(const Plan& plan, const Situation& now, const HeroModel& model,
                    const HeroModel::Variant& variant) const;
    void send(const Keys& keys);

    platform::test::HeadlessHarness& _harness;
    const JuegoScene* _scene = nullptr;
    std::unique_ptr<StageGrid> _grid;
    // Map positions of the components in the last frame, for their speeds.
    std::map<const Component*, std::pair<double, double>> _seen;
    Keys _held;
    PlanMode _lastMode = PlanMode::TARGET;
    bool _lastShoot = true;
    long long _decisions = 0;
    std::ostream* _trace = nullptr;
};

} // namespace game::test
