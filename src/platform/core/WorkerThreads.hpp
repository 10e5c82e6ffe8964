#pragma once

#include <memory>

namespace platform {

// A piece of work the worker threads may run (see Deferred).
class QueuedWork {
public:
    QueuedWork() = default;
    QueuedWork(const QueuedWork&) = delete;
    QueuedWork& operator=(const QueuedWork&) = delete;
    virtual ~QueuedWork() = default;
    // Worker thread: runs the work unless it has begun elsewhere.
    virtual void runQueued() = 0;
};

// The few threads that decode pictures and sounds beside the main thread, so that loading does
// not wait for what is not shown or heard yet: one fewer than the machine's cores, at most
// MAX_THREADS, none on a single core. Only work whose result the main thread takes goes here
// (Deferred); the game itself has one thread. Static only; the threads start with the first work
// queued and end with the process.
class WorkerThreads final {
public:
    WorkerThreads() = delete;

    // Enough to decode a stage's sheets side by side without crowding the main thread out.
    static constexpr unsigned MAX_THREADS = 4;

    // Queues the work, oldest first; work whose owners are all gone before a worker reaches it is
    // skipped. False when there are no workers: the work then runs where its result is taken.
    static bool queue(std::weak_ptr<QueuedWork> work);
    // How many threads there are.
    static unsigned count();
};

} // namespace platform
