#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// An ordered list of callbacks for one kind of notification. A callback removed while the
// list is being called is not called any more, even later in the same pass; one added
// during a pass is first called on the next pass.
template <typename... Args> class CallbackList final {
public:
    using Callback = std::function<void(Args...)>;
    // Identifies one added callback; 0 is never handed out.
    using Id = std::uint64_t;

    Id add(Callback callback)
    {
        const Id id = _nextId++;
        _entries.emplace_back(id, std::make_shared<Callback>(std::move(callback)));
        return id;
    }

    // Returns false when the id is not (or no longer) in the list.
    bool remove(Id id)
    {
        const auto it = std::find_if(_entries.begin(), _entries.end(),
                                     [id](const Entry& entry) { return entry.first == id; });
        if (it == _entries.end()) {
            return false;
        }
        _entries.erase(it);
        return true;
    }

    bool empty() const { return _entries.empty(); }

    // Calls the callbacks in the order they were added until one of them makes
    // stopRequested() true.
    template <typename StopRequested> void callUntil(StopRequested stopRequested, Args... args)
    {
        const std::vector<Entry> pass = _entries;
        for (const Entry& entry : pass) {
            if (stopRequested()) {
                return;
            }
            if (contains(entry.first)) {
                (*entry.second)(args...);
            }
        }
    }

    void call(Args... args)
    {
        callUntil([] { return false; }, args...);
    }

private:
    // Shared so that a pass keeps a callback alive while it removes itself.
    using Entry = std::pair<Id, std::shared_ptr<Callback>>;

    bool contains(Id id) const
    {
        return std::any_of(_entries.begin(), _entries.end(),
                           [id](const Entry& entry) { return entry.first == id; });
    }

    std::vector<Entry> _entries;
    Id _nextId = 1;
};

} // namespace platform
