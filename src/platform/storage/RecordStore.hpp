#pragma once

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class LocalRecord;

// The named records of one folder, each in the file <name>.json. A record file that cannot
// be read or parsed is never overwritten: it is renamed to <name>.json.corrupt-<UTC time>,
// reported with its path, and the record opens empty.
class RecordStore final {
public:
    // folder: usually XdgPaths().dataHome() / the game's folder name; made on the first
    // flush. report: where unreadable records are reported.
    explicit RecordStore(std::filesystem::path folder, std::ostream& report = std::cerr);

    const std::filesystem::path& folder() const { return _folder; }

    // Reads the record, or gives the one of that name that is still open, so two users of
    // a name never overwrite each other's changes. Throws StorageError for a name that
    // isValidName refuses.
    std::shared_ptr<LocalRecord> open(const std::string& name);

    // Letters, digits, '_', '-' and '.', not starting with '.', at most 200 characters:
    // such a name can only ever be a file right in the folder.
    static bool isValidName(std::string_view name);

private:
    std::shared_ptr<LocalRecord> read(const std::string& name) const;

    std::filesystem::path _folder;
    std::ostream& _report;
    std::map<std::string, std::weak_ptr<LocalRecord>> _open;
};

} // namespace platform
