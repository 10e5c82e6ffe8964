/*
 * Checks work handed to worker threads and collected once. start() queues a callable, and take()
 * returns its result, rethrows its exception, or runs it on the calling thread if no worker has
 * begun it. To hold work in the queued state long enough to test that, a helper blocks all the
 * workers until it is told to release them.
 */
#include "platform/core/Deferred.hpp"

#include "platform/core/WorkerThreads.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::Deferred;
using platform::WorkerThreads;

// Keeps every worker thread busy until released, so that work queued meanwhile waits.
class BusyWorkers final {
public:
    // Queues one blocker per worker, then waits until all are running, not merely queued;
    // otherwise a free worker could pick up the work under test. Waiting gives up the mutex, which
    // the blockers need to count themselves in. With no workers, 0 equals 0 and it returns at
    // once.
    BusyWorkers()
    {
        for (unsigned i = 0; i < WorkerThreads::count(); ++i) {
            _blockers.push_back(Deferred<int>::start([this] {
                std::unique_lock lock(_mutex);
                ++_started;
                _changed.notify_all();
                _changed.wait(lock, [this] { return _released; });
                return 0;
            }));
        }
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _started == _blockers.size(); });
    }
    // The blockers use this object's mutex and flag, so they must finish before the members are
    // destroyed.
    ~BusyWorkers() { release(); }

    // Sets the flag under the mutex so that no blocker misses the wake-up between its check and
    // its sleep. The lock is dropped before take(), because a waking blocker needs it to return. A
    // second call, as from the destructor after the test's own, finds the list empty.
    void release()
    {
        {
            const std::lock_guard lock(_mutex);
            _released = true;
        }
        _changed.notify_all();
        for (auto& blocker : _blockers) {
            blocker->take();
        }
        _blockers.clear();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::size_t _started = 0;
    bool _released = false;
    std::vector<std::shared_ptr<Deferred<int>>> _blockers;
};

} // namespace

TEST(Deferred, GivesTheResultOnceAndReleasesWhatTheWorkHeld)
{
    auto held = std::make_shared<std::string>("pixels");
    const std::weak_ptr<std::string> watch = held;
    auto deferred = Deferred<std::string>::start([held] { return *held + " decoded"; });
    // Leaves the work's captured copy as the only owner, so the weak pointer shows when the work
    // is destroyed.
    held.reset();
    EXPECT_EQ(deferred->take(), "pixels decoded");
    EXPECT_TRUE(watch.expired()) << "what the work captured goes once it has run";
    EXPECT_THROW(deferred->take(), std::logic_error);
}

TEST(Deferred, WhatTheWorkThrowsIsThrownByTake)
{
    auto deferred =
        Deferred<int>::start([]() -> int { throw std::runtime_error("cannot decode \"x.png\""); });
    try {
        deferred->take();
        // Reached only if take() returns normally, which the catch alone would let pass.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot decode \"x.png\"");
    }
}

TEST(Deferred, TakingWorkNoWorkerHasBegunRunsItHereAndDroppedWorkNeverRuns)
{
    if (WorkerThreads::count() == 0) {
        GTEST_SKIP() << "a single core: every work runs where it is taken";
    }
    BusyWorkers busy;
    std::atomic<int> dropRuns = 0;
    // Dropping the returned pointer while all workers are blocked abandons the work before it can
    // begin. The counter is atomic since a worker would be the one to raise it.
    Deferred<int>::start([&dropRuns] { return ++dropRuns; }).reset();
    const auto here = std::this_thread::get_id();
    auto queued = Deferred<std::thread::id>::start([] { return std::this_thread::get_id(); });
    // With every worker blocked, a take() that waited for one would hang here.
    EXPECT_EQ(queued->take(), here) << "the taker does not wait behind the queue";

    busy.release();
    // What a worker would take next has been dropped; give the workers time to skip it.
    auto after = Deferred<int>::start([] { return 7; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(after->take(), 7);
    EXPECT_EQ(dropRuns.load(), 0);
}
