/*
 * Checks how events reach listeners when the listeners themselves interfere. Callbacks add,
 * remove, stop or even destroy the dispatcher in the middle of a dispatch, and the tests compare
 * which calls were still made. Typed listeners are also checked to react to the event's class as
 * well as its type string.
 */
#include "platform/core/EventDispatcher.hpp"

#include "platform/core/KeyboardEvent.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Event;
using platform::EventDispatcher;
using platform::ListenerId;

TEST(EventDispatcher, CallsListenersInOrderAndHandlesChangesDuringDispatch)
{
    EventDispatcher d;
    std::vector<std::string> calls;
    // Filled in only after the second listener is registered, which therefore captures it by
    // reference and reads the real id when it runs.
    ListenerId third = 0;
    d.addEventListener("ping", [&](Event&) {
        calls.push_back("first");
        // Added now: not part of this dispatch.
        d.addEventListener("ping", [&](Event&) { calls.push_back("late"); });
    });
    d.addEventListener("ping", [&](Event&) {
        calls.push_back("second");
        d.removeEventListener(third);
    });
    third = d.addEventListener("ping", [&](Event&) { calls.push_back("third"); });
    d.addEventListener("other", [&](Event&) { calls.push_back("other"); });

    d.dispatchEventWith("ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    d.dispatchEventWith("ping");
    // The first listener adds another "late" in this dispatch too, but only the one from the
    // previous dispatch is called.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "late"}));
    // The id was already removed during the first dispatch, so there is nothing left to remove.
    EXPECT_FALSE(d.removeEventListener(third));
}

TEST(EventDispatcher, StopImmediatePropagationAndPreventDefault)
{
    EventDispatcher d;
    int after = 0;
    d.addEventListener("keyDown", [](Event& e) {
        e.preventDefault();
        e.stopImmediatePropagation();
    });
    d.addEventListener("keyDown", [&](Event&) { ++after; });

    platform::KeyboardEvent cancelable(platform::KeyboardEvent::KEY_DOWN, 65);
    d.dispatchEvent(cancelable);
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(cancelable.isDefaultPrevented());

    // Same type string but the base class: whether an event can be prevented depends on the event
    // object, not its name.
    Event plain("keyDown");
    d.dispatchEvent(plain);
    EXPECT_FALSE(plain.isDefaultPrevented()) << "only cancelable events can be prevented";
}

TEST(EventDispatcher, ListenerMayDestroyTheDispatcher)
{
    auto d = std::make_unique<EventDispatcher>();
    int later = 0;
    // Destroys the dispatcher while its own dispatch is still on the stack. Dispatch must then
    // neither use its members again nor go on to the second listener.
    d->addEventListener("close", [&](Event&) { d.reset(); });
    d->addEventListener("close", [&](Event&) { ++later; });
    d->dispatchEventWith("close");
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcher, TypedListenersSkipOtherEventClasses)
{
    EventDispatcher d;
    std::vector<std::uint32_t> codes;
    d.addEventListener<platform::KeyboardEvent>(
        "keyDown", [&](platform::KeyboardEvent& e) { codes.push_back(e.keyCode()); });
    // A plain Event under the keyboard type name is skipped, not cast; a cast would read a key
    // code that is not there.
    d.dispatchEventWith("keyDown");
    platform::KeyboardEvent key(platform::KeyboardEvent::KEY_DOWN, 70);
    d.dispatchEvent(key);
    EXPECT_EQ(codes, std::vector<std::uint32_t>{70});
    d.removeEventListeners();
    EXPECT_FALSE(d.hasEventListener("keyDown"));
}
