/*
 * Exercises the callback list, the extension context factories and the system description. The
 * list test changes the list from inside its own callbacks and compares the order of calls. The
 * context test sets the desktop factory, which yields null, against the recording double, which
 * logs calls until a context is disposed.
 */
#include "doubles/services/RecordingExtensionContextFactory.hpp"
#include "platform/services/CallbackList.hpp"
#include "platform/services/DesktopExtensionContextFactory.hpp"
#include "platform/services/ExtensionContext.hpp"
#include "platform/services/UnameOsInfo.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(CallbackList, RemovalDuringACallTakesEffectAtOnceAndAdditionsWaitForTheNextCall)
{
    platform::CallbackList<int> list;
    std::vector<std::string> calls;
    // Declared ahead because the first callback captures it by reference; the real id is assigned
    // once the second callback is added.
    platform::CallbackList<int>::Id second = 0;
    list.add([&](int n) {
        calls.push_back("first " + std::to_string(n));
        list.remove(second);
        list.add([&](int m) { calls.push_back("added " + std::to_string(m)); });
    });
    second = list.add([&](int n) { calls.push_back("second " + std::to_string(n)); });
    const auto self = list.add([&](int n) { calls.push_back("self " + std::to_string(n)); });
    list.add([&](int) { list.remove(self); });

    list.call(1);
    list.call(2);
    // In call 1 the first callback removes "second" before its turn, and "self" runs before the
    // last callback removes it. In call 2 the callback added during call 1 runs, while the one
    // added during call 2 does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "self 1", "first 2", "added 2"}));
    EXPECT_FALSE(list.remove(second));
}

TEST(ExtensionContexts, DesktopMakesNoneAndTheDoubleRecordsCalls)
{
    platform::DesktopExtensionContextFactory desktop;
    EXPECT_EQ(desktop.create("com.brackenfold.nativeextensions.mute", ""), nullptr);

    platform::RecordingExtensionContextFactory factory;
    const auto context = factory.create("com.brackenfold.nativeextensions.mute", "");
    ASSERT_TRUE(context);
    context->call("MuteSoloAmbientSound");
    context->call("MuteAmbientSound");
    context->dispose();
    // A second dispose must not raise the count, and the call after it must leave no record.
    context->dispose();
    context->call("MuteMediaAmbientSound");
    EXPECT_EQ(factory.contextsMade(), 1);
    EXPECT_EQ(factory.contextsDisposed(), 1);
    using Call = platform::RecordingExtensionContextFactory::Call;
    EXPECT_EQ(factory.calls(),
              (std::vector<Call>{{"com.brackenfold.nativeextensions.mute", "MuteSoloAmbientSound"},
                                 {"com.brackenfold.nativeextensions.mute", "MuteAmbientSound"}}));
    factory.setAvailable(false);
    EXPECT_EQ(factory.create("com.brackenfold.nativeextensions.mute", ""), nullptr);
    // A refused create does not count as a context made.
    EXPECT_EQ(factory.contextsMade(), 1);
}

TEST(UnameOsInfo, NamesSystemReleaseAndMachine)
{
    const std::string description = platform::UnameOsInfo().description();
    std::istringstream words(description);
    std::string system;
    std::string release;
    std::string machine;
    std::string extra;
    // With exactly three words the fourth read fails and leaves extra empty; a space inside a part
    // would show up there.
    words >> system >> release >> machine >> extra;
    EXPECT_EQ(system, "Linux") << description;
    EXPECT_FALSE(release.empty()) << description;
    EXPECT_FALSE(machine.empty()) << description;
    EXPECT_TRUE(extra.empty()) << description;
}

} // namespace
