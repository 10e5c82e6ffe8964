#pragma once

#include <memory>

namespace platform {

class PendingPicture;

// The few threads that decode pictures beside the main thread: one fewer than the machine's cores,
// at most MAX_THREADS, none on a single core (every picture is then decoded where it is first
// needed). Static only; the threads start with the first picture queued and end with the process.
class DecodeWorkers final {
public:
    DecodeWorkers() = delete;

    // Enough to decode a stage's sheets side by side without crowding the main thread out.
    static constexpr unsigned MAX_THREADS = 4;

    // Queues the decode; a picture whose owners are all gone before a worker reaches it is
    // skipped. False when there are no workers.
    static bool queue(std::weak_ptr<PendingPicture> picture);
    // How many threads decode.
    static unsigned threads();
};

} // namespace platform
