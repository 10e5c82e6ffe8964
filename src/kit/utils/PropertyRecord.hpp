#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit {

// A small record of named text values: the properties of a map's tiles, layers and objects.
// A property may be present with an empty value, which is not the same as absent. Fields keep
// the order in which they were first set; setting a field again replaces its value in place.
class PropertyRecord final {
public:
    using Field = std::pair<std::string, std::string>;

    PropertyRecord() = default;
    PropertyRecord(std::initializer_list<Field> fields);

    // Sets the field, replacing the value of one of the same name.
    void set(std::string name, std::string value);

    // Whether the field is present, whatever its value.
    bool has(std::string_view name) const;

    // The field's value, or null when it is absent.
    const std::string* find(std::string_view name) const;

    // The field's value, or `fallback` when it is absent.
    std::string get(std::string_view name, std::string_view fallback = "") const;

    // Removes the field; answers whether it was there.
    bool erase(std::string_view name);

    std::size_t size() const { return _fields.size(); }
    bool empty() const { return _fields.empty(); }

    std::vector<Field>::const_iterator begin() const { return _fields.begin(); }
    std::vector<Field>::const_iterator end() const { return _fields.end(); }

    // Same fields with the same values, in any order.
    bool operator==(const PropertyRecord& other) const;

private:
    // A handful of fields each: a vector searched in order beats a map here.
    std::vector<Field> _fields;
};

} // namespace kit
