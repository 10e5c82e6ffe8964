/*
 * Keeps a playback time within one pass and derives the shown frame from it as floor(time × fps).
 * advanceTime moves that time, wraps or stops it at the end of the pass, and hands the frame to
 * showFrame, which swaps the texture. Seeking and stopping set the time and frame together, so the
 * two stay in step.
 */
#include "platform/display/MovieClip.hpp"

#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

// Frame times add up many small steps; this much short of a frame's end counts as its end.
constexpr double TIME_EPSILON = 1e-9;

// Runs while the Image base is built, before the constructor's own checks, so an empty list must
// be refused here.
std::shared_ptr<Texture> firstFrame(const std::vector<std::shared_ptr<Texture>>& textures)
{
    if (textures.empty() || !textures.front()) {
        throw std::invalid_argument("a movie clip needs at least one frame");
    }
    return textures.front();
}

} // namespace

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps)
    : Image(firstFrame(textures)), _frames(std::move(textures)), _fps(fps)
{
    // Written as a negation so that NaN is refused too.
    if (!(fps > 0.0)) {
        throw std::invalid_argument("a movie clip needs a frame rate above 0, not " + std::to_string(fps));
    }
    for (const auto& t : _frames) {
        if (!t) {
            throw std::invalid_argument("a movie clip frame has no texture");
        }
    }
}

void MovieClip::setCurrentFrame(int frame)
{
    frame = std::clamp(frame, 0, numFrames() - 1);
    _currentTime = frame / _fps;
    showFrame(frame);
}

void MovieClip::setFps(double fps)
{
    if (!(fps > 0.0)) {
        throw std::invalid_argument("a movie clip needs a frame rate above 0, not " + std::to_string(fps));
    }
    // Keeps time × fps unchanged: 0.5 s at 12 fps is frame 6, and at 24 fps becomes 0.25 s, still
    // frame 6.
    _currentTime = _currentTime * _fps / fps;
    _fps = fps;
}

void MovieClip::stop()
{
    _playing = false;
    setCurrentFrame(0);
}

bool MovieClip::isComplete() const
{
    return !_loop && _currentTime + TIME_EPSILON >= totalTime();
}

void MovieClip::showFrame(int frame)
{
    // The texture is compared as well, so a clip whose texture was replaced gets its frame's own
    // back.
    if (frame != _currentFrame || texture() != _frames[frame]) {
        _currentFrame = frame;
        setTexture(_frames[frame]);
    }
}

void MovieClip::advanceTime(double seconds)
{
    if (!_playing || seconds <= 0.0) {
        return;
    }
    const double total = totalTime();
    if (!_loop && _currentTime + TIME_EPSILON >= total) {
        return;
    }
    _currentTime += seconds;
    if (_currentTime + TIME_EPSILON < total) {
        showFrame(
            std::min(numFrames() - 1, static_cast<int>(std::floor(_currentTime * _fps + TIME_EPSILON))));
        return;
    }
    if (_loop) {
        _currentTime = std::fmod(_currentTime, total);
        // A time just short of total passes through fmod unchanged; without this the last frame
        // would show again instead of the first.
        if (_currentTime + TIME_EPSILON >= total) {
            _currentTime = 0.0;
        }
        showFrame(
            std::min(numFrames() - 1, static_cast<int>(std::floor(_currentTime * _fps + TIME_EPSILON))));
    } else {
        _currentTime = total;
        showFrame(numFrames() - 1);
    }
    // Comes after the time and frame are settled, so listeners see the new state. One call
    // dispatches at most once, however many passes the step spans.
    dispatchEventWith(std::string(Event::COMPLETE));
}

} // namespace platform
