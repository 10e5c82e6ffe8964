#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// One named record of local storage: a set of named slots, each holding a JSON value.
// Changes stay in memory until flush() writes the whole record. Opened through
// RecordStore; main thread only.
class LocalRecord final {
public:
    // writable is false when the file could not be read nor moved aside: flushing would
    // destroy it.
    LocalRecord(std::string name, std::filesystem::path file, nlohmann::json slots, bool writable);
    LocalRecord(const LocalRecord&) = delete;
    LocalRecord& operator=(const LocalRecord&) = delete;

    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }

    // The slot's value; null when the slot is empty.
    const nlohmann::json& slot(const std::string& slot) const;
    void setSlot(const std::string& slot, nlohmann::json value);
    void clearSlot(const std::string& slot);

    // Copies the record's file as it stands on disk to a name of asidePath, so that a record the
    // program cannot use, and will write over, can still be recovered by hand. Nothing when there
    // is no file yet. Throws StorageError naming both files when the copy fails.
    std::optional<std::filesystem::path> keepCopyAside() const;

    // A free name beside file for a record kept aside: file.corrupt-<UTC time>, with -2, -3, ...
    // after it when that is taken.
    static std::filesystem::path asidePath(const std::filesystem::path& file);

    // Writes the record atomically: a temporary file in the same folder, synced, then
    // renamed over the old one, so a crash leaves either the old or the new record. Creates
    // the folder when needed. Throws StorageError naming the file when it cannot write.
    void flush();

private:
    std::string _name;
    std::filesystem::path _file;
    nlohmann::json _slots;
    bool _writable;
};

} // namespace platform
