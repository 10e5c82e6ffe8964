/*
 * Gives null while unavailable, before anything is counted; otherwise each context gets the same
 * log, so calls on several contexts are kept in call order.
 */
#include "doubles/services/RecordingExtensionContextFactory.hpp"

namespace platform {

std::shared_ptr<ExtensionContext> RecordingExtensionContextFactory::create(const std::string& extensionId,
                                                                           const std::string& contextType)
{
    if (!_available) {
        return nullptr;
    }
    ++_made;
    _contextTypes.push_back(contextType);
    return std::make_shared<RecordingExtensionContext>(_log, extensionId);
}

} // namespace platform
