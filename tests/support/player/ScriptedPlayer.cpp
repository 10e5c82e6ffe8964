#include "support/player/ScriptedPlayer.hpp"

#include "game/Components/BoteNubrikaComponent.hpp"
#include "game/Components/Component.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/Monstruo/BolaDirigida.hpp"
#include "game/Components/Monstruo/MonstruoComponent.hpp"
#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"
#include "game/Components/MonstruoFinal2/RayoMonstruo2.hpp"
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"
#include "support/HeadlessHarness.hpp"
#include "support/player/StageGrid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace game::test {

namespace {

using platform::Keyboard;

// Frames looked ahead: a double jump and its landing.
constexpr int HORIZON = 60;
// Where the hero keeps himself on the screen while the stage scrolls: far enough right to see
// what comes, far enough left to have room to stop and shoot.
constexpr double TARGET_X = 300.0;
// Past this screen x going on is worth nothing.
constexpr double FAR_X = 450.0;
// Frames a plan's own way of moving lasts before it runs to the target again (a plan with a jump
// keeps it until he lands).
constexpr int MODE_FRAMES = 20;
// Frames, counted from the jump, at which a second press may come.
constexpr int SECOND_JUMPS[] = {4, 7, 10, 13, 17};
// Map pixels before the end of the scroll from which the waiting boss counts.
constexpr double BOSS_NEAR = 400.0;
// A heart gives a life up to this many.
constexpr int MAX_LIVES = 5;
// The third boss's charge: map pixels a frame, the frames of its wind-up (a guess: the clip's
// length is art), and how much a charge that has not started counts against a plan.
constexpr double CHARGE_SPEED = 12.0;
constexpr int WIND_UP_FRAMES = 12;
constexpr double CHARGE_RISK = 0.3;
// Frames a plan that ends in the air is followed further, at most.
constexpr int LANDING = 40;
// Frames of running before a jump.
constexpr int RUN_UPS[] = {5, 10, 15};
// The body falls out of the map below 25 m.
constexpr double FALL_METRES = 25.0;

bool overlaps(const platform::Rectangle& a, const platform::Rectangle& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

struct ScriptedPlayer::Plan {
    using Mode = PlanMode;
    Mode mode = Mode::TARGET;
    bool shoot = true;
    int jumpAt = -1;
    int secondAt = -1;
    bool hop = false;
};

struct ScriptedPlayer::Situation {
    HeroModel::State hero;
    double cameraX = 0.0;
    double scroll = 0.0;
    double maxScrollX = 0.0;
    double fallY = 0.0;
    bool boss = false;
    double beamLength = 0.0;
    double beamThickness = 0.0;
    std::vector<Threat> threats;
};

ScriptedPlayer::ScriptedPlayer(platform::test::HeadlessHarness& harness) : _harness(harness)
{
}

ScriptedPlayer::~ScriptedPlayer() = default;

void ScriptedPlayer::forget()
{
    _scene = nullptr;
    _grid.reset();
    _seen.clear();
}

ScriptedPlayer::Situation ScriptedPlayer::read(JuegoScene& scene)
{
    if (_scene != &scene || !_grid || _grid->cols() != scene.mapa->mapWidth()) {
        forget();
        _scene = &scene;
        _grid = std::make_unique<StageGrid>(scene);
    }
    Situation now;
    const ProtaComponente& prota = *scene.prota;
    const double offsetY = scene.INIT_REAL_CAMERA_Y;
    auto& s = now.hero;
    s.x = prota.body->getPosX() * JuegoScene::PIXEL_METER;
    s.y = prota.body->getPosY() * JuegoScene::PIXEL_METER + offsetY;
    s.vx = prota.body->getVelX();
    s.vy = prota.body->getVelY();
    s.facing = prota._container->scaleX() < 0 ? -1 : 1;
    s.grounded = prota.puedeSaltar();
    s.jumping = prota.saltando();
    s.airJumps = prota.cntSalto();
    s.jumpReleased = !_held.jump;
    s.dropFrames = prota.cntSaltandoAbajo;
    s.invulnerable = prota.cntNoMorir;
    now.cameraX = scene.cameraX();
    now.scroll = scene.VEL_SCROLL;
    now.maxScrollX = scene.MAX_SCROLL_X;
    now.fallY = FALL_METRES * JuegoScene::PIXEL_METER + offsetY;
    now.boss = scene.llegadoFinal || scene.cameraX() >= scene.MAX_SCROLL_X;
    if (const auto& rayo = prota.disparo(); rayo && rayo->texture()) {
        now.beamLength = rayo->texture()->width() * std::fabs(rayo->scaleX());
        now.beamThickness = rayo->texture()->height() * std::fabs(rayo->scaleY());
    }

    const double camX = scene.cameraX();
    const double camY = scene.cameraY();
    std::map<const Component*, std::pair<double, double>> seen;
    auto look = [&](const std::shared_ptr<Component>& c, bool thrown) {
        if (!c || c.get() == scene.prota.get() || c->removeMe()) {
            return;
        }
        // Shots answer removing() whatever they do; a monster or boss on its way out hurts no more.
        const bool shot = dynamic_cast<BolaDirigida*>(c.get()) || dynamic_cast<RayoMonstruo2*>(c.get());
        if (c->removing() && !shot) {
            return;
        }
        Threat t;
        t.x = c->x() + camX;
        t.y = c->y() + camY;
        if (auto* boss = dynamic_cast<MonstruoFinalComponent*>(c.get())) {
            t.kind = Threat::Kind::BOSS;
            t.life = boss->life;
            t.reachX = 100.0;
            t.reachY = 100.0;
            t.offsetY = 25.0;
            if (auto* conde = dynamic_cast<MonstruoFinal3Component*>(boss)) {
                // He paces his arena and changes level at each end.
                t.minX = conde->minX();
                t.maxX = conde->maxX();
                t.turnDy = conde->posicion == 1 ? -MonstruoFinal3Component::ALTURA_NIVEL
                                                : MonstruoFinal3Component::ALTURA_NIVEL;
                if (conde->moviendoArriba) {
                    t.levelFrames = Threat::LEVEL_FRAMES / 2;
                    t.turnDy = -t.turnDy;
                }
                t.walkSpeed = MonstruoFinal3Component::VEL;
                if (conde->currentAnimation() == conde->_atacar1Bucle) {
                    t.kind = Threat::Kind::CHARGER;
                    t.reachX = HeroModel::CHARGE_REACH_X;
                    t.reachY = HeroModel::CHARGE_REACH_Y;
                    t.offsetY = HeroModel::CHARGE_OFFSET_Y;
                } else {
                    t.reachX = 50.0;
                    t.reachY = 140.0;
                    t.offsetY = -10.0;
                    if (const auto& windUp = conde->_atacar1; windUp && conde->currentAnimation() == windUp) {
                        // The charge's box comes when the wind-up clip has played.
                        const int left = windUp->numFrames() - windUp->currentFrame();
                        t.chargeIn = std::max(1, static_cast<int>(std::ceil(left * 60.0 / windUp->fps())));
                    }
                }
            }
        } else if (auto* m = dynamic_cast<MonstruoComponent*>(c.get())) {
            if (!m->active && !thrown) {
                return;
            }
            t.kind = Threat::Kind::WALKER;
            t.life = m->life;
            t.reachX = m->tipo().distanciaContacto;
            t.offsetY = 25.0;
            if (m->maxX() > m->minX()) {
                t.minX = m->minX();
                t.maxX = m->maxX();
            }
            t.turnsToHero = m->tipo().pruebaGiro && m->obedeceGiros();
        } else if (dynamic_cast<BolaDirigida*>(c.get())) {
            t.kind = Threat::Kind::BALL;
            t.reachX = 40.0;
            t.reachY = 40.0;
        } else if (auto* rayo = dynamic_cast<RayoMonstruo2*>(c.get())) {
            t.kind = Threat::Kind::BOLT;
            t.x = rayo->posX;
            t.reachX = 80.0;
            t.groundY = rayo->posYSuelo;
        } else if (auto* drop = dynamic_cast<MonedaComponent*>(c.get())) {
            // A heart is worth a good deal less than the life a hit costs; a coin only its points.
            t.kind = Threat::Kind::PICKUP;
            t.reward = drop->esCorazon() ? (scene.prota->vidas < MAX_LIVES ? 800.0 : 0.0) : 10.0;
            t.reachX = 30.0;
            t.reachY = 50.0;
            t.offsetY = 14.0;
        } else if (dynamic_cast<BoteNubrikaComponent*>(c.get())) {
            t.kind = Threat::Kind::PICKUP;
            t.reward = scene.prota->powerUp ? 0.0 : 300.0;
            t.reachX = 30.0;
            t.reachY = 40.0;
            t.offsetY = 30.0;
        } else {
            return;
        }
        if (t.life > 0) {
            if (const auto bounds = c->getBounds()) {
                t.bounds = {bounds->x - c->x(), bounds->y - c->y(), bounds->width, bounds->height};
            }
        }
        if (const auto before = _seen.find(c.get()); before != _seen.end() && t.kind != Threat::Kind::BOLT) {
            t.vx = std::clamp(t.x - before->second.first, -15.0, 15.0);
            t.vy = std::clamp(t.y - before->second.second, -15.0, 15.0);
        }
        seen[c.get()] = {t.x, t.y};
        now.threats.push_back(t);
        if (auto* conde = dynamic_cast<MonstruoFinal3Component*>(c.get());
            conde && t.kind == Threat::Kind::BOSS && t.chargeIn < 0 && !conde->moviendoArriba) {
            // He may start a charge at any moment, toward the end beyond his arena's middle: what
            // stands in its way is at risk.
            Threat charge = t;
            charge.vx = conde->posX < conde->_centro ? CHARGE_SPEED : -CHARGE_SPEED;
            charge.vy = 0.0;
            charge.chargeIn = WIND_UP_FRAMES;
            charge.life = 0;
            charge.bounds = {};
            charge.weight = CHARGE_RISK;
            now.threats.push_back(charge);
        }
    };
    for (const auto& c : scene.componentsCollection) {
        look(c, false);
    }
    for (const auto& c : scene.lanzadosComponentCollection) {
        look(c, true);
    }
    for (const auto& c : scene.inactiveComponentsCollection) {
        if (dynamic_cast<MonedaComponent*>(c.get())) {
            look(c, false);
        } else if (auto* boss = dynamic_cast<MonstruoFinalComponent*>(c.get());
                   boss && !boss->removing() && camX >= scene.MAX_SCROLL_X - BOSS_NEAR) {
            // The waiting boss shows where it stands once the scroll ends; he had better not be there.
            Threat t;
            t.kind = Threat::Kind::BOSS;
            t.x = boss->posX;
            t.y = boss->posY;
            t.reachX = 100.0;
            t.reachY = 140.0;
            now.threats.push_back(t);
        }
    }
    _seen = std::move(seen);
    return now;
}

Keys ScriptedPlayer::keysOf(const Plan& plan, int frame, const HeroModel::State& s, double cameraX,
                            const HeroModel& model, const std::vector<Threat>& threats) const
{
    Keys k;
    if (frame == plan.jumpAt || frame == plan.secondAt) {
        k.jump = true;
        k.down = plan.hop && frame == plan.jumpAt;
    }
    const bool own =
        plan.jumpAt < 0 ? frame < MODE_FRAMES : (frame <= plan.jumpAt + 1 || s.jumping || !s.grounded);
    Plan::Mode mode = own ? plan.mode : Plan::Mode::TARGET;
    switch (mode) {
    case Plan::Mode::TARGET:
        k.right = s.x - cameraX < TARGET_X;
        break;
    case Plan::Mode::RIGHT:
        k.right = true;
        break;
    case Plan::Mode::LEFT:
        k.left = true;
        break;
    case Plan::Mode::STAY:
        break;
    }
    if (plan.shoot) {
        const int facing = k.left ? -1 : (k.right ? 1 : s.facing);
        const platform::Rectangle ahead = model.beam(s.x, s.y, facing, false);
        const platform::Rectangle above = model.beam(s.x, s.y, facing, true);
        bool forward = false;
        bool up = false;
        for (const auto& t : threats) {
            if (t.life <= 0 || t.bounds.isEmpty()) {
                continue;
            }
            const platform::Rectangle b{t.x + t.bounds.x, t.y + t.bounds.y, t.bounds.width, t.bounds.height};
            forward = forward || overlaps(ahead, b);
            up = up || overlaps(above, b);
        }
        if (forward || up) {
            k.shoot = true;
            k.up = !forward;
        }
    }
    return k;
}

double ScriptedPlayer::evaluate(const Plan& plan, const Situation& now, const HeroModel& model,
                                const HeroModel::Variant& variant) const
{
    HeroModel::State s = now.hero;
    double cameraX = now.cameraX;
    std::vector<Threat> threats = now.threats;
    HeroModel::Outcome out;
    // A plan that ends in the air is followed until he lands: over a pit that may be never.
    for (int frame = 0; !s.dead && (frame < HORIZON || (!s.grounded && frame < HORIZON + LANDING)); ++frame) {
        const Keys k = keysOf(plan, frame, s, cameraX, model, threats);
        model.step(s, cameraX, k, threats, out, variant);
    }
    if (out.dead) {
        return -1e7 + out.frames * 1000.0 - out.hits * 4000.0;
    }
    const double screenX = s.x - cameraX;
    double value =
        -out.hits * 4000.0 + out.kills * 400.0 + out.beamFrames * 4.0 - out.jumps * 3.0 + out.rewards;
    if (now.boss) {
        value -= std::fabs(screenX - 400.0) * 0.05;
    } else {
        // Up to the target every pixel counts; past it a little, so that an obstacle is crossed
        // before the scroll pushes him into it; far past it, he would meet the monsters too late.
        value += std::min(screenX, TARGET_X) + 0.25 * std::clamp(screenX - TARGET_X, 0.0, FAR_X - TARGET_X) -
                 std::max(0.0, screenX - FAR_X);
    }
    if (screenX < 100.0) {
        value -= (100.0 - screenX) * 5.0;
    }
    return value;
}

void ScriptedPlayer::play(JuegoScene& scene)
{
    if (!scene.empezar || scene.pausa || scene.viendoBocata || scene.fin || !scene.prota ||
        !scene.prota->body || scene.prota->muriendo()) {
        releaseAll();
        return;
    }
    ++_decisions;
    const Situation now = read(scene);
    HeroModel model(*_grid, now.fallY, now.maxScrollX, now.scroll);
    if (now.beamLength > 0.0) {
        model.setBeam(now.beamLength, now.beamThickness);
    }

    // Down and jump drop him through the platform he stands on.
    const bool onDroppable = now.hero.grounded && !model.groundUnder(now.hero.x, now.hero.y, true);
    std::vector<Plan> plans;
    for (const bool shoot : {true, false}) {
        for (const auto mode : {Plan::Mode::TARGET, Plan::Mode::RIGHT, Plan::Mode::STAY, Plan::Mode::LEFT}) {
            plans.push_back({mode, shoot, -1, -1, false});
            if (now.hero.grounded || now.hero.airJumps == 1) {
                plans.push_back({mode, shoot, 0, -1, false});
                if (now.hero.grounded) {
                    for (const int second : SECOND_JUMPS) {
                        plans.push_back({mode, shoot, 0, second, false});
                    }
                    if (onDroppable) {
                        plans.push_back({mode, shoot, 0, -1, true});
                    }
                }
            }
        }
        // A run-up first: from a standstill no jump clears a wide pit.
        if (now.hero.grounded) {
            for (const int delay : RUN_UPS) {
                plans.push_back({Plan::Mode::RIGHT, shoot, delay, -1, false});
                for (const int second : SECOND_JUMPS) {
                    plans.push_back({Plan::Mode::RIGHT, shoot, delay, delay + second, false});
                }
            }
        }
    }
    const HeroModel::Variant nominal;
    std::vector<std::pair<double, std::size_t>> scored;
    scored.reserve(plans.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        scored.emplace_back(evaluate(plans[i], now, model, nominal), i);
    }
    // The few best are tried again on a hero who jumps and runs a little worse, so that a jump that
    // only just makes it is not the one taken.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const HeroModel::Variant worse{0.95, 0.9};
    double best = -std::numeric_limits<double>::infinity();
    std::size_t chosen = scored.front().second;
    const std::size_t tries = std::min<std::size_t>(scored.size(), 8);
    for (std::size_t i = 0; i < tries; ++i) {
        const Plan& plan = plans[scored[i].second];
        double value = std::min(scored[i].first, evaluate(plan, now, model, worse));
        // Between plans worth the same, the way he was already going: no dithering.
        if (plan.mode == _lastMode && plan.shoot == _lastShoot) {
            value += 0.5;
        }
        if (value > best + 1e-9 || (std::fabs(value - best) <= 1e-9 && scored[i].second < chosen)) {
            best = value;
            chosen = scored[i].second;
        }
    }
    const Keys keys = keysOf(plans[chosen], 0, now.hero, now.cameraX, model, now.threats);
    _lastMode = plans[chosen].mode;
    _lastShoot = plans[chosen].shoot;
    if (_trace != nullptr) {
        const Plan& p = plans[chosen];
        *_trace << _decisions << " hero " << now.hero.x << "," << now.hero.y << " v " << now.hero.vx << ","
                << now.hero.vy << (now.hero.grounded ? " G" : " A") << " lives " << scene.prota->vidas
                << " cam " << now.cameraX << " plan " << static_cast<int>(p.mode) << (p.shoot ? "s" : "-")
                << " j" << p.jumpAt << "/" << p.secondAt << (p.hop ? "h" : "") << " score " << best
                << " keys " << (keys.left ? "L" : "") << (keys.right ? "R" : "") << (keys.up ? "U" : "")
                << (keys.down ? "D" : "") << (keys.jump ? "J" : "") << (keys.shoot ? "F" : "") << " scene "
                << scene.salto << scene.right << scene.cntContoles;
        for (const auto& t : now.threats) {
            *_trace << " [" << static_cast<int>(t.kind) << " " << t.x << "," << t.y << " v" << t.vx << ","
                    << t.vy << " l" << t.life << "]";
        }
        *_trace << '\n';
    }
    send(keys);
}

void ScriptedPlayer::send(const Keys& keys)
{
    auto key = [this](bool want, bool& held, std::uint32_t code) {
        if (want && !held) {
            _harness.keyDown(code);
        } else if (!want && held) {
            _harness.keyUp(code);
        }
        held = want;
    };
    Keys wanted = keys;
    // A jump needs the key let go since the last one.
    if (wanted.jump && _held.jump) {
        wanted.jump = false;
    }
    key(wanted.left, _held.left, Keyboard::LEFT);
    key(wanted.right, _held.right, Keyboard::RIGHT);
    key(wanted.up, _held.up, Keyboard::UP);
    key(wanted.down, _held.down, Keyboard::DOWN);
    key(wanted.jump, _held.jump, Keyboard::D);
    key(wanted.shoot, _held.shoot, Keyboard::F);
}

void ScriptedPlayer::releaseAll()
{
    send(Keys{});
}

} // namespace game::test
