#include "platform/storage/JsonText.hpp"

#include <stdexcept>
#include <string>

namespace platform {

nlohmann::json JsonText::parse(std::string_view text)
{
    const nlohmann::json::parser_callback_t bound = [](int depth, nlohmann::json::parse_event_t event,
                                                       nlohmann::json& /*parsed*/) {
        // The callback sees an array or object start at the depth of its container.
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= MAX_DEPTH) {
            throw std::length_error("it nests arrays and objects more than " + std::to_string(MAX_DEPTH) +
                                    " deep");
        }
        return true;
    };
    return nlohmann::json::parse(text.begin(), text.end(), bound);
}

} // namespace platform
