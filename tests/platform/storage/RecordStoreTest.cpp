/*
 * Covers the life of a saved record: opening, changing slots, flushing to a JSON file and reading
 * it back through another store. The rest deals with what goes wrong, such as unreadable or too
 * deeply nested content, names that are not allowed and writes that fail. The tests look at the
 * folder's real files and at the report stream, since a problem on opening is reported there while
 * a failed flush throws.
 */
#include "platform/storage/RecordStore.hpp"

#include "platform/storage/LocalRecord.hpp"
#include "platform/storage/StorageError.hpp"
#include "platform/storage/TestFolder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::RecordStore;

// Binary mode keeps the bytes as they are, so kept files can be compared exactly. An empty or
// missing file gives an empty string.
std::string contentOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator has no fixed order; sorting lets callers compare the list with an
    // expected one.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(RecordStore, WritesOnlyOnFlushAndReadsTheRecordBack)
{
    TestFolder folder;
    const auto data = folder / "share" / "game";
    std::ostringstream report;
    {
        RecordStore store(data, report);
        const auto record = store.open("zado_rizazevi_1_1");
        EXPECT_TRUE(record->slot("info").is_null());
        record->setSlot("info", {{"plantilla1", true}, {"plantilla2", false}, {"guardadoEscenario", 2}});
        record->setSlot("gone", "soon");
        record->clearSlot("gone");
        // A second open of the same name returns the same object, so two users of a record cannot
        // overwrite each other's slots with separate copies.
        EXPECT_EQ(store.open("zado_rizazevi_1_1"), record);
        // Slots were set and cleared by now, yet nothing may be on the disk before the flush.
        EXPECT_FALSE(std::filesystem::exists(record->file()));
        record->flush();
        // Set after the flush and then dropped with the store: neither the record nor the store
        // may write it on destruction. The reopened record below still has the flushed value.
        record->setSlot("info", "not flushed");
    }
    EXPECT_EQ(namesIn(data), std::vector<std::string>{"zado_rizazevi_1_1.json"});
    // The mask drops the bits beyond the nine permission bits, leaving 0700: no access for the
    // group or others.
    EXPECT_EQ(std::filesystem::status(data).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    RecordStore reopened(data, report);
    const auto record = reopened.open("zado_rizazevi_1_1");
    EXPECT_EQ(record->slot("info")["plantilla1"], true);
    EXPECT_EQ(record->slot("info")["guardadoEscenario"], 2);
    EXPECT_TRUE(record->slot("gone").is_null());
    // A slot is replaced as a whole, not merged, so plantilla1 and plantilla2 are gone from it
    // afterwards.
    record->setSlot("info", {{"plantilla3", true}});
    record->flush();
    // A new store has no record in memory, so this value must come from the file.
    EXPECT_EQ(RecordStore(data, report).open("zado_rizazevi_1_1")->slot("info"),
              nlohmann::json({{"plantilla3", true}}));
    EXPECT_EQ(report.str(), "");
}

TEST(RecordStore, KeepsAnUnreadableRecordAsideAndOpensItEmpty)
{
    // A cut-off object and an empty file are not JSON. The array and the bare text are, but a
    // record's root has to be an object, so they count as unreadable too.
    const std::vector<std::string> broken = {"{\"info\": {\"plantilla1\": tru", "[1, 2]", "", "\"text\""};
    for (const std::string& content : broken) {
        SCOPED_TRACE(content);
        TestFolder folder;
        const auto file = folder / "progress.json";
        std::ofstream(file, std::ios::binary) << content;
        std::ostringstream report;
        RecordStore store(folder.path(), report);

        const auto record = store.open("progress");
        EXPECT_TRUE(record->slot("info").is_null());
        const auto names = namesIn(folder.path());
        // One file means the unreadable one was renamed, not copied: progress.json itself is gone
        // until the next flush.
        ASSERT_EQ(names.size(), 1U);
        // rfind with position 0 can match at the start alone, which makes it a prefix test. What
        // follows the prefix is left open.
        EXPECT_EQ(names[0].rfind("progress.json.corrupt-", 0), 0U) << names[0];
        EXPECT_EQ(contentOf(folder / names[0]), content);
        EXPECT_NE(report.str().find(file.string()), std::string::npos) << report.str();
        EXPECT_NE(report.str().find(names[0]), std::string::npos) << report.str();

        // Saving afterwards leaves the kept file alone.
        record->setSlot("info", 1);
        record->flush();
        // The kept file and a new progress.json.
        EXPECT_EQ(namesIn(folder.path()).size(), 2U);
        EXPECT_EQ(contentOf(folder / names[0]), content);
    }
}

TEST(RecordStore, ARecordNestedPastTheBoundIsKeptAsideLikeAnUnreadableOne)
{
    // Valid JSON, but copying or writing a value recurses once a level: at 100,000 levels inside
    // the progress the game crashed at every start, and at 20,000 in a slot it does not use the
    // first save took 12 s and 1.9 GB.
    const std::string fixtures = std::string(std::getenv("TOVI_FIXTURES")) + "/records/";
    // 100,000 arrays inside the root object, built here instead of being stored as a fixture.
    const std::string deepest = "{\"info\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& content :
         {contentOf(fixtures + "deep_info.json"), contentOf(fixtures + "deep_other_slot.json"), deepest}) {
        SCOPED_TRACE(content.substr(0, 60));
        TestFolder folder;
        std::ofstream(folder / "progress.json", std::ios::binary) << content;
        std::ostringstream report;
        // The store is a temporary and is gone after this statement; the record has to stay usable
        // on its own.
        const auto record = RecordStore(folder.path(), report).open("progress");
        EXPECT_TRUE(record->slot("info").is_null());
        const auto names = namesIn(folder.path());
        ASSERT_EQ(names.size(), 1U);
        EXPECT_EQ(contentOf(folder / names[0]), content);
        EXPECT_NE(report.str().find("nests arrays and objects more than 64 deep"), std::string::npos)
            << report.str();
    }
    // At the bound a record still reads.
    TestFolder folder;
    // The root object is one level and the 63 arrays are the others: 64 in all, the deepest that
    // is accepted.
    std::ofstream(folder / "progress.json")
        << "{\"info\": " + std::string(63, '[') + std::string(63, ']') + "}";
    std::ostringstream report;
    EXPECT_TRUE(RecordStore(folder.path(), report).open("progress")->slot("info").is_array());
    EXPECT_EQ(report.str(), "");
}

