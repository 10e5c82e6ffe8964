// One physics step of a stage-sized world: 3,000 static platform edges, a hero-like body and 50
// drops bouncing around him, with contact rules like the game's deciding every contact.
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFContact.hpp"
#include "kit/BFPhysics/BFContactListener.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"

#include <any>
#include <memory>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using kit::BFBody;
using kit::BFContact;

// Body kinds, as the game's user data gives them.
constexpr int ONE_SIDE = 1;
constexpr int SOLID = 2;
constexpr int ONE_SIDE_NO_DROP = 3;
constexpr int DROP = 4;
constexpr int CRUSHER = 5;

constexpr double TILE = 32.0;
constexpr int DROPS = 50;
// Frames a drop lives before the next one is launched in its place.
constexpr int DROP_LIFE = 140;

int kindOf(const BFBody& body)
{
    const int* kind = std::any_cast<int>(&body.getUserData());
    return kind != nullptr ? *kind : 0;
}

// A trimmed copy of the game's rules: the hero passes through drops and jumps up through one-way
// platforms; drops pass through each other and one-way platforms while rising, and fall asleep
// after resting on one for a while.
class StageRules final : public kit::BFContactListener {
public:
    explicit StageRules(const BFBody* hero) : _hero(hero) {}

    // A drop launched again starts counting afresh.
    void forget(const BFBody* drop) { _bounces.erase(drop); }

    bool PreSolve(BFContact& contact) override
    {
        BFBody* a = contact.getBodyA();
        BFBody* b = contact.getBodyB();
        if (a == _hero || b == _hero) {
            const BFBody& other = a == _hero ? *b : *a;
            const int kind = kindOf(other);
            if (kind == DROP) {
                return false;
            }
            if (kind == SOLID || kind == CRUSHER) {
                return true;
            }
            if (_hero->getVelY() < 0.0) {
                return false;
            }
            const double below = contact.getWorldPointY() - _hero->getPosY();
            return contact.getWorldPointY() == 0.0 || (below >= 0.0 && below <= 2.0);
        }
        BFBody* drop = kindOf(*a) == DROP ? a : (kindOf(*b) == DROP ? b : nullptr);
        if (drop == nullptr) {
            return true;
        }
        if (!drop->isAwake()) {
            return false;
        }
        const int other = kindOf(drop == a ? *b : *a);
        if (other == SOLID) {
            return true;
        }
        if (drop->getVelY() >= 0.0 && (other == ONE_SIDE || other == ONE_SIDE_NO_DROP)) {
            if (++_bounces[drop] == 25) {
                drop->setAwake(false);
            }
            return true;
        }
        return false;
    }

private:
    const BFBody* _hero;
    // Evaluations against one-way platforms, per drop.
    std::unordered_map<const BFBody*, int> _bounces;
};

class Stage {
public:
    Stage() : _world(0.0, 140.0, 30.0)
    {
        buildPlatforms();
        buildHero();
        for (int index = 0; index < DROPS; ++index) {
            _drops.push_back(
                _world.createBody({_world.createEdgef(-10, 20, 10, 20, 0, 0.1, 0.5, 65535, 65535)},
                                  BFBody::DYNAMIC, true, false, true));
            _drops.back()->setLinearDamping(0.7);
            _drops.back()->setUserData(DROP);
        }
        launchDrops();
        _rules = std::make_shared<StageRules>(_hero.get());
        _world.setContactListener(_rules);
        for (int frame = 0; frame < 60; ++frame) {
            step();
        }
    }

    // One frame's physics: the hero keeps running, then the world steps 1/60 s.
    void step()
    {
        if (_frame % 90 == 0) {
            _direction = -_direction;
        }
        _hero->setLinearVel(8.0 * _direction, _hero->getVelY());
        _world.step(1.0 / 60.0);
        ++_frame;
    }

    bool dropsDue() const { return _frame % DROP_LIFE == 0; }

