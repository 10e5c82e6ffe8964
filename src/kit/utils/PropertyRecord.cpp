/*
 * Searches _fields from the front for each lookup. set keeps every name unique, which lets find
 * stop at the first match and lets operator== work by lookup.
 */
#include "kit/utils/PropertyRecord.hpp"

#include <algorithm>

namespace kit {

PropertyRecord::PropertyRecord(std::initializer_list<Field> fields)
{
    // Going through set makes a repeated name keep its first place but take its last value: a=1,
    // b=2, a=3 becomes a=3, b=2.
    for (const auto& [name, value] : fields) {
        set(name, value);
    }
}

void PropertyRecord::set(std::string name, std::string value)
{
    const auto field = std::find_if(_fields.begin(), _fields.end(),
                                    [&](const Field& existing) { return existing.first == name; });
    if (field != _fields.end()) {
        field->second = std::move(value);
        return;
    }
    _fields.emplace_back(std::move(name), std::move(value));
}

bool PropertyRecord::has(std::string_view name) const
{
    return find(name) != nullptr;
}

const std::string* PropertyRecord::find(std::string_view name) const
{
    const auto field = std::find_if(_fields.begin(), _fields.end(),
                                    [&](const Field& existing) { return existing.first == name; });
    // The pointer leads into the vector, so adding or erasing a field can leave it dangling.
    return field == _fields.end() ? nullptr : &field->second;
}

std::string PropertyRecord::get(std::string_view name, std::string_view fallback) const
{
    const std::string* value = find(name);
    return value != nullptr ? *value : std::string(fallback);
}

bool PropertyRecord::erase(std::string_view name)
{
    return std::erase_if(_fields, [&](const Field& existing) { return existing.first == name; }) > 0;
}

bool PropertyRecord::operator==(const PropertyRecord& other) const
{
    // With equal sizes and unique names, checking one direction is enough. Without this test a=1
    // would equal a=1, b=2.
    if (size() != other.size()) {
        return false;
    }
    return std::all_of(_fields.begin(), _fields.end(), [&](const Field& field) {
        const std::string* value = other.find(field.first);
        return value != nullptr && *value == field.second;
    });
}

} // namespace kit
