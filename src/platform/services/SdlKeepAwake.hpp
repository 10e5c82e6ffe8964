#pragma once

#include "platform/services/KeepAwake.hpp"

namespace platform {

// Through SDL's screen-saver switch. May only be called once SDL's video is started.
class SdlKeepAwake final : public KeepAwake {
public:
    void keepAwake(bool on) override;
};

} // namespace platform
