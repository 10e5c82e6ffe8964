/*
 * Runs queued work on a small pool of threads created at the first use. queue hands a weak
 * reference to the pool, and a sleeping worker wakes, takes the oldest one and runs it if it still
 * has an owner. One mutex guards both the queue and the stop flag, and it is not held while work
 * runs.
 */
#include "platform/core/WorkerThreads.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

class Pool final {
public:
    explicit Pool(unsigned count)
    {
        for (unsigned i = 0; i < count; ++i) {
            _threads.emplace_back([this] { work(); });
        }
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool()
    {
        {
            // The flag is set under the lock so that a worker cannot miss it between testing its
            // condition and going to sleep. Queued work is dropped, so the joins wait just for
            // work already running.
            const std::lock_guard lock(_mutex);
            _stopping = true;
            _queue.clear();
        }
        _wake.notify_all();
        for (std::thread& t : _threads) {
            t.join();
        }
    }

    unsigned size() const { return static_cast<unsigned>(_threads.size()); }

    void push(std::weak_ptr<QueuedWork> work)
    {
        {
            const std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
        }
        _wake.notify_one();
    }

private:
    void work()
    {
        for (;;) {
            std::weak_ptr<QueuedWork> next;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
                if (_stopping) {
                    return;
                }
                next = std::move(_queue.front());
                _queue.pop_front();
            }
            // The strong reference keeps the work alive while it runs, even if its other owners
            // let go meanwhile.
            if (const auto work = next.lock()) {
                work->runQueued();
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::weak_ptr<QueuedWork>> _queue;
    bool _stopping = false;
    // Declared last, because the threads use the members above as soon as they start.
    std::vector<std::thread> _threads;
};

Pool& pool()
{
    // hardware_concurrency may return 0 when the count is unknown; the inner max keeps the
    // subtraction from wrapping around. So 0 or 1 core gives 0 workers, 4 give 3, and 16 give 4.
    static Pool instance(
        std::min(WorkerThreads::MAX_THREADS, std::max(1U, std::thread::hardware_concurrency()) - 1));
    return instance;
}

} // namespace

bool WorkerThreads::queue(std::weak_ptr<QueuedWork> work)
{
    Pool& p = pool();
    if (p.size() == 0) {
        return false;
    }
    p.push(std::move(work));
    return true;
}

unsigned WorkerThreads::count()
{
    return pool().size();
}

} // namespace platform
