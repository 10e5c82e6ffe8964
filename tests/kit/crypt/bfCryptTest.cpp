/*
 * Checks a two-layer DES and Base64 scheme against the same steps done directly with Nettle. The
 * inner layer seals the text under the sub-key; the outer one seals that result, a # mark and the
 * sub-key under the key. Building and opening layers by hand catches a class that agrees only with
 * itself. Decrypting can replace an object's sub-key, and the default keys are shared by all
 * objects, so the test that changes them has to put them back.
 */
#include "kit/crypt/bfCrypt.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nettle/base64.h>
#include <nettle/des.h>

namespace {

using kit::bfCrypt;

// One layer of the scheme done by hand, straight on Nettle, to check the class against.
std::string sealLayer(const std::string& text, const std::string& key)
{
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // Padding is 1 to 8 bytes, each holding the count: "hola" gets four bytes of 4, and "12345678"
    // gets a whole extra block of 8s. There is thus at least one byte for openLayer to read back.
    const std::size_t padding = 8 - bytes.size() % 8;
    bytes.insert(bytes.end(), padding, static_cast<std::uint8_t>(padding));
    des_ctx context;
    // DES reads exactly eight bytes here, so the key must hold at least that many.
    des_set_key(&context, reinterpret_cast<const std::uint8_t*>(key.data()));
    des_encrypt(&context, bytes.size(), bytes.data(), bytes.data());
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

std::string openLayer(const std::string& text, const std::string& key)
{
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    // This size is an upper bound; the decoder reports the real length, and the buffer is cut to
    // it below.
    std::vector<std::uint8_t> bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = bytes.size();
    EXPECT_EQ(base64_decode_update(&decoder, &length, bytes.data(), text.size(), text.data()), 1);
    EXPECT_EQ(base64_decode_final(&decoder), 1);
    bytes.resize(length);
    EXPECT_EQ(bytes.size() % 8, 0U);
    des_ctx context;
    des_set_key(&context, reinterpret_cast<const std::uint8_t*>(key.data()));
    des_decrypt(&context, bytes.size(), bytes.data(), bytes.data());
    // The last byte tells how many to strip. An empty buffer has no last byte, so it yields 0 and
    // fails the range check.
    const std::size_t padding = bytes.empty() ? 0 : bytes.back();
    EXPECT_TRUE(padding >= 1 && padding <= 8);
    return std::string(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(padding));
}

const std::string KEY(bfCrypt::BUILT_IN_KEY);
const std::string SUB_KEY(bfCrypt::BUILT_IN_SUB_KEY);

TEST(bfCrypt, RoundTripFollowsTheTwoLayerScheme)
{
    bfCrypt crypt;
    for (const std::string text :
         {"", "hola", "12345678", R"({"plantilla1":true,"guardadoEscenario":2,"ñ":"é"})"}) {
        const std::string sealed = crypt.encrypt(text);
        ASSERT_FALSE(sealed.empty()) << text;
        EXPECT_EQ(crypt.decrypt(sealed), text);

        const std::string joined = openLayer(sealed, KEY);
        // Base64 has no # in its alphabet, so the first one found ends the inner layer.
        const std::size_t mark = joined.find('#');
        ASSERT_NE(mark, std::string::npos) << joined;
        EXPECT_EQ(joined.substr(mark + 1), SUB_KEY);
        EXPECT_EQ(openLayer(joined.substr(0, mark), SUB_KEY), text);
    }
    // The opposite direction: text sealed by hand must open with the class.
    EXPECT_EQ(crypt.decrypt(sealLayer(sealLayer("hecho a mano", SUB_KEY) + "#" + SUB_KEY, KEY)),
              "hecho a mano");
}

TEST(bfCrypt, ReaderAdoptsTheSubKeyFoundInTheText)
{
    // An empty key selects the default, so writer and reader share the outer key and differ only
    // in the sub-key.
    const bfCrypt writer("", "Other8ch");
    bfCrypt reader;
    ASSERT_EQ(reader.subKey(), SUB_KEY);
    EXPECT_EQ(reader.decrypt(writer.encrypt("progreso")), "progreso");
    EXPECT_EQ(reader.subKey(), "Other8ch");

    // Adopted even when the inner layer then fails.
    bfCrypt stubborn;
    EXPECT_EQ(stubborn.decrypt(sealLayer("no es base64!#NewSub12", KEY)), "");
    EXPECT_EQ(stubborn.subKey(), "NewSub12");
}

TEST(bfCrypt, KeysOfFewerThanEightCharactersFail)
{
    struct Case {
        std::string key;
        std::string subKey;
        const char* message;
    };
    // "ñandúes1" has eight letters but ten bytes in UTF-8 and is refused as well, so reaching
    // eight is not enough by itself.
    for (const Case& c : {Case{"abc", "", "La KEY no es del tamaño esperado"},
                          Case{"1234567", "", "La KEY no es del tamaño esperado"},
                          Case{"ñandúes1", "", "La KEY no es del tamaño esperado"},
                          Case{"", "xyz", "La SUBKEY no es del tamaño esperado"}}) {
        try {
            bfCrypt crypt(c.key, c.subKey);
            ADD_FAILURE() << "key '" << c.key << "', sub-key '" << c.subKey << "' accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message) << c.key << " / " << c.subKey;
        }
    }
    bfCrypt crypt;
    EXPECT_THROW(crypt.setSubKey("short"), std::invalid_argument);
    EXPECT_EQ(crypt.subKey(), SUB_KEY) << "a refused sub-key changes nothing";
}

TEST(bfCrypt, LongKeysAreCutToEightAndEmptyOnesSelectTheDefaults)
{
    const bfCrypt longKeys("ABCDEFGHijkl", "SUBKEY12xxxx");
    EXPECT_EQ(longKeys.subKey(), "SUBKEY12");
    bfCrypt cut("ABCDEFGH", "SUBKEY12");
    // Equal first eight characters give equal keys, so the rest of a long key adds nothing.
    EXPECT_EQ(cut.decrypt(longKeys.encrypt("texto")), "texto");

    const bfCrypt defaults("", "");
    EXPECT_EQ(defaults.subKey(), SUB_KEY);
    bfCrypt explicitDefaults(KEY, SUB_KEY);
    EXPECT_EQ(explicitDefaults.decrypt(defaults.encrypt("texto")), "texto");
}

TEST(bfCrypt, DecryptOfAnythingElseGivesEmptyText)
{
    const std::string otherKey = bfCrypt("Qx8vLp3z").encrypt("texto");
    // The inputs fail at different points: no text, bad Base64, three bytes where blocks of eight
    // are needed, a different outer key, no # mark, and a sub-key of three characters. None of
    // them yields a sub-key that can be adopted, so the object keeps its own.
    for (const std::string& garbage :
         {std::string(""), std::string("no es base64 !!"), std::string("QUJD"), otherKey,
          sealLayer("sin marca", KEY), sealLayer("aGVsbG8=#abc", KEY)}) {
        // A new object per input, because decrypt can change the sub-key and one case could then
        // affect the next.
        bfCrypt crypt;
        EXPECT_EQ(crypt.decrypt(garbage), "") << garbage;
        EXPECT_EQ(crypt.subKey(), SUB_KEY) << garbage;
    }
}

TEST(bfCrypt, ApplicationMaySetTheDefaultKeys)
{
    bfCrypt::setDefaultKeys("Aa1Bb2Cc", "Dd3Ee4Ff");
    const bfCrypt configured;
    EXPECT_EQ(configured.subKey(), "Dd3Ee4Ff");
    bfCrypt explicitKeys("Aa1Bb2Cc", "Dd3Ee4Ff");
    EXPECT_EQ(explicitKeys.decrypt(configured.encrypt("texto")), "texto");

    EXPECT_THROW(bfCrypt::setDefaultKeys("corta", ""), std::invalid_argument);
    EXPECT_EQ(bfCrypt().subKey(), "Dd3Ee4Ff") << "a refused setting keeps the earlier one";

    // Empty values bring back the built-in keys. Without this, later tests in the same process
    // would run with the keys set above.
    bfCrypt::setDefaultKeys("", "");
    EXPECT_EQ(bfCrypt().subKey(), SUB_KEY);
}

} // namespace
