#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

// The pixels of a PNG file that another core decodes, so that building a scene does not wait for
// pictures it does not show yet. Nothing of it is seen outside the display layer: whoever needs
// the pixels takes them, waiting for the worker or, when no worker has begun, decoding them on
// its own thread; the pixels are the same whichever thread decodes them.
class PendingPicture final : public std::enable_shared_from_this<PendingPicture> {
    struct Token {};

public:
    // Queues the decode of bytes (a whole PNG file); origin names the file in errors.
    static std::shared_ptr<PendingPicture> start(std::vector<unsigned char> bytes, std::string origin);
    PendingPicture(Token, std::vector<unsigned char> bytes, std::string origin);
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;
    ~PendingPicture();

    // The decoded pixels (see PngPicture::decode); the caller owns the surface. Once only: later
    // calls throw std::logic_error. Throws std::runtime_error naming the file when it cannot be
    // decoded. Main thread.
    SDL_Surface* take();

    // Worker thread: decodes now unless the decode has begun elsewhere.
    void runQueued();

private:
    enum class State { QUEUED, RUNNING, DONE, TAKEN };

    // Decodes the bytes into _surface or _error and wakes the waiters.
    void decode();

    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::QUEUED;
    std::vector<unsigned char> _bytes;
    std::string _origin;
    SDL_Surface* _surface = nullptr;
    std::string _error;
};

} // namespace platform
