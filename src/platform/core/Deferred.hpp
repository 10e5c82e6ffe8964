#pragma once

#include "platform/core/WorkerThreads.hpp"

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace platform {

// A result that a worker thread (WorkerThreads) works out meanwhile. Whoever needs it takes it:
// waiting for the worker or, when no worker has begun, working it out on its own thread, so that
// taking never waits behind other queued work. The work must give the same result whichever
// thread runs it, and touch nothing but what it captured.
template <class T> class Deferred final : public QueuedWork {
    struct Token {};

public:
    // Queues work, which runs once; what it captured is released as soon as it has run.
    static std::shared_ptr<Deferred> start(std::function<T()> work)
    {
        auto deferred = std::make_shared<Deferred>(Token{}, std::move(work));
        WorkerThreads::queue(deferred);
        return deferred;
    }
    Deferred(Token, std::function<T()> work) : _work(std::move(work)) {}

    // The result, once: later calls throw std::logic_error. What the work threw is thrown here.
    T take()
    {
        std::unique_lock lock(_mutex);
        if (_state == State::TAKEN) {
            throw std::logic_error("a deferred result was taken twice");
        }
        if (_state == State::QUEUED) {
            _state = State::RUNNING;
            lock.unlock();
            run();
            lock.lock();
        }
        _done.wait(lock, [this] { return _state == State::DONE; });
        _state = State::TAKEN;
        if (_error) {
            std::rethrow_exception(std::exchange(_error, nullptr));
        }
        T result = std::move(*_result);
        _result.reset();
        return result;
    }

    void runQueued() override
    {
        {
            const std::lock_guard lock(_mutex);
            if (_state != State::QUEUED) {
                return;
            }
            _state = State::RUNNING;
        }
        run();
    }

private:
    enum class State { QUEUED, RUNNING, DONE, TAKEN };

    // Only the thread that moved the state to RUNNING gets here.
    void run()
    {
        std::optional<T> result;
        std::exception_ptr error;
        try {
            result.emplace(_work());
        } catch (...) {
            error = std::current_exception();
        }
        _work = nullptr;
        {
            const std::lock_guard lock(_mutex);
            _result = std::move(result);
            _error = error;
            _state = State::DONE;
        }
        _done.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::QUEUED;
    std::function<T()> _work;
    std::optional<T> _result;
    std::exception_ptr _error;
};

} // namespace platform
