/*
 * Opens records by name and shares one object among the users of a name. open() checks the name,
 * looks for a live record in _open and otherwise reads the file. A file with a fault is renamed
 * aside before the record starts empty; if that fails, the record is made unwritable, so that its
 * flush() throws instead of destroying the file.
 */
#include "platform/storage/RecordStore.hpp"

#include "platform/storage/JsonText.hpp"
#include "platform/storage/LocalRecord.hpp"
#include "platform/storage/StorageError.hpp"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace {

// The longest usual aside name is 200 + 5 for .json + 9 for .corrupt- + 16 for the stamp = 230
// bytes, within the 255 that Linux file systems commonly allow.
constexpr std::size_t kMaxNameLength = 200;

// Why the file does not hold a record, or nothing when it does (slots then filled).
std::optional<std::string> readSlots(const std::filesystem::path& file, nlohmann::json& slots)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "cannot be opened";
    }
    std::string text;
    char block[4096];
    // The last, short block makes read() fail but still has a count, so it is appended; the next
    // round counts 0 and ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        text.append(block, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of the file also stops the loop; only bad() tells a read error.
    if (in.bad()) {
        return "cannot be read";
    }
    try {
        slots = JsonText::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return std::string("is not valid JSON (") + error.what() + ")";
    } catch (const std::length_error& error) {
        return std::string("is not a record (") + error.what() + ")";
    }
    if (!slots.is_object()) {
        return "does not hold a JSON object";
    }
    return std::nullopt;
}

} // namespace

RecordStore::RecordStore(std::filesystem::path folder, std::ostream& report)
    : _folder(std::move(folder)), _report(report)
{
}

bool RecordStore::isValidName(std::string_view name)
{
    // Refusing a leading dot also rules out "." and "..".
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        // isalnum is undefined for negative values, which a plain char may have. The test below
        // 0x80 keeps out letters that a locale adds beyond ASCII.
        const auto byte = static_cast<unsigned char>(c);
        if (!(std::isalnum(byte) != 0 && byte < 0x80) && c != '_' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

std::shared_ptr<LocalRecord> RecordStore::open(const std::string& name)
{
    if (!isValidName(name)) {
        throw StorageError("storage: record name \"" + name +
                           "\" refused: use letters, digits, '_', '-' and '.' only, not starting with '.'");
    }
    // The map holds weak pointers, so it does not keep a record alive. Once the last user lets go,
    // the next open() reads the file again, and changes that were not flushed are gone.
    if (auto open = _open[name].lock()) {
        return open;
    }
    auto record = read(name);
    _open[name] = record;
    return record;
}

std::shared_ptr<LocalRecord> RecordStore::read(const std::string& name) const
{
    const std::filesystem::path file = _folder / (name + ".json");
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    // Tested before error is looked at: an absent file is a new record, not a fault.
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::make_shared<LocalRecord>(name, file, nlohmann::json::object(), true);
    }
    nlohmann::json slots;
    const auto fault =
        error ? std::optional<std::string>("cannot be examined: " + error.message()) : readSlots(file, slots);
    if (!fault) {
        return std::make_shared<LocalRecord>(name, file, std::move(slots), true);
    }

    const std::filesystem::path aside = LocalRecord::asidePath(file);
    std::filesystem::rename(file, aside, error);
    if (error) {
        _report << "storage: record file " << file.string() << " " << *fault
                << ", and it could not be moved aside (" << error.message()
                << "); the record starts empty and will not be saved over it\n";
        // Not writable, because the unreadable file still stands under this name.
        return std::make_shared<LocalRecord>(name, file, nlohmann::json::object(), false);
    }
    _report << "storage: record file " << file.string() << " " << *fault << "; kept it as " << aside.string()
            << " and started the record empty\n";
    // Writable again, since the old file now has another name.
    return std::make_shared<LocalRecord>(name, file, nlohmann::json::object(), true);
}

} // namespace platform
