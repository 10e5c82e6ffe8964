#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <vector>

namespace platform {

// An image that shows a list of textures in turn at a frame rate, when moved forward by the
// animation clock (add it to a Juggler). Frame i is shown from i / fps to (i + 1) / fps seconds.
// A looping clip starts over after its last frame; a clip that plays once stops on its last frame
// and is complete once that frame has had its full time. Event::COMPLETE is dispatched at the end
// of each pass (once for a clip that plays once). The clip keeps the size of its first frame.
class MovieClip final : public Image, public Animatable {
public:
    // textures: at least one; fps: frames per second (above 0). Throws std::invalid_argument.
    explicit MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps = 12.0);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    // The frame shown, from 0.
    int currentFrame() const { return _currentFrame; }
    // Shows a frame (clamped to the clip) from its start: the clip is no longer complete.
    void setCurrentFrame(int frame);

    double fps() const { return _fps; }
    // Changes the rate; the current frame keeps its place.
    void setFps(double fps);
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }

    void play() { _playing = true; }
    void pause() { _playing = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return _playing; }
    // True for a clip that plays once and has shown its last frame for its full time.
    bool isComplete() const;

    // Seconds of one pass, and the seconds played in the current pass.
    double totalTime() const { return numFrames() / _fps; }
    double currentTime() const { return _currentTime; }

    void advanceTime(double seconds) override;

private:
    void showFrame(int frame);

    std::vector<std::shared_ptr<Texture>> _frames;
    double _fps;
    bool _loop = true;
    bool _playing = true;
    int _currentFrame = 0;
    double _currentTime = 0.0;
};

} // namespace platform
