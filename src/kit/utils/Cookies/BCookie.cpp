/*
 * Stores one JSON value in a slot of a local record, as itself or as enciphered text, and reads it
 * back. init sets the record, the optional cipher and the report stream that the other calls
 * share, and dispose lets them go. save checks that the value can be written as JSON, fills the
 * slot and flushes it; load goes the opposite way and returns none at the first step that fails.
 * Unusable data is reported, while a call before init throws.
 */
#include "kit/utils/Cookies/BCookie.hpp"

#include "kit/crypt/bfCrypt.hpp"
#include "platform/storage/JsonText.hpp"
#include "platform/storage/LocalRecord.hpp"
#include "platform/storage/RecordStore.hpp"
#include "platform/storage/StorageError.hpp"

#include <cmath>
#include <stdexcept>

namespace kit {

namespace {

const std::string kSlot(BCookie::SLOT);

// Null, false, a zero of any number type, NaN and the empty text: what the record's first
// readers took for "nothing stored".
bool countsAsFalse(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
        return true;
    case nlohmann::json::value_t::boolean:
        return !value.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: {
        const double number = value.get<double>();
        return number == 0.0 || std::isnan(number);
    }
    case nlohmann::json::value_t::string:
        return value.get_ref<const std::string&>().empty();
    // Arrays and objects count as stored even when they are empty.
    default:
        return false;
    }
}

} // namespace

std::shared_ptr<platform::LocalRecord> BCookie::_record;
std::unique_ptr<bfCrypt> BCookie::_crypt;
std::ostream* BCookie::_report = &std::cerr;

void BCookie::init(platform::RecordStore& store, const std::string& name, const std::string& key,
                   std::ostream& report)
{
    // The cipher and the record are both made before a static member changes, so an exception from
    // either leaves the earlier pair working together.
    auto crypt = key.empty() ? nullptr : std::make_unique<bfCrypt>(key);
    auto record = store.open(name);
    _record = std::move(record);
    _crypt = std::move(crypt);
    _report = &report;
}

void BCookie::dispose()
{
    _record.reset();
    _crypt.reset();
    _report = &std::cerr;
}

bool BCookie::save(const nlohmann::json& record)
{
    requireInit("save");
    std::string text;
    try {
        // Needed without a cipher too: dump throws on text that is not valid UTF-8, and this has
        // to show before the slot is touched.
        text = record.dump();
    } catch (const nlohmann::json::exception& error) {
        *_report << "BCookie: " << where() << ": the record cannot be written as JSON (" << error.what()
                 << "); nothing saved\n";
        return false;
    }
    _record->setSlot(kSlot, _crypt ? nlohmann::json(_crypt->encrypt(text)) : record);
    try {
        _record->flush();
    } catch (const platform::StorageError& error) {
        *_report << "BCookie: " << error.what() << '\n';
        return false;
    }
    return true;
}

std::optional<nlohmann::json> BCookie::load()
{
    requireInit("load");
    const nlohmann::json& value = _record->slot(kSlot);
    if (countsAsFalse(value)) {
        return std::nullopt;
    }
    // Without a key the value is returned unexamined, so a slot filled under a key comes back as
    // its enciphered string.
    if (!_crypt) {
        return value;
    }
    // An empty text can stand for failure because no JSON value is written as one. A slot that
    // holds something other than a string, such as 5, takes the same path.
    const std::string plain = value.is_string() ? _crypt->decrypt(value.get_ref<const std::string&>()) : "";
    if (plain.empty()) {
        *_report << "BCookie: " << where()
                 << " cannot be deciphered with the key it was opened with; read as absent\n";
        return std::nullopt;
    }
    try {
        return platform::JsonText::parse(plain);
    } catch (const nlohmann::json::exception&) {
        *_report << "BCookie: " << where() << " deciphers into no JSON text; read as absent\n";
    } catch (const std::length_error& error) {
        *_report << "BCookie: " << where() << " deciphers into JSON text that " << error.what()
                 << "; read as absent\n";
    }
    return std::nullopt;
}

void BCookie::keepCopy(const std::string& why)
{
    requireInit("keepCopy");
    try {
        // A null result means that no copy was made and no error was raised; the last report then
        // gives the reason alone.
        if (const auto copy = _record->keepCopyAside()) {
            *_report << "BCookie: " << where() << ": " << why << "; kept a copy as " << copy->string()
                     << '\n';
            return;
        }
    } catch (const platform::StorageError& error) {
        *_report << "BCookie: " << where() << ": " << why << "; " << error.what() << '\n';
        return;
    }
    *_report << "BCookie: " << where() << ": " << why << '\n';
}

void BCookie::requireInit(const char* operation)
{
    if (!_record) {
        throw std::logic_error(std::string("BCookie::") + operation + ": init() was not called");
    }
}

// Reads _record, so it may be called only after requireInit has passed.
std::string BCookie::where()
{
    return "slot \"" + kSlot + "\" of record \"" + _record->name() + "\" (" + _record->file().string() + ")";
}

} // namespace kit
