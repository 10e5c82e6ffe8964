#pragma once

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class LocalRecord;
class RecordStore;
} // namespace platform

namespace kit {

class bfCrypt;

// Keeps one record of the application (any JSON value) in the slot "info" of a named local
// record, as it is or enciphered with bfCrypt. One record per run: the last init wins. Main
// thread only.
class BCookie final {
public:
    BCookie() = delete;

    static constexpr std::string_view SLOT = "info";

    // Opens (or creates) the record name of store; the store is not needed afterwards. With a key
    // the record is kept enciphered under it and the default sub-key. report gets the faults of
    // save and load (never a key) and must outlive every later call. Throws the cipher's
    // std::invalid_argument for a key shorter than 8 characters and StorageError for a name the
    // store refuses; the store opened before stays in use then.
    static void init(platform::RecordStore& store, const std::string& name, const std::string& key = "",
                     std::ostream& report = std::cerr);

    // Puts the record into the slot (with a cipher: the enciphered JSON text, "" when enciphering
    // fails) and writes it to storage at once. False, with the fault reported, when the record
    // cannot be written as JSON (the slot then keeps what it had) or the write fails (the stored
    // file then keeps the last record written). Throws std::logic_error before init.
    static bool save(const nlohmann::json& record);

    // The stored record; none when the slot is empty or holds a value that counts as false (null,
    // false, 0, an empty text). With a cipher, a slot that cannot be deciphered into JSON is
    // reported and read as none. Throws std::logic_error before init.
    static std::optional<nlohmann::json> load();

    // For a stored record that the application cannot use and will write over: reports why
    // (with where the record is) and keeps a copy of its file, as the store keeps a file it
    // cannot read, so the player's earlier progress can be recovered by hand. Throws
    // std::logic_error before init.
    static void keepCopy(const std::string& why);

    // Lets go of the record and the cipher: a later init opens the record afresh from its file,
    // and until then save and load throw as before init.
    static void dispose();

    // Whether init was given a key.
    static bool isCiphered() { return _crypt != nullptr; }

private:
    static void requireInit(const char* operation);
    static std::string where();

    static std::shared_ptr<platform::LocalRecord> _record;
    static std::unique_ptr<bfCrypt> _crypt;
    static std::ostream* _report;
};

} // namespace kit
