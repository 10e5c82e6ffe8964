/*
 * Advances a simulated hero by one sixtieth of a second at a time against the cells of a
 * StageGrid, so that a plan of keys can be tried ahead of time. step() drives it: gravity, a
 * sideways move, a vertical move, then the camera, the threats, the keys and last the beam and
 * touch tests. The model holds only settings; what changes lives in the State, camera, threats and
 * Outcome that the caller passes in, so one HeroModel can run plan after plan. Map y grows
 * downward, so upward speeds are negative.
 */
#include "support/player/HeroModel.hpp"

#include "support/player/StageGrid.hpp"

#include <algorithm>
#include <cmath>

namespace game::test {

namespace {

constexpr double GRAVITY = 140.0;   // m/s²
constexpr double DT = 1.0 / 60.0;   // s
constexpr double PIXELS = 30.0;     // map pixels a metre
constexpr double VEL_SALTO = -34.0; // m/s
constexpr double VEL_SALTO_ABAJO = -34.0 / 3.0;
constexpr double MAX_VEL = 12.0; // m/s
constexpr double MIN_X = 30.0;   // screen band
constexpr double MAX_X = 780.0;
constexpr int NO_MORIR = 90;       // frames
constexpr int SALTANDO_ABAJO = 10; // frames
constexpr double RESTITUCION = 0.6;
// How far the body may lie on a cell's edge without touching its side, map pixels.
constexpr double EDGE = 0.5;
// How far the feet must reach over a ledge to land on it, map pixels.
constexpr double LEDGE = 5.0;
constexpr int T = StageGrid::TILE;
// A walker turns toward a hero more than TURN_MIN_X and less than TURN_MAX_X away (screen
// pixels) and less than TURN_MAX_Y above or below it.
constexpr double TURN_MIN_X = 50.0;
constexpr double TURN_MAX_X = 150.0;
constexpr double TURN_MAX_Y = 75.0;

int cellOf(double v)
{
    // A bare cast rounds toward zero and would put a v just below 0 in cell 0 instead of -1.
    return static_cast<int>(std::floor(v / T));
}

bool overlaps(const platform::Rectangle& a, const platform::Rectangle& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

HeroModel::HeroModel(const StageGrid& grid, double fallY, double maxScrollX, double scroll)
    : _grid(grid), _fallY(fallY), _maxScrollX(maxScrollX), _scroll(scroll)
{
}

// Both end cells count: a box whose right or bottom edge lies exactly on a cell border takes in
// the next cell too.
bool HeroModel::solidBox(double x1, double y1, double x2, double y2) const
{
    for (int r = cellOf(y1); r <= cellOf(y2); ++r) {
        for (int c = cellOf(x1); c <= cellOf(x2); ++c) {
            if (_grid.solid(r, c)) {
                return true;
            }
        }
    }
    return false;
}

// Tests only the box at the end of the move, not the way there, so moves have to stay short: 12
// m/s is 12 * 30 / 60 = 6 map pixels.
void HeroModel::moveX(State& s, double dx) const
{
    const double nx = s.x + dx;
    // Feet a pixel into a floor's row meet the side of its first cell, as the body's edges do.
    if (!solidBox(nx - HALF_W, s.y - HALF_H + EDGE, nx + HALF_W, s.y + HALF_H - EDGE)) {
        s.x = nx;
        return;
    }
    if (dx > 0) {
        // The 0.01 keeps his right edge out of the wall's cell, which solidBox would count from
        // its border on; max keeps a blocked move from setting him back.
        s.x = std::max(s.x, cellOf(nx + HALF_W) * T - HALF_W - 0.01);
    } else {
        s.x = std::min(s.x, (cellOf(nx - HALF_W) + 1) * T + HALF_W + 0.01);
    }
    s.vx = 0.0;
}

void HeroModel::moveY(State& s, double dy) const
{
    const int c1 = cellOf(s.x - HALF_W + 1);
    const int c2 = cellOf(s.x + HALF_W - 1);
    // Feet that reach only a few pixels over a ledge may slide off its corner: not counted as a
    // landing, so that the plans that need it are not taken.
    const int l1 = cellOf(s.x - HALF_W + LEDGE);
    const int l2 = cellOf(s.x + HALF_W - LEDGE);
    if (dy > 0) {
        const double feet = s.y + HALF_H;
        // Rows are taken from the feet down, so the highest surface crossed stops him. The half
        // pixel lets feet resting on a top, or barely sunk into it, find it again.
        for (int r = cellOf(feet - 0.5); r * T <= feet + dy; ++r) {
            const double top = r * T;
            if (top < feet - 0.5) {
                continue;
            }
            for (int c = l1; c <= l2; ++c) {
                const StageGrid::Cell cell = _grid.at(r, c);
                const bool stands = cell == StageGrid::Cell::SOLID ||
                                    cell == StageGrid::Cell::PLATFORM_FIXED ||
                                    (cell == StageGrid::Cell::PLATFORM && s.dropFrames == 0);
                if (stands) {
                    // A hero at rest passes here each frame: gravity gives him 140 / 60 = 2.33
                    // m/s, the move of 1.17 pixels meets the same top, and vy is 0 again for the
                    // grounded test in step().
                    s.y = top - HALF_H;
                    s.vy = 0.0;
                    return;
                }
            }
        }
    } else if (dy < 0) {
        const double head = s.y - HALF_H;
        for (int r = cellOf(head + 0.5) - 1; (r + 1) * T >= head + dy; --r) {
            const double bottom = (r + 1) * T;
            if (bottom > head + 0.5) {
                continue;
            }
            for (int c = c1; c <= c2; ++c) {
                if (_grid.solid(r, c)) {
                    s.y = bottom + HALF_H;
                    // He bounces off the ceiling: -20 m/s becomes 12 m/s downward.
                    s.vy = RESTITUCION * std::fabs(s.vy);
                    return;
                }
            }
        }
    }
    s.y += dy;
}

void HeroModel::move(Threat& t, const State& s)
{
    if (t.turnsToHero) {
        const double dx = s.x - t.x;
        // Both limits are exclusive. Inside TURN_MIN_X the walker keeps its direction, so it does
        // not flip back and forth while crossing him.
        if (std::fabs(dx) > TURN_MIN_X && std::fabs(dx) < TURN_MAX_X &&
            std::fabs(t.y + t.offsetY - (s.y + 5.0)) < TURN_MAX_Y) {
            t.vx = std::copysign(std::fabs(t.vx), dx);
        }
    }
    t.x += t.vx;
    t.y += t.vy;
    // Fires once: -1 means no charge is coming, and the count rests at 0 after the change.
    if (t.chargeIn > 0 && --t.chargeIn == 0) {
        t.kind = Threat::Kind::CHARGER;
        t.reachX = CHARGE_REACH_X;
        t.reachY = CHARGE_REACH_Y;
        t.offsetY = CHARGE_OFFSET_Y;
    }
    auto turn = [&t](double end) {
        t.x = end;
        t.vx = -t.vx;
        if (t.walkSpeed > 0.0) {
            t.vx = std::copysign(t.walkSpeed, t.vx);
        }
        if (t.turnDy != 0.0) {
            t.vy = t.turnDy / Threat::LEVEL_FRAMES;
            t.levelFrames = Threat::LEVEL_FRAMES;
            t.turnDy = -t.turnDy;
        }
    };
    // The sign of vx is part of the test so that a threat set on its end, already heading back,
    // does not turn again.
    if (t.vx < 0 && t.x <= t.minX) {
        turn(t.minX);
    } else if (t.vx > 0 && t.x >= t.maxX) {
        turn(t.maxX);
    }
    if (t.levelFrames > 0 && --t.levelFrames == 0) {
        t.vy = 0.0;
    }
}

// Looks at a strip 2 pixels wide just right of the body, enough to bridge the 0.01 gap moveX
// leaves before a wall.
bool HeroModel::pushedIntoWall(const State& s) const
{
    return solidBox(s.x + HALF_W, s.y - HALF_H + EDGE, s.x + HALF_W + 2, s.y + HALF_H - EDGE);
}

bool HeroModel::groundUnder(double x, double y, bool dropping) const
{
    const double feet = y + HALF_H;
    // Accepts a top from half a pixel above the feet to 5 pixels below them.
    for (int r = cellOf(feet - 0.5); r * T <= feet + 5; ++r) {
        if (r * T < feet - 0.5) {
            continue;
        }
        for (int c = cellOf(x - HALF_W); c <= cellOf(x + HALF_W); ++c) {
            const StageGrid::Cell cell = _grid.at(r, c);
            if (cell == StageGrid::Cell::SOLID || cell == StageGrid::Cell::PLATFORM_FIXED ||
                (cell == StageGrid::Cell::PLATFORM && !dropping)) {
                return true;
            }
        }
    }
    return false;
}

platform::Rectangle HeroModel::beam(double x, double y, int facing, bool up) const
{
    const double cy = y + 5.0;
    if (up) {
        const double left = facing > 0 ? x + 35.0 - _beamThickness / 2 : x - 35.0 - _beamThickness / 2;
        return {left + 65.0, cy - 10.0 - _beamLength, 20.0, _beamLength};
    }
    // With the default size of 180 by 30, a hero at (x, y) facing right gets a beam from x + 40 to
    // x + 220 and from y + 5 to y + 35.
    const double top = cy + 15.0 - _beamThickness / 2;
    if (facing > 0) {
        return {x + 40.0, top, _beamLength, _beamThickness};
    }
    return {x - 40.0 - _beamLength, top, _beamLength, _beamThickness};
}

void HeroModel::step(State& s, double& cameraX, const Keys& keys, std::vector<Threat>& threats, Outcome& out,
                     const Variant& v) const
{
    if (s.dead) {
        return;
    }
    // The physics step.
    s.vy += GRAVITY * DT;
    // Sideways first: moveY picks the columns under and over him from the new x.
    moveX(s, s.vx * PIXELS * DT);
    moveY(s, s.vy * PIXELS * DT);
    if (s.y > _fallY) {
        s.dead = true;
        out.dead = true;
        return;
    }
    cameraX = std::min(cameraX + _scroll, _maxScrollX);
    for (auto& t : threats) {
        move(t, s);
    }

    // The hero's update.
    const double screenX = s.x - cameraX;
    bool held = false;
    if (screenX < MIN_X) {
        // The screen's left edge has caught him against a wall: he is crushed. Otherwise he is
        // carried along to MIN_X.
        if (pushedIntoWall(s)) {
            s.dead = true;
            out.dead = true;
            return;
        }
        s.x += MIN_X - screenX;
        held = true;
    } else if (screenX > MAX_X) {
        s.x -= screenX - MAX_X;
        held = true;
    }
    if (s.dropFrames > 0) {
        --s.dropFrames;
    }
    if (s.invulnerable > 0) {
        --s.invulnerable;
    }
    // The speed limit below judges this value, from before the keys act, so he may pass it for a
    // frame: 11.5 becomes 12.5, and the next frame sets 12.
    const double read = s.vx;
    bool jumpedNow = false;
    if (keys.jump && s.jumpReleased) {
        // airJumps is 1 only while a second jump is open. Walking off a ledge leaves it at 0, so
        // he cannot jump in that fall.
        if (s.grounded || s.airJumps == 1) {
            s.airJumps = s.airJumps == 1 ? 0 : 1;
            s.jumpReleased = false;
            s.jumping = true;
            jumpedNow = true;
            ++out.jumps;
            if (keys.down) {
                s.vy = VEL_SALTO_ABAJO * v.jump;
                s.airJumps = 0;
                // The small hop rises first, so platforms must be ignored for a while: after ten
                // moves at full jump speed his feet are 7.5 pixels below where they started, too
                // far down for moveY to land him on the same top.
                s.dropFrames = SALTANDO_ABAJO;
            } else {
                s.vy = VEL_SALTO * v.jump;
            }
        }
    }
    if (!keys.jump) {
        s.jumpReleased = true;
    }
    if (keys.left) {
        s.facing = -1;
    } else if (keys.right) {
        s.facing = 1;
    }
    const bool shooting = keys.shoot && !jumpedNow;
    // Shooting on the ground stops the run and brakes him below; during a jump he can do both.
    if ((keys.left || keys.right) && (!shooting || s.jumping)) {
        const double sign = keys.left ? -1.0 : 1.0;
        if (held) {
            s.vx += 10.0 * sign;
        } else if (s.vx * sign < 0) {
            s.vx += 2.0 * sign;
        } else {
            s.vx += sign * v.run;
        }
    }
    if ((shooting && !s.jumping) || (!keys.left && !keys.right)) {
        // From 12 m/s this takes seven frames to stop: the seventh gives 0.99, which is cut to 0.
        s.vx *= 0.7;
        if (std::fabs(s.vx) <= 1.0) {
            s.vx = 0.0;
        }
    }
    if (read > MAX_VEL) {
        s.vx = MAX_VEL;
    } else if (read < -MAX_VEL) {
        s.vx = -MAX_VEL;
    }
    // The speed test rules out a jump begun this frame, the ground test the top of a jump, where
    // vy also passes near 0.
    s.grounded = std::fabs(s.vy) < 0.1 && groundUnder(s.x, s.y, s.dropFrames > 0);
    if (s.jumping && s.grounded) {
        s.jumping = false;
        s.airJumps = 0;
    }

    // The monsters' tests against him.
    const double hy = s.y + 5.0;
    const platform::Rectangle rayo = beam(s.x, s.y, s.facing, keys.up);
    for (auto it = threats.begin(); it != threats.end();) {
        Threat& t = *it;
        bool gone = false;
        // The beam comes before the touch, so a threat it finishes off this frame cannot hurt him.
        if (shooting && t.life > 0 && !t.bounds.isEmpty()) {
            const platform::Rectangle b{t.x + t.bounds.x, t.y + t.bounds.y, t.bounds.width, t.bounds.height};
            if (overlaps(rayo, b)) {
                ++out.beamFrames;
                if (--t.life == 0) {
                    ++out.kills;
                    gone = true;
                }
            }
        }
        if (!gone) {
            bool touch = false;
            if (t.kind == Threat::Kind::BOLT) {
                // The bolt's own y plays no part: with groundY 500 it strikes when hy is between
                // 405 and 495.
                touch = std::fabs(t.x - s.x) < t.reachX && hy > t.groundY - 95.0 && hy < t.groundY - 5.0;
            } else {
                touch = std::fabs(t.x - s.x) < t.reachX && std::fabs(t.y + t.offsetY - hy) < t.reachY;
            }
            if (touch && t.kind == Threat::Kind::PICKUP) {
                out.rewards += t.reward;
                gone = true;
            } else if (touch && (s.invulnerable == 0 || t.kind == Threat::Kind::BALL)) {
                // A weight below 1 sets no invulnerability, so such a touch adds up each frame it
                // lasts.
                out.hits += t.weight;
                // A touch that only may come does not make him invulnerable to what is there.
                if (t.weight >= 1.0) {
                    s.invulnerable = NO_MORIR;
                }
                gone = t.kind == Threat::Kind::BALL;
            }
        }
        // erase gives the next element and ends the life of t, so nothing may use t after this.
        it = gone ? threats.erase(it) : it + 1;
    }
    // Reached only by a frame he survives, since the deaths above return early.
    ++out.frames;
}

} // namespace game::test
