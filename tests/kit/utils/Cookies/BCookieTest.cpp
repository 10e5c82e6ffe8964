/*
 * Checks that BCookie saves a JSON value in a named record and loads it again, either plain or
 * enciphered with a key. A value goes through BCookie into the slot "info" of a record store and
 * from there into a JSON file, which the tests also read directly. BCookie is static and works on
 * the store last given to init, so a test calls open before loading or saving, and again when the
 * value must come from the file. Messages go to a string stream where the tests can search them.
 */
#include "kit/utils/Cookies/BCookie.hpp"

#include "kit/crypt/bfCrypt.hpp"
#include "platform/storage/LocalRecord.hpp"
#include "platform/storage/RecordStore.hpp"
#include "platform/storage/TestFolder.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

using kit::BCookie;
using nlohmann::json;

constexpr const char* kName = "zado_rizazevi_1_1";
constexpr const char* kKey = "Kq8vTz3m";
// As long as the first key, so a record written with it fails in deciphering and not in the check
// of the key's length.
constexpr const char* kOtherKey = "Pw2xLr7n";

const json kProgress = {
    {"plantilla1", true}, {"plantilla2", false}, {"plantilla3", false}, {"guardadoEscenario", 2}};

class BCookieTest : public ::testing::Test {
protected:
    // Points BCookie away from the fixture's stores and report stream while these members still
    // exist.
    ~BCookieTest() override
    {
        platform::RecordStore quiet(folder.path(), std::cerr);
        BCookie::init(quiet, "after", "", std::cerr);
    }

