/*
 * Keeps a record's slots in one JSON object and replaces its file as a whole on flush(). The text
 * is made first, then written to a temporary file, synced, closed and renamed over the old file; a
 * failure before the rename leaves the old file untouched and the temporary one is removed. Copies
 * kept aside get a stamped name that is not yet taken.
 */
#include "platform/storage/LocalRecord.hpp"

#include "platform/storage/StorageError.hpp"
#include "platform/storage/XdgPaths.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile final {
public:
    // pattern ends in XXXXXX, which mkostemp replaces.
    explicit TemporaryFile(std::string pattern)
        : _path(std::move(pattern)), _fd(mkostemp(_path.data(), O_CLOEXEC)), _created(_fd >= 0)
    {
    }
    // Also runs when a step of flush() throws. It asks _created rather than _fd, since close() has
    // already set _fd to -1.
    ~TemporaryFile()
    {
        close();
        if (_created && !_kept) {
            unlink(_path.c_str());
        }
    }
    // A copy would close the same descriptor and remove the same file a second time.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool opened() const { return _fd >= 0; }
    int fd() const { return _fd; }
    const std::string& path() const { return _path; }
    // The descriptor is given up even when closing fails, so the destructor does not close it
    // again. Calling it twice is harmless and returns true.
    bool close()
    {
        if (_fd < 0) {
            return true;
        }
        const bool closed = ::close(_fd) == 0;
        _fd = -1;
        return closed;
    }
    void keep() { _kept = true; }

private:
    std::string _path;
    int _fd;
    bool _created;
    bool _kept = false;
};

// write() may take only part of the text, so the loop goes on from done; a call interrupted by a
// signal is repeated.
bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Exact to the second only, so two calls may give the same stamp; asidePath adds a number then.
std::string utcStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

std::filesystem::path LocalRecord::asidePath(const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::path aside = file.string() + ".corrupt-" + utcStamp();
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    for (int n = 2;
         std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found; ++n) {
        aside = file.string() + ".corrupt-" + utcStamp() + "-" + std::to_string(n);
    }
    return aside;
}

std::optional<std::filesystem::path> LocalRecord::keepCopyAside() const
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(_file, error)) {
        return std::nullopt;
    }
    const std::filesystem::path aside = asidePath(_file);
    // Without options copy_file refuses an existing target, so an older copy is not overwritten.
    std::filesystem::copy_file(_file, aside, error);
    if (error) {
        throw StorageError("record file " + _file.string() + ": cannot be copied to " + aside.string() +
                           ": " + error.message());
    }
    return aside;
}

LocalRecord::LocalRecord(std::string name, std::filesystem::path file, nlohmann::json slots, bool writable)
    : _name(std::move(name)), _file(std::move(file)), _slots(std::move(slots)), _writable(writable)
{
    // The slot methods look up and erase by key, which needs an object; anything else, null
    // included, becomes an empty record.
    if (!_slots.is_object()) {
        _slots = nlohmann::json::object();
    }
}

const nlohmann::json& LocalRecord::slot(const std::string& slot) const
{
    // One shared null value, so that a reference can be returned for a missing slot too.
    static const nlohmann::json empty;
    const auto it = _slots.find(slot);
    return it == _slots.end() ? empty : *it;
}

void LocalRecord::setSlot(const std::string& slot, nlohmann::json value)
{
    _slots[slot] = std::move(value);
}

void LocalRecord::clearSlot(const std::string& slot)
{
    _slots.erase(slot);
}

void LocalRecord::flush()
{
    const std::string where = "record file " + _file.string();
    if (!_writable) {
        throw StorageError(where + ": the old file could not be read nor moved aside; not writing over it");
    }
    std::string text;
    try {
        // dump() throws on strings that are not valid UTF-8. Doing this first means such a record
        // fails before anything on disk is touched.
        text = _slots.dump(2) + "\n";
    } catch (const nlohmann::json::exception& error) {
        throw StorageError(where + ": the record cannot be written as JSON: " + error.what());
    }
    const std::filesystem::path folder = _file.parent_path();
    XdgPaths::makeDirectories(folder);

    // It lies in the same folder because rename cannot replace a file across file systems. For
    // save.json the pattern is .save.json.XXXXXX; RecordStore refuses names with a leading dot, so
    // it cannot be another record's file.
    TemporaryFile temporary((folder / ("." + _file.filename().string() + ".XXXXXX")).string());
    const auto fail = [&where](const char* step) {
        // Reads errno, so it must be called right after the step that failed.
        throw StorageError(where + ": " + step + ": " + std::strerror(errno));
    };
    if (!temporary.opened()) {
        fail("cannot make a temporary file");
    }
    if (!writeAll(temporary.fd(), text)) {
        fail("cannot write");
    }
    // Without the sync before the rename, a crash could leave the new name on a file whose data
    // never reached the disk.
    if (fsync(temporary.fd()) != 0) {
        fail("cannot sync");
    }
    if (!temporary.close()) {
        fail("cannot close");
    }
    if (std::rename(temporary.path().c_str(), _file.c_str()) != 0) {
        fail("cannot replace");
    }
    // The temporary name is gone after the rename, so the destructor must not try to remove it.
    temporary.keep();
    // The rename itself lasts only once the folder is synced.
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, as the new record is already in place.
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
}

} // namespace platform
