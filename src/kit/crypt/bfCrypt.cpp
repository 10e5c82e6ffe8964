/*
 * Enciphers text twice and writes it as Base64, and undoes the same. The helpers form two mirrored
 * chains: seal pads, enciphers and encodes, while unseal decodes, deciphers and checks the
 * padding, passing a failed step outward as an empty optional. The class runs its chain once under
 * the sub-key and once under the key, and turns failures into an empty string. The two default
 * keys are shared by all instances but read only when a key is set, so changing them leaves keys
 * already set as they are. encrypt leaves the object alone, whereas decrypt may replace its
 * sub-key.
 */
#include "kit/crypt/bfCrypt.hpp"

#include <optional>
#include <stdexcept>
#include <vector>

#include <nettle/base64.h>
#include <nettle/des.h>

namespace kit {

namespace {

constexpr const char* KEY_SIZE_ERROR = "La KEY no es del tamaño esperado";
constexpr const char* SUB_KEY_SIZE_ERROR = "La SUBKEY no es del tamaño esperado";
constexpr std::size_t KEY_CHARACTERS = 8;

// Each holds the 8 bytes of an accepted key; setKey and setSubKey read them when their text is
// empty.
std::string defaultKey(bfCrypt::BUILT_IN_KEY);
std::string defaultSubKey(bfCrypt::BUILT_IN_SUB_KEY);

using Bytes = std::vector<std::uint8_t>;

// The first `count` characters of a UTF-8 text (fewer when it has fewer).
std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // UTF-8 continuation bytes have the bit form 10xxxxxx, so a byte outside it begins a
        // character. In "ñ" (C3 B1), C3 counts and B1 does not.
        const bool startsCharacter = (static_cast<unsigned char>(text[index]) & 0xC0U) != 0x80U;
        if (startsCharacter) {
            // The cut waits for the start of the character after the last wanted one, so a
            // multi-byte character at the end keeps all its bytes. The result is a view into the
            // caller's text and must not outlive it.
            if (characters == count) {
                return text.substr(0, index);
            }
            ++characters;
        }
    }
    return text;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t characters = 0;
    for (const char byte : text) {
        characters += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1U : 0U;
    }
    return characters;
}

// Adds 1 to 8 bytes, each holding the number added: 5 bytes of text get three bytes of 3, and 8
// bytes get a whole extra block of 8s. A full block is added even then, because unpad reads the
// last byte as a length in every case.
Bytes pad(std::string_view text)
{
    Bytes bytes(text.begin(), text.end());
    const std::size_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.insert(bytes.end(), padding, static_cast<std::uint8_t>(padding));
    return bytes;
}

std::optional<std::string> unpad(const Bytes& bytes)
{
    // Must come first: back() needs a byte to read, and a length of at least one block keeps the
    // subtraction of up to 8 below from wrapping round.
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) {
        return std::nullopt;
    }
    const std::size_t padding = bytes.back();
    if (padding == 0 || padding > DES_BLOCK_SIZE) {
        return std::nullopt;
    }
    // Every padding byte has to agree with the last one: an ending of 01 03 03 claims three bytes,
    // but the first of them is 1, so the text is refused. Deciphering with another key usually
    // ends here or at the range test.
    for (std::size_t index = bytes.size() - padding; index < bytes.size(); ++index) {
        if (bytes[index] != padding) {
            return std::nullopt;
        }
    }
    return std::string(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(padding));
}

des_ctx schedule(const std::array<std::uint8_t, 8>& key)
{
    des_ctx context;
    // The answer only tells weak keys apart; the schedule is made for them too.
    des_set_key(&context, key.data());
    return context;
}

Bytes encipher(const Bytes& plain, const std::array<std::uint8_t, 8>& key)
{
    const des_ctx context = schedule(key);
    Bytes out(plain.size());
    // Nettle's DES takes any whole number of blocks and treats each on its own: ECB.
    des_encrypt(&context, plain.size(), out.data(), plain.data());
    return out;
}

std::optional<Bytes> decipher(const Bytes& data, const std::array<std::uint8_t, 8>& key)
{
    // Nettle's DES takes whole blocks only, so decoded data of another length is turned away
    // before the call. This is also where an empty text fails, since it decodes without error to
    // no bytes.
    if (data.empty() || data.size() % DES_BLOCK_SIZE != 0) {
        return std::nullopt;
    }
    const des_ctx context = schedule(key);
    Bytes out(data.size());
    des_decrypt(&context, data.size(), out.data(), data.data());
    return out;
}

