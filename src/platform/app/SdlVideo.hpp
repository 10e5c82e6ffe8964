#pragma once

namespace platform {

// Holds SDL's video and event subsystems open for its lifetime (SDL counts the holders).
class SdlVideo final {
public:
    // driver: the video driver to use ("offscreen"), or null for SDL's choice. Throws
    // std::runtime_error with SDL's message when video cannot start.
    explicit SdlVideo(const char* driver);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

} // namespace platform
