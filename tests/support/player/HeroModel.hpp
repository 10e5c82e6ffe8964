#pragma once

#include "platform/display/Rectangle.hpp"

#include <vector>

namespace game::test {

class StageGrid;

// The keys held in one frame, as the hero's update reads them.
struct Keys {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool jump = false;
    bool shoot = false;
};

// What can hurt the hero or be shot, as last seen, moving on as it moved in the last frame. Map
// pixels; the position is the centre of its display (its container), as the touch tests measure.
struct Threat {
    enum class Kind { WALKER, BOSS, CHARGER, BALL, BOLT, PICKUP };
    Kind kind = Kind::WALKER;
    double x = 0.0;
    double y = 0.0;
    // Map pixels a frame.
    double vx = 0.0;
    double vy = 0.0;
    // The touch test's reach: |dx| below reachX and |dy + offsetY| below reachY.
    double reachX = 50.0;
    double reachY = 50.0;
    double offsetY = 0.0;
    // The beam's target, relative to (x, y); empty when the beam cannot strike it.
    platform::Rectangle bounds;
    // Frames of beam it still takes.
    int life = 0;
    // A bolt's landing height (map y of the explosion's foot).
    double groundY = 0.0;
    // What taking a pickup is worth to the player.
    double reward = 0.0;
    // A walker turns at the ends of its range (map x), and toward a hero who comes near.
    double minX = -1e9;
    double maxX = 1e9;
    bool turnsToHero = false;
    // A pacing boss changes level at each end of its arena: by turnDy (map pixels) over
    // LEVEL_FRAMES, then by the opposite at the next end; levelFrames are those left of a change.
    double turnDy = 0.0;
    int levelFrames = 0;
    // A charge: frames of wind-up left before the charge's own touch box (reachX, reachY, offsetY
    // become the charge's), and the pace it walks at once the charge has reached an end.
    int chargeIn = -1;
    double walkSpeed = 0.0;
    // How much a touch counts: 1 for what is there, less for what only may come (a charge the
    // boss has not started).
    double weight = 1.0;
    static constexpr int LEVEL_FRAMES = 30;
};

// The hero's motion as the play scene makes it, step by step, close enough to plan a few seconds
// ahead: the world's gravity and the hero's run, brake, speed limit, jumps and screen band, against
// the stage's cells instead of the physics world's edges.
//
// Units: map pixels for positions (the body's centre), metres a second for velocities, as the
// hero's body reports them.
class HeroModel final {
public:
    struct State {
        double x = 0.0;
        double y = 0.0;
        double vx = 0.0;
        double vy = 0.0;
        int facing = 1;
        bool grounded = false;
        bool jumping = false;
        bool jumpReleased = true;
        int airJumps = 0;
        int dropFrames = 0;
        int invulnerable = 0;
        bool dead = false;
    };

    // What a few seconds of play come to.
    struct Outcome {
        // Touches, each counted by its threat's weight.
        double hits = 0.0;
        int kills = 0;
        int beamFrames = 0;
        int jumps = 0;
        double rewards = 0.0;
        // Frames until death (the horizon when he lives).
        int frames = 0;
        bool dead = false;
    };

    // Tunables of a pessimistic run of the model: jump speed and run speed as fractions of the
    // hero's own.
    struct Variant {
        double jump = 1.0;
        double run = 1.0;
    };

    // grid: the stage's cells; fallY: the map y of the body's centre past which the run ends;
    // maxScrollX: where the camera stops; scroll: map pixels a frame.
    HeroModel(const StageGrid& grid, double fallY, double maxScrollX, double scroll);

    // The beam's picture size (map pixels, scaled), for the beam's rectangles.
    void setBeam(double length, double thickness)
    {
        _beamLength = length;
        _beamThickness = thickness;
    }

    // One frame: the physics step, the camera, then the hero's update with the keys held.
    // threats move on and are struck or strike.
    void step(State& s, double& cameraX, const Keys& keys, std::vector<Threat>& threats, Outcome& out,
              const Variant& v) const;

    // The beam's rectangle (map pixels) for a hero centred at (x, y) (body centre), facing, aimed up.
    platform::Rectangle beam(double x, double y, int facing, bool up) const;
    // Whether ground or a one-way top lies under the feet of a body centred at (x, y).
    bool groundUnder(double x, double y, bool dropping) const;

    // The third boss's touch box while he charges: |dx| below CHARGE_REACH_X and the hero's display
    // CHARGE_OFFSET_Y ± CHARGE_REACH_Y from his.
    static constexpr double CHARGE_REACH_X = 120.0;
    static constexpr double CHARGE_REACH_Y = 60.0;
    static constexpr double CHARGE_OFFSET_Y = -80.0;

    // The body's half width and half height, map pixels.
    static constexpr double HALF_W = 15.0;
    static constexpr double HALF_H = 40.0;

private:
    bool solidBox(double x1, double y1, double x2, double y2) const;
    void moveX(State& s, double dx) const;
    void moveY(State& s, double dy) const;
    bool pushedIntoWall(const State& s) const;
    // A threat's move of one frame.
    static void move(Threat& t, const State& s);

    const StageGrid& _grid;
    double _fallY;
    double _maxScrollX;
    double _scroll;
    double _beamLength = 180.0;
    double _beamThickness = 30.0;
};

} // namespace game::test