    // A store of its own reads the file afresh rather than sharing the record in memory.
    void open(const std::string& key = "", const std::string& name = kName)
    {
        // The stores are kept until the test ends, and unique_ptr keeps their addresses fixed when
        // the vector grows. BCookie is given a reference, and after a failed init it goes on using
        // the store opened before.
        stores.push_back(std::make_unique<platform::RecordStore>(folder.path(), report));
        BCookie::init(*stores.back(), name, key, report);
    }
    json onDisk(const std::string& name = kName) const
    {
        // Reads the file without BCookie or a store, so it shows what a save has really written.
        std::ifstream in(folder / (name + ".json"));
        return json::parse(in);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // stores go before the stream they report to and the folder they write in.
    TestFolder folder;
    std::ostringstream report;
    std::vector<std::unique_ptr<platform::RecordStore>> stores;
};

TEST_F(BCookieTest, AFreshNameLoadsNothingAndASavedRecordComesBackWithItsFields)
{
    for (const char* key : {"", kKey}) {
        SCOPED_TRACE(key);
        // Each pass uses its own name, so the ciphered pass does not find the plain record and its
        // first load is still empty.
        const std::string name = std::string("record") + (*key != '\0' ? "_ciphered" : "");
        open(key, name);
        EXPECT_EQ(BCookie::isCiphered(), *key != '\0');
        EXPECT_EQ(BCookie::load(), std::nullopt);
        EXPECT_TRUE(BCookie::save(kProgress));
        EXPECT_EQ(BCookie::load(), kProgress);

        // After reopening, the value must come from the file and not from the memory of the store
        // that saved it.
        open(key, name);
        EXPECT_EQ(BCookie::load(), kProgress);
        const json slot = onDisk(name);
        if (*key == '\0') {
            EXPECT_EQ(slot, json({{"info", kProgress}})) << "kept as it is, with its field names";
        } else {
            ASSERT_TRUE(slot["info"].is_string());
            // In the ciphered record not even the field names may be readable.
            EXPECT_EQ(slot["info"].get<std::string>().find("plantilla"), std::string::npos);
        }
    }
    EXPECT_EQ(report.str(), "");
}

TEST_F(BCookieTest, AStoredValueThatCountsAsFalseLoadsAsNothing)
{
    // The flag tells whether the plain record loads as nothing. Null, false, any zero and the
    // empty text do; the text "0" and empty objects or arrays count as values.
    const std::pair<json, bool> cases[] = {
        {json(nullptr), true}, {json(false), true},     {json(0), true},        {json(0U), true},
        {json(-0.0), true},    {json(""), true},        {json(true), false},    {json(1), false},
        {json("0"), false},    {json::object(), false}, {json::array(), false},
    };
    for (const char* key : {"", kKey}) {
        for (const auto& [value, absent] : cases) {
            SCOPED_TRACE(::testing::Message() << "key \"" << key << "\" value " << value.dump());
            open(key);
            BCookie::save(value);
            open(key);
            if (absent && *key == '\0') {
                EXPECT_EQ(BCookie::load(), std::nullopt);
            } else {
                // Enciphered, every value is a text of its own, so only an empty slot reads as nothing.
                EXPECT_EQ(BCookie::load(), value);
            }
        }
    }
}

TEST_F(BCookieTest, ASlotThatCannotBeDecipheredIsReportedWithoutTheKeyAndReadAsAbsent)
{
    struct Case {
        const char* name;
        json slot;
        const char* fault;
    };
    // The first three slots fail in deciphering. The fourth deciphers but holds no JSON, and the
    // fifth holds 100000 nested arrays, far beyond the limit of 64. Each stage has its own
    // message.
    const Case cases[] = {
        {"another key", json(kit::bfCrypt(kOtherKey).encrypt(kProgress.dump())), "cannot be deciphered"},
        {"a plain record", kProgress, "cannot be deciphered"},
        {"no cipher text", json("not enciphered at all"), "cannot be deciphered"},
        {"no JSON inside", json(kit::bfCrypt(kKey).encrypt("{plantilla1")), "deciphers into no JSON"},
        {"JSON nested too deep inside",
         json(kit::bfCrypt(kKey).encrypt(std::string(100000, '[') + std::string(100000, ']'))),
         "nests arrays and objects more than 64 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Writes the slot directly, since BCookie itself would not store such content under
            // this key. The block ends the writer's life before the record is opened again.
            platform::RecordStore writer(folder.path());
            const auto record = writer.open(kName);
            record->setSlot("info", c.slot);
            record->flush();
        }
        // Cleared so that the searches below see only the messages of this case.
        report.str("");
        open(kKey);
        EXPECT_EQ(BCookie::load(), std::nullopt);
        const std::string said = report.str();
        EXPECT_NE(said.find(c.fault), std::string::npos) << said;
        EXPECT_NE(said.find(kName), std::string::npos) << said;
        // The report names the record but must contain neither key.
        EXPECT_EQ(said.find(kKey), std::string::npos) << said;
        EXPECT_EQ(said.find(kOtherKey), std::string::npos) << said;
        EXPECT_EQ(onDisk()["info"], c.slot) << "reading loses nothing";
    }
}

TEST_F(BCookieTest, ACopyOfARecordTheApplicationCannotUseIsKeptAndReported)
{
    open();
    // Nothing has been saved, so there is no file to copy, yet the reason is still reported.
    BCookie::keepCopy("nothing on disk yet");
    EXPECT_NE(report.str().find("nothing on disk yet"), std::string::npos) << report.str();
    BCookie::save(kProgress);
    report.str("");
    BCookie::keepCopy("fields of the record were read as unset");
    const std::string said = report.str();
    const auto kept = said.find("kept a copy as ");
    ASSERT_NE(kept, std::string::npos) << said;
    // "kept a copy as " has 15 characters, so the path starts 15 after the match. Subtracting 16
    // also drops the report's last character: with the match at 20 in a report of 60, the path
    // runs from 35 up to but not including 59. The path must therefore end the report.
    const std::string copy = said.substr(kept + 15, said.size() - kept - 16);
    std::ifstream in(copy);
    EXPECT_EQ(json::parse(in)["info"], kProgress);
    EXPECT_NE(said.find("fields of the record were read as unset"), std::string::npos) << said;
    EXPECT_NE(said.find(kName), std::string::npos) << said;
    EXPECT_EQ(onDisk()["info"], kProgress) << "the record itself stays";
}

TEST_F(BCookieTest, AShortKeyFailsAndTheStoreOpenedBeforeStaysInUse)
{
    open();
    BCookie::save(kProgress);
    try {
        // init throws for the three-character key after open has already added a new store.
        // BCookie must keep the earlier store and stay unciphered.
        open("abc");
        ADD_FAILURE() << "a 3-character key was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "La KEY no es del tamaño esperado");
    }
    EXPECT_FALSE(BCookie::isCiphered());
    EXPECT_EQ(BCookie::load(), kProgress);
}

TEST_F(BCookieTest, ARecordThatCannotBeWrittenIsReportedAndTheLastOneWrittenStays)
{
    open();
    ASSERT_TRUE(BCookie::save(kProgress));
    // The bytes ff and fe never occur in UTF-8, so the value cannot be turned into JSON text. The
    // save returns false and the value saved before stays loaded.
    EXPECT_FALSE(BCookie::save(json("\xff\xfe not UTF-8")));
    EXPECT_NE(report.str().find("cannot be written as JSON"), std::string::npos) << report.str();
    EXPECT_EQ(BCookie::load(), kProgress);

    // A folder that cannot be made: a plain file stands where it should be.
    std::ofstream(folder / "blocked") << "in the way";
    report.str("");
    // A folder cannot be created beneath a plain file, whatever rights the user running the test
    // has.
    platform::RecordStore blocked(folder / "blocked" / "data", report);
    BCookie::init(blocked, kName, "", report);
    EXPECT_FALSE(BCookie::save(kProgress));
    EXPECT_NE(report.str().find((folder / "blocked").string()), std::string::npos) << report.str();
    // Unlike the text that was not UTF-8, this value is valid and only the writing failed, so it
    // remains loadable.
    EXPECT_EQ(BCookie::load(), kProgress) << "kept in memory for the next save";
}

} // namespace
