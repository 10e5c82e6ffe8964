/*
 * Decodes a picture once, on whichever thread claims it first, and hands its pixels to one caller.
 * The state goes from QUEUED to RUNNING, DONE and TAKEN under _mutex; whoever moves it to RUNNING
 * must call decode. Failures are kept as text and thrown by take.
 */
#include "platform/display/PendingPicture.hpp"

#include "platform/display/DecodeWorkers.hpp"
#include "platform/display/PngPicture.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

#include <SDL.h>

namespace platform {

std::shared_ptr<PendingPicture> PendingPicture::start(std::vector<unsigned char> bytes, std::string origin)
{
    auto picture = std::make_shared<PendingPicture>(Token{}, std::move(bytes), std::move(origin));
    DecodeWorkers::queue(picture);
    return picture;
}

PendingPicture::PendingPicture(Token, std::vector<unsigned char> bytes, std::string origin)
    : _bytes(std::move(bytes)), _origin(std::move(origin))
{
}

PendingPicture::~PendingPicture()
{
    // Frees pixels that were decoded but never taken.
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
}

void PendingPicture::runQueued()
{
    {
        const std::lock_guard lock(_mutex);
        // take claimed it first, so the worker has nothing to do.
        if (_state != State::QUEUED) {
            return;
        }
        _state = State::RUNNING;
    }
    decode();
}

SDL_Surface* PendingPicture::take()
{
    std::unique_lock lock(_mutex);
    if (_state == State::TAKEN) {
        throw std::logic_error("the pixels of \"" + _origin + "\" were taken already");
    }
    if (_state == State::QUEUED) {
        // No worker has reached it: waiting behind the queue would be slower than decoding here.
        _state = State::RUNNING;
        // decode locks _mutex itself, so holding it here would deadlock.
        lock.unlock();
        decode();
        lock.lock();
    }
    _done.wait(lock, [this] { return _state == State::DONE; });
    // Set before the error check, so a failed decode also reports its error once.
    _state = State::TAKEN;
    if (_surface == nullptr) {
        throw std::runtime_error(_error);
    }
    return std::exchange(_surface, nullptr);
}

void PendingPicture::decode()
{
    SDL_Surface* surface = nullptr;
    std::string error;
    try {
        // Runs unlocked: only the claiming thread touches _bytes now.
        surface = PngPicture::decode(_bytes, _origin);
    } catch (const std::exception& e) {
        error = e.what();
    }
    {
        const std::lock_guard lock(_mutex);
        _surface = surface;
        _error = std::move(error);
        _state = State::DONE;
        // The compressed bytes are not needed again.
        std::vector<unsigned char>().swap(_bytes);
    }
    _done.notify_all();
}

} // namespace platform
