// An enciphered record as BCookie reads one with a key: deciphered, then read as JSON text.
#include "kit/crypt/bfCrypt.hpp"
#include "platform/storage/JsonText.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static kit::bfCrypt crypt;
    const std::string plain = crypt.decrypt(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!plain.empty()) {
        try {
            static_cast<void>(platform::JsonText::parse(plain));
        } catch (const nlohmann::json::exception&) {
        } catch (const std::length_error&) {
        }
        static_cast<void>(crypt.encrypt(plain));
    }
    return 0;
}
