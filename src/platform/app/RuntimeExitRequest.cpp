/*
 * Forwards an exit request to the runtime through a raw pointer, which is followed only while the
 * watch reports it alive.
 */
#include "platform/app/RuntimeExitRequest.hpp"

#include "platform/app/Runtime.hpp"

namespace platform {

RuntimeExitRequest::RuntimeExitRequest(Runtime& runtime) : _runtime(&runtime), _alive(runtime.watch())
{
}

void RuntimeExitRequest::requestExit()
{
    if (_alive.alive()) {
        _runtime->requestExit();
    }
}

} // namespace platform