    // Every drop starts again from above the hero, thrown up and sideways as a dying monster's.
    void launchDrops()
    {
        for (int index = 0; index < DROPS; ++index) {
            const double side = index % 2 == 0 ? 1.0 : -1.0;
            _drops[static_cast<std::size_t>(index)]->setPos(300.0 + 10.0 * index, 300.0);
            _drops[static_cast<std::size_t>(index)]->setLinearVel(side * (2.0 + index % 2),
                                                                  -30.0 - (index % 3) * 5.0);
            _drops[static_cast<std::size_t>(index)]->setAwake(true);
            if (_rules) {
                _rules->forget(_drops[static_cast<std::size_t>(index)].get());
            }
        }
    }

private:
    // 3,000 edges on the four platform bodies: 500 ground tiles and 100 solid blocks with four
    // sides each, and 600 one-way tops at three heights.
    void buildPlatforms()
    {
        std::vector<std::shared_ptr<kit::BFShape>> solid;
        std::vector<std::shared_ptr<kit::BFShape>> crusher;
        std::vector<std::shared_ptr<kit::BFShape>> oneSide;
        std::vector<std::shared_ptr<kit::BFShape>> oneSideNoDrop;
        const auto solidTile = [&](double left, double top) {
            const double right = left + TILE;
            const double bottom = top + TILE;
            crusher.push_back(_world.createEdgef(left, bottom, left + 1, top, 1, 0, 0, 3, 3));
            solid.push_back(_world.createEdgef(right, bottom, right - 1, top, 1, 0, 0, 3, 3));
            solid.push_back(_world.createEdgef(left, bottom, right, bottom, 1, 0, 0.6, 3, 3));
            solid.push_back(_world.createEdgef(left, top, right, top, 1, 0, 0, 3, 3));
        };
        for (int column = 0; column < 500; ++column) {
            solidTile(column * TILE, 480.0);
        }
        for (int block = 0; block < 100; ++block) {
            solidTile(block * 5 * TILE, 448.0);
        }
        for (int tile = 0; tile < 600; ++tile) {
            const int row = tile % 3;
            const double left = (tile / 3) * 2.5 * TILE;
            const double top = 384.0 - row * 96.0;
            auto& into = row == 1 ? oneSideNoDrop : oneSide;
            into.push_back(_world.createEdgef(left, top, left + TILE, top, 1, 0, 0, 4, 4));
        }
        const auto platformBody = [&](const std::vector<std::shared_ptr<kit::BFShape>>& edges, int kind) {
            _platforms.push_back(_world.createBody(edges, BFBody::STATIC));
            _platforms.back()->setUserData(kind);
        };
        platformBody(oneSide, ONE_SIDE);
        platformBody(oneSideNoDrop, ONE_SIDE_NO_DROP);
        platformBody(solid, SOLID);
        platformBody(crusher, CRUSHER);
    }

    void buildHero()
    {
        _hero = _world.createBody(
            {
                _world.createEdgef(-14, -40, 14, -40, 1, 0, 0.6, 1, 3),
                _world.createEdgef(15, -39, 15, 39, 0, 0.1, 0, 2, 3),
                _world.createEdgef(14, 40, -14, 40, 0, 0.1, 0, 7, 7),
                _world.createEdgef(-15, 39, -15, -39, 0, 0.1, 0, 2, 3),
            },
            BFBody::DYNAMIC, true, false, false);
        _hero->setPos(400, 380);
        _hero->fixedRotation(true);
    }

    kit::BFRigidWorld _world;
    std::vector<std::shared_ptr<BFBody>> _platforms;
    std::shared_ptr<BFBody> _hero;
    std::vector<std::shared_ptr<BFBody>> _drops;
    std::shared_ptr<StageRules> _rules;
    int _frame = 0;
    double _direction = 1.0;
};

void BM_PhysicsStep(benchmark::State& state)
{
    Stage stage;
    for (auto _ : state) {
        stage.step();
        if (stage.dropsDue()) {
            state.PauseTiming();
            stage.launchDrops();
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
