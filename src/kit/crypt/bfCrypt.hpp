#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// The kit's two-layer text cipher: DES in ECB mode with PKCS#5 padding, written as Base64.
//
// encrypt: the text is enciphered under the sub-key and written as Base64; that text, "#" and
// the sub-key are enciphered again under the key and written as Base64. decrypt undoes both
// layers and adopts the sub-key it finds, so any instance with the same key reads the text,
// whatever its own sub-key.
//
// Keys are texts of 8 ASCII characters (8 bytes). The defaults are settings: the application
// hands its configured ones to setDefaultKeys at start-up; until then the compiled-in ones apply.
// Keys are never written anywhere by this class.
class bfCrypt final {
public:
    static constexpr std::string_view BUILT_IN_KEY = "Wm4tKe9q";
    static constexpr std::string_view BUILT_IN_SUB_KEY = "Jz7cNa2h";

    // The keys that empty key texts select from now on; an empty text here restores the
    // compiled-in one. Fails like setKey and setSubKey, leaving both defaults as they were.
    static void setDefaultKeys(std::string_view key, std::string_view subKey);

    // setKey(key), then setSubKey(subKey).
    explicit bfCrypt(std::string_view key = "", std::string_view subKey = "");

    // An empty text selects the default key. The text is cut to its first 8 characters; fewer,
    // or 8 that are not 8 bytes, fail with std::invalid_argument "La KEY no es del tamaño
    // esperado".
    void setKey(std::string_view text);

    // The same for the sub-key, failing with "La SUBKEY no es del tamaño esperado".
    void setSubKey(std::string_view text);

    // The enciphered text, or "" on any failure.
    std::string encrypt(std::string_view text) const;

    // The plain text, or "" on any failure (bad Base64, bad padding, no "#", a sub-key of 1 to 7
    // characters). The sub-key found in the text is adopted even when the inner layer then fails.
    std::string decrypt(std::string_view text);

    // The sub-key in use, as text.
    std::string subKey() const;

private:
    using Key = std::array<std::uint8_t, 8>;

    static Key makeKey(std::string_view text, std::string_view fallback, const char* error);

    Key _key{};
    Key _subKey{};
};

} // namespace kit
