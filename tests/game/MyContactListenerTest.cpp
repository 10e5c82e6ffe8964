/*
 * Checks the rules that decide whether two touching bodies hold each other, along with their side
 * effects: the hero's crusher flag, the taking of drops, and the count of landings that puts a
 * drop to sleep. The tests step no frames themselves. They set speeds and counters on the bodies
 * of a small stage, build a contact by hand and pass it to PreSolve, where true keeps the contact
 * and false lets the bodies through. Some pairs are asked in one order and some in the other, as
 * the rules must not depend on it.
 */
#include "game/MyContactListener.hpp"

#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "game/support/MiniStage.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFContact.hpp"
#include "kit/BFPhysics/BFWorld.hpp"

#include <memory>

#include <gtest/gtest.h>

namespace game {
namespace {

// The rules asked directly, one contact at a time, with the bodies of a small stage.
class MyContactListenerTest : public test::GameFixture {
protected:
    void SetUp() override
    {
        scene = test::buildMiniStage(
            *this, {"", "", "", "", "", "", "", "", "", "", "===========", "|", "-", "_"}, 200, 275);
        // Borrowed from the scene, so it is valid only while the scene member keeps the hero
        // alive.
        hero = scene->prota->body.get();
        drop = addDrop(1);
        other = addDrop(1);
    }

    std::shared_ptr<MonedaComponent> addDrop(int kind)
    {
        scene->addMoneda(kind, 300, 200, false);
        // A new drop goes to the back of the inactive collection, so it has to be fetched before
        // anything else is added there.
        return std::dynamic_pointer_cast<MonedaComponent>(scene->inactiveComponentsCollection.back());
    }

    bool ask(kit::BFBody* a, kit::BFBody* b, double pointY = 0.0)
    {
        // The third argument says whether there is a contact point. Here a y of 0 stands for none,
        // so a real point at height 0 cannot be asked about through this helper.
        kit::BFContact contact(*a, *b, pointY != 0.0, 0.0, pointY);
        return rules.PreSolve(contact);
    }

