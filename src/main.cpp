#include "platform/app/Device.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

#include <cstdio>
#include <exception>

int main(int /*argc*/, char** /*argv*/)
{
    try {
        // Until the game takes over, the window shows the empty stage until it is closed.
        platform::Runtime runtime;
        // Sound, records, settings and services, in the user's folders named after the game.
        const platform::Device device = platform::Device::desktop(runtime, "tovi-dedavuvu");
        // A dark blue rather than black, so that the empty stage shows where the window is.
        runtime.stage().setColor(0x1c2340);
        runtime.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovi-dedavuvu: %s\n", e.what());
        return 1;
    }
    return 0;
}