TEST(RecordStore, ACopyKeptAsideLeavesTheRecordWhereItIs)
{
    TestFolder folder;
    std::ostringstream report;
    RecordStore store(folder.path(), report);
    const auto record = store.open("progress");
    EXPECT_FALSE(record->keepCopyAside()) << "no file yet";
    record->setSlot("info", {{"plantilla1", "si"}});
    record->flush();
    const std::string written = contentOf(folder / "progress.json");
    // Unlike the renaming on open, this copies: the record's own file must stay in place with the
    // same bytes.
    const auto copy = record->keepCopyAside();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->filename().string().rfind("progress.json.corrupt-", 0), 0U) << copy->string();
    EXPECT_EQ(contentOf(*copy), written);
    EXPECT_EQ(contentOf(folder / "progress.json"), written);
    const auto second = record->keepCopyAside();
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *copy) << "a second copy takes a name of its own";
    // The record's file and its two copies.
    EXPECT_EQ(namesIn(folder.path()).size(), 3U);
}

TEST(RecordStore, RefusesNamesThatCouldLeaveTheFolder)
{
    TestFolder folder;
    RecordStore store(folder / "data");
    // The explicit length of 8 keeps the zero byte and what follows it; without it the string
    // would end at "nul". The last name has 201 characters, one past the longest allowed.
    for (const std::string& name : std::vector<std::string>{
             "", "../escape", "a/b", "/etc/passwd", ".hidden", "..", "with space", "t\xC3\xADtulo", "tab\t",
             std::string("nul\0byte", 8), std::string(201, 'a')}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(RecordStore::isValidName(name));
        // Opening has to refuse by itself, without relying on the caller to have asked isValidName
        // first.
        EXPECT_THROW(store.open(name), platform::StorageError);
    }
    for (const std::string& name :
         std::vector<std::string>{"zado_rizazevi_1_1", "a-b.c", "X9", std::string(200, 'a')}) {
        EXPECT_TRUE(RecordStore::isValidName(name)) << name;
    }
    // Neither the refused opens nor building the store may create the folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
}

TEST(RecordStore, AFailedFlushNamesTheFileAndLeavesTheOldRecord)
{
    TestFolder folder;
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    // Opening succeeds although the folder can never be made, because "blocker" is a plain file.
    // The failure comes with the first write.
    const auto record = RecordStore(folder / "blocker" / "game").open("progress");
    record->setSlot("info", 1);
    try {
        record->flush();
        ADD_FAILURE() << "flushed under a file";
    } catch (const platform::StorageError& error) {
        EXPECT_NE(std::string(error.what()).find((folder / "blocker").string()), std::string::npos)
            << error.what();
    }

    // A record that cannot be written as JSON (text that is not UTF-8) keeps the old file.
    const auto good = RecordStore(folder.path()).open("good");
    good->setSlot("info", 1);
    good->flush();
    good->setSlot("info", std::string("\xFF\xFE"));
    // The JSON library's error on invalid UTF-8 has to arrive as a StorageError, so callers handle
    // one type for every failed flush.
    EXPECT_THROW(good->flush(), platform::StorageError);
    EXPECT_EQ(nlohmann::json::parse(contentOf(good->file())), nlohmann::json({{"info", 1}}));
    // The failed write leaves no partial or temporary file beside the record.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"blocker", "good.json"}));
}

} // namespace