    std::shared_ptr<JuegoScene> scene;
    kit::BFBody* hero = nullptr;
    std::shared_ptr<MonedaComponent> drop;
    std::shared_ptr<MonedaComponent> other;
    MyContactListener rules;
};

TEST_F(MyContactListenerTest, TheCrusherFlagFollowsTheLastHeroContact)
{
    kit::BFBody* crusher = scene->bodyPlataformasNormalesAplastadoras.get();
    kit::BFBody* solid = scene->bodyPlataformasNormales.get();
    EXPECT_TRUE(ask(hero, crusher));
    EXPECT_TRUE(scene->prota->aplastandose);
    // Contacts of the hero set the flag both ways, so the last one counts: the solid edge clears
    // what the crusher had set.
    EXPECT_TRUE(ask(solid, hero));
    EXPECT_FALSE(scene->prota->aplastandose);
    EXPECT_TRUE(ask(crusher, hero));
    EXPECT_TRUE(scene->prota->aplastandose);
    // A contact without the hero leaves it as it was.
    EXPECT_TRUE(ask(drop->body().get(), solid));
    EXPECT_TRUE(scene->prota->aplastandose);
}

struct OneWayCase {
    const char* what;
    int platformKind;
    // Positive is downwards, so a negative speed means he is rising.
    double velY;
    // Above 0 while he is dropping through platforms.
    int cntSaltandoAbajo;
    double pointOffset; // contact point's y minus the hero's centre, metres
    bool kept;
};

TEST_F(MyContactListenerTest, OneWayTopsHoldTheHeroOnlyFromAboveAndNotInTheDropWindow)
{
    // Kind 1 lets the hero drop through while his counter runs; kind 3 does not. Otherwise they
    // act alike: he must not be rising, and the contact point must lie below his centre by no more
    // than 2 m. So 2.0 is kept, while 2.01 and -0.1 are not.
    const OneWayCase cases[] = {
        {"falling onto kind 1 at his feet", 1, 2.0, 0, 4.0 / 3.0, true},
        {"falling onto kind 3 at his feet", 3, 2.0, 0, 4.0 / 3.0, true},
        {"rising through kind 1", 1, -5.0, 0, 4.0 / 3.0, false},
        {"rising through kind 3", 3, -5.0, 0, 4.0 / 3.0, false},
        {"dropping through kind 1", 1, 2.0, 5, 4.0 / 3.0, false},
        {"not through kind 3 while dropping", 3, 2.0, 5, 4.0 / 3.0, true},
        {"point above his centre", 1, 2.0, 0, -0.1, false},
        {"point 2 m below", 1, 2.0, 0, 2.0, true},
        {"point more than 2 m below", 1, 2.0, 0, 2.01, false},
    };
    for (const auto& c : cases) {
        kit::BFBody* platform = c.platformKind == 1 ? scene->bodyPlataformasOneSide.get()
                                                    : scene->bodyPlataformasOneSideNoBajar.get();
        // The same hero serves all the cases, so speed and counter are both written each time.
        hero->setLinearVel(0.0, c.velY);
        scene->prota->cntSaltandoAbajo = c.cntSaltandoAbajo;
        EXPECT_EQ(ask(hero, platform, hero->getPosY() + c.pointOffset), c.kept) << c.what;
    }
    // No contact point (or one at y 0) keeps the contact.
    hero->setLinearVel(0.0, 2.0);
    scene->prota->cntSaltandoAbajo = 0;
    EXPECT_TRUE(ask(scene->bodyPlataformasOneSide.get(), hero, 0.0));
}

TEST_F(MyContactListenerTest, SolidEdgesAlwaysHoldTheHeroAndOtherPairsStayEnabled)
{
    hero->setLinearVel(0.0, -20.0);
    // With the fast rise, the open drop window and the point above his centre, there are three
    // reasons for a one-way top of kind 1 to let him through. A solid edge heeds none of them.
    scene->prota->cntSaltandoAbajo = 5;
    EXPECT_TRUE(ask(hero, scene->bodyPlataformasNormales.get(), hero->getPosY() - 1.0));
    EXPECT_TRUE(ask(scene->bodyPlataformasNormales.get(), scene->bodyPlataformasOneSide.get()));
}

TEST_F(MyContactListenerTest, ADropIsTakenOnceAfterItsFirstFrames)
{
    kit::BFBody* dropBody = drop->body().get();
    // A new drop has a countdown during which the hero cannot take it. The contact is refused then
    // too, so a drop never stands in his way.
    ASSERT_GT(drop->cntCoger, 0);
    EXPECT_FALSE(ask(hero, dropBody));
    EXPECT_FALSE(drop->removeMe());
    EXPECT_EQ(JuegoScene::_puntos, 0);

    // No frames run here to count it down, so it is ended by hand.
    drop->cntCoger = 0;
    EXPECT_FALSE(ask(dropBody, hero));
    EXPECT_TRUE(drop->removeMe());
    // A drop of kind 1 is worth 100 points.
    EXPECT_EQ(JuegoScene::_puntos, 100);
    // A second edge of the hero touching it in the same step takes it no more.
    EXPECT_FALSE(ask(hero, dropBody));
    EXPECT_EQ(JuegoScene::_puntos, 100);
    // Two contacts but one sound: the second found the drop already taken.
    EXPECT_EQ(timesPlayed(Global::sMoneda), 1);

    // Asleep, the drop passes through everything but the hero, who still takes it.
    other->body()->setAwake(false);
    other->cntCoger = 0;
    EXPECT_FALSE(ask(other->body().get(), scene->bodyPlataformasNormales.get()));
    EXPECT_FALSE(ask(hero, other->body().get()));
    EXPECT_TRUE(other->removeMe());
}

struct DropCase {
    const char* what;
    int against; // 1, 2, 3, 5: a platform kind; 4: another drop
    double velY;
    bool kept;
    // Whether the contact adds one to numRebotes.
    bool counted;
};

TEST_F(MyContactListenerTest, DropsLandOnSolidEdgesAndOnOneWayTopsOnTheirWayDown)
{
    // A solid edge holds a drop both rising and falling and is not counted. A one-way top holds it
    // when it falls or is at rest, and this counts as a landing. Crusher sides and other drops do
    // not hold it.
    const DropCase cases[] = {
        {"solid edge while rising", 2, -10.0, true, false},
        {"solid edge while falling", 2, 10.0, true, false},
        {"kind 1 while falling", 1, 10.0, true, true},
        {"kind 3 at rest", 3, 0.0, true, true},
        {"kind 1 while rising", 1, -10.0, false, false},
        {"crusher side", 5, 10.0, false, false},
        {"another drop", 4, 10.0, false, false},
    };
    for (const auto& c : cases) {
        kit::BFBody* against = nullptr;
        switch (c.against) {
        case 1:
            against = scene->bodyPlataformasOneSide.get();
            break;
        case 2:
            against = scene->bodyPlataformasNormales.get();
            break;
        case 3:
            against = scene->bodyPlataformasOneSideNoBajar.get();
            break;
        case 4:
            against = other->body().get();
            break;
        default:
            against = scene->bodyPlataformasNormalesAplastadoras.get();
            break;
        }
        // One drop serves all the cases, so a count left by the case before would spoil the check
        // below.
        drop->numRebotes = 0;
        drop->body()->setLinearVel(0.0, c.velY);
        EXPECT_EQ(ask(drop->body().get(), against), c.kept) << c.what;
        EXPECT_EQ(drop->numRebotes, c.counted ? 1 : 0) << c.what;
    }
}

TEST_F(MyContactListenerTest, ADropFallsAsleepAfterTwentyFiveEvaluationsOnAOneWayTop)
{
    kit::BFBody* dropBody = drop->body().get();
    // Moving downwards, so that the platform holds the drop and counts each evaluation.
    dropBody->setLinearVel(0.0, 1.0);
    // Contacts asked about are counted, not frames or separate landings: 24 leave the drop awake
    // and the next one sends it to sleep.
    for (int i = 0; i < 24; ++i) {
        ask(scene->bodyPlataformasOneSide.get(), dropBody);
    }
    EXPECT_TRUE(dropBody->isAwake());
    ask(scene->bodyPlataformasOneSide.get(), dropBody);
    EXPECT_EQ(drop->numRebotes, 25);
    EXPECT_FALSE(dropBody->isAwake());
    // Once asleep, it is no longer held even by the platform it came to rest on.
    EXPECT_FALSE(ask(scene->bodyPlataformasOneSide.get(), dropBody));
}

} // namespace
} // namespace game
