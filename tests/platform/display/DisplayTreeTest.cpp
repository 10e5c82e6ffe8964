/*
 * Checks the display tree's events and ownership without a window. Objects are linked with
 * addChild, and listeners log what they receive as subtrees join and leave the stage, frames
 * advance and touches arrive. Parents hold their children by shared pointer, so the tests use weak
 * pointers to see when a tree is really released. Touches are fed straight into a TouchProcessor,
 * which finds the target below the stage and sends it events that bubble up to its parents.
 */
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchProcessor.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Event;
using platform::Quad;
using platform::Sprite;
using platform::Stage;
using platform::TouchEvent;
using platform::TouchPhase;

TEST(DisplayTree, StageEventsReachEveryDescendant)
{
    auto stage = std::make_shared<Stage>();
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Quad>(1, 1);
    parent->addChild(child);
    std::vector<std::string> log;
    // Both pointers are cast to the common base so that the two pairs have one type, as the braced
    // list requires.
    for (const auto& entry : {std::pair{std::static_pointer_cast<platform::DisplayObject>(parent), "parent"},
                              std::pair{std::static_pointer_cast<platform::DisplayObject>(child), "child"}}) {
        const auto& object = entry.first;
        const char* name = entry.second;
        // Captures a raw pointer: a shared one inside the object's own listener would make the
        // object keep itself alive.
        object->addEventListener(Event::ADDED_TO_STAGE, [&log, name, object = object.get()](Event&) {
            log.push_back(std::string(name) + " on " + (object->stage() ? "stage" : "nothing"));
        });
        object->addEventListener(Event::REMOVED_FROM_STAGE, [&log, name, object = object.get()](Event&) {
            log.push_back(std::string(name) + " off, still " + (object->stage() ? "on stage" : "off"));
        });
    }
    stage->addChild(parent);
    // Parent before child, and stage() is already set when the event arrives.
    EXPECT_EQ(log, (std::vector<std::string>{"parent on stage", "child on stage"}));
    log.clear();

    // Moving to another container on the stage leaves the stage and comes back to it.
    auto other = std::make_shared<Sprite>();
    stage->addChild(other);
    // Adding takes the parent out of the stage's own list first, so the stage is left with one
    // child, the new container.
    other->addChild(parent);
    EXPECT_EQ(parent->parent(), other);
    EXPECT_EQ(stage->numChildren(), 1);
    // Drops the entries of the move, so that the next check sees only the removal.
    log.clear();

    other->removeFromParent();
    // The removal events go out before the link is cut, so listeners can still reach the stage.
    // Once the call returns, the child's stage is null.
    EXPECT_EQ(log, (std::vector<std::string>{"parent off, still on stage", "child off, still on stage"}));
    EXPECT_EQ(child->stage(), nullptr);

    // Adding an object to its own descendant is refused.
    EXPECT_THROW(child->parent()->addChild(other), std::invalid_argument) << "other holds parent";
}

TEST(DisplayTree, EnterFrameCarriesTheElapsedSecondsAndSkipsObjectsTakenOff)
{
    auto stage = std::make_shared<Stage>();
    auto first = std::make_shared<Quad>(1, 1);
    auto second = std::make_shared<Quad>(1, 1);
    stage->addChild(first);
    stage->addChild(second);
    std::vector<double> seen;
    first->addEventListener<platform::EnterFrameEvent>(Event::ENTER_FRAME, [&](platform::EnterFrameEvent& e) {
        seen.push_back(e.passedTime());
        // Removes the next object in the middle of the frame event. Had it still been notified, -1
        // would follow 0.25 in the list.
        second->removeFromParent();
    });
    second->addEventListener(Event::ENTER_FRAME, [&](Event&) { seen.push_back(-1); });
    stage->advanceTime(0.25);
    EXPECT_EQ(seen, std::vector<double>{0.25});
}

TEST(DisplayTree, DisposeReleasesTheWholeTree)
{
    auto root = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Quad>(1, 1);
    root->addChild(inner);
    inner->addChild(leaf);
    leaf->addEventListener("ping", [](Event&) {});
    std::weak_ptr<Quad> weakLeaf = leaf;
    // From here the inner sprite is the leaf's only owner.
    leaf.reset();
    // The root has no parent, so what matters is the true argument: it disposes the whole subtree,
    // down to the leaf's listeners.
    root->removeFromParent(true);
    // Disposing clears listeners but must keep the children linked: the lock below yields the leaf
    // only while the inner sprite still holds it.
    EXPECT_FALSE(weakLeaf.lock()->hasEventListener("ping"));
    inner.reset();
    root.reset();
    EXPECT_TRUE(weakLeaf.expired()) << "parents own their children, nothing else holds them";
}

TEST(DisplayTree, TouchesFollowTheirFingerAndBubble)
{
    auto stage = std::make_shared<Stage>();
    auto buttons = std::make_shared<Sprite>();
    auto left = std::make_shared<Quad>(100, 100);
    auto right = std::make_shared<Quad>(100, 100);
    // The right quad covers 200 to 300, which leaves a gap of 100 between the two.
    right->setX(200);
    buttons->addChild(left);
    buttons->addChild(right);
    stage->addChild(buttons);

    std::vector<std::string> log;
    auto record = [&](const char* who) {
        return [&log, who](TouchEvent& e) {
            // Logs each touch the event carries, so an event that also listed the other finger
            // would add an entry and fail the comparison.
            for (const auto& t : e.touches()) {
                const char* phase = t.phase() == TouchPhase::BEGAN   ? "began"
                                    : t.phase() == TouchPhase::MOVED ? "moved"
                                                                     : "ended";
                log.push_back(std::string(who) + " " + std::to_string(t.id()) + " " + phase);
            }
        };
    };
    left->addEventListener<TouchEvent>(TouchEvent::TOUCH, record("left"));
    right->addEventListener<TouchEvent>(TouchEvent::TOUCH, record("right"));
    // The container is never the direct target. getTouch() must still find the touch through the
    // quad below it, and asking for a phase the touch is not in must give nothing, even while the
    // other finger rests.
    buttons->addEventListener<TouchEvent>(TouchEvent::TOUCH, [&](TouchEvent& e) {
        EXPECT_TRUE(e.getTouch(*buttons).has_value());
        EXPECT_FALSE(e.getTouch(*buttons, TouchPhase::STATIONARY).has_value());
        log.push_back("buttons");
    });

    platform::TouchProcessor touches(stage);
    touches.begin(1, {50, 50}, 0);
    touches.begin(2, {250, 50}, 0);
    touches.move(1, {400, 400}, 10); // slides off the left button: still its target
    touches.end(2, {250, 50}, 20);
    touches.end(1, {400, 400}, 30);
    // Finger 1 has ended, so the move has no target, although the point lies on the left quad.
    touches.move(1, {1, 1}, 40); // no longer down: nothing
    // Five calls give ten entries: each event is logged by its target first and then by the
    // container.
    EXPECT_EQ(log,
              (std::vector<std::string>{"left 1 began", "buttons", "right 2 began", "buttons", "left 1 moved",
                                        "buttons", "right 2 ended", "buttons", "left 1 ended", "buttons"}));
    // Both fingers have ended, and the stray move must not have brought one back.
    EXPECT_EQ(touches.activeCount(), 0);
}
