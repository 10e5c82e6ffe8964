#pragma once

namespace platform {

// How the SDL_mixer device is opened.
struct SdlSoundOptions {
    // Output rate in frames a second; every sound is converted to it on load.
    int frequency = 44100;
    // How many plays can sound at once; a play beyond that gets no channel.
    int mixerChannels = 32;
    // Frames per mixer buffer: the latency of a transform change or a stop.
    int bufferFrames = 1024;
    // The transform volume that plays at the mixer's full level. The game asks for volumes
    // up to 1.4, so 1.5 keeps every volume it uses distinct and never clips a channel.
    double fullScaleVolume = 1.5;
};

} // namespace platform
