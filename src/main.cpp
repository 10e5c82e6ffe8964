#include "platform/app/Runtime.hpp"

#include <cstdio>
#include <exception>

int main(int /*argc*/, char** /*argv*/)
{
    try {
        // Until the game takes over, the window shows the empty stage until it is closed.
        platform::Runtime runtime;
        runtime.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovi-dedavuvu: %s\n", e.what());
        return 1;
    }
    return 0;
}