std::string toBase64(const Bytes& bytes)
{
    // The raw encoder writes no terminating zero, so the string is made at the exact length: 4
    // characters for each 3 bytes begun, for example 24 for 16 bytes.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<Bytes> fromBase64(std::string_view text)
{
    base64_decode_ctx context;
    base64_decode_init(&context);
    // Sized for the most the text can yield; length then receives the number of bytes really
    // decoded, and the buffer is cut to it.
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = bytes.size();
    // The update step reports characters that do not belong in Base64; the final step reports a
    // text that stops in the middle of a group.
    if (base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) != 1 ||
        base64_decode_final(&context) != 1) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

// Both layers' way back: Base64, DES-ECB under the key, padding.
std::optional<std::string> unseal(std::string_view text, const std::array<std::uint8_t, 8>& key)
{
    const auto data = fromBase64(text);
    if (!data) {
        return std::nullopt;
    }
    const auto plain = decipher(*data, key);
    if (!plain) {
        return std::nullopt;
    }
    return unpad(*plain);
}

std::string seal(std::string_view text, const std::array<std::uint8_t, 8>& key)
{
    return toBase64(encipher(pad(text), key));
}

} // namespace

void bfCrypt::setDefaultKeys(std::string_view key, std::string_view subKey)
{
    const std::string_view keyText = key.empty() ? BUILT_IN_KEY : key;
    const std::string_view subKeyText = subKey.empty() ? BUILT_IN_SUB_KEY : subKey;
    // Both keys are checked before either default is assigned, so a bad sub-key cannot leave a new
    // key paired with the old sub-key.
    const Key checkedKey = makeKey(keyText, BUILT_IN_KEY, KEY_SIZE_ERROR);
    const Key checkedSubKey = makeKey(subKeyText, BUILT_IN_SUB_KEY, SUB_KEY_SIZE_ERROR);
    defaultKey.assign(checkedKey.begin(), checkedKey.end());
    defaultSubKey.assign(checkedSubKey.begin(), checkedSubKey.end());
}

bfCrypt::bfCrypt(std::string_view key, std::string_view subKey)
{
    setKey(key);
    setSubKey(subKey);
}

// Shared by both keys and by setDefaultKeys. The fallback goes through the same cut and checks as
// a given text.
bfCrypt::Key bfCrypt::makeKey(std::string_view text, std::string_view fallback, const char* error)
{
    const std::string_view chosen = firstCharacters(text.empty() ? fallback : text, KEY_CHARACTERS);
    Key key{};
    // Both tests are needed. Eight characters with one "ñ" take 9 bytes and fail the size test;
    // seven characters with one "ñ" take 8 bytes and fail the count. Past this point the copy
    // below stays inside the text.
    if (characterCount(chosen) < KEY_CHARACTERS || chosen.size() != key.size()) {
        throw std::invalid_argument(error);
    }
    for (std::size_t index = 0; index < key.size(); ++index) {
        key[index] = static_cast<std::uint8_t>(chosen[index]);
    }
    return key;
}

void bfCrypt::setKey(std::string_view text)
{
    _key = makeKey(text, defaultKey, KEY_SIZE_ERROR);
}

void bfCrypt::setSubKey(std::string_view text)
{
    _subKey = makeKey(text, defaultSubKey, SUB_KEY_SIZE_ERROR);
}

std::string bfCrypt::subKey() const
{
    return std::string(_subKey.begin(), _subKey.end());
}

std::string bfCrypt::encrypt(std::string_view text) const
{
    try {
        // The sub-key travels inside the outer layer. For 8 bytes of text the inner Base64 has 24
        // characters, "#" and the sub-key make 33, padding makes 40, and the outer Base64 has 56.
        const std::string joined = seal(text, _subKey) + "#" + subKey();
        return seal(joined, _key);
    } catch (...) {
        return "";
    }
}

std::string bfCrypt::decrypt(std::string_view text)
{
    try {
        const auto joined = unseal(text, _key);
        if (!joined) {
            return "";
        }
        // Base64 has no "#", so the first one ends the inner text, and a sub-key that holds a
        // "#" itself still comes back whole.
        const std::size_t mark = joined->find('#');
        if (mark == std::string::npos) {
            return "";
        }
        const std::string_view rest = std::string_view(*joined).substr(mark + 1);
        // Has to precede the inner unseal, which reads _subKey. With nothing after the "#" the
        // default sub-key is taken; with 1 to 7 characters makeKey throws before the assignment,
        // so the old sub-key stays.
        setSubKey(firstCharacters(rest, KEY_CHARACTERS));
        const auto plain = unseal(std::string_view(*joined).substr(0, mark), _subKey);
        // An enciphered empty text also gives "", so the result alone does not tell it from a
        // failure.
        return plain.value_or("");
    } catch (...) {
        return "";
    }
}

} // namespace kit
