/*
 * Pins down a string-to-string record that iterates in insertion order yet compares equal in any
 * order. The first test fills one record and then erases from it, so its later checks depend on
 * its earlier calls.
 */
#include "kit/utils/PropertyRecord.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kit::PropertyRecord;

TEST(PropertyRecord, PresenceValuesAndReplacement)
{
    PropertyRecord record;
    record.set("up", "");
    record.set("caer", "true");
    record.set("x", "10");
    record.set("x", "64");

    EXPECT_TRUE(record.has("up")) << "an empty value still counts as present";
    EXPECT_FALSE(record.has("down"));
    EXPECT_EQ(record.find("down"), nullptr);
    EXPECT_EQ(record.get("down", "none"), "none");
    EXPECT_EQ(record.get("x"), "64");
    EXPECT_EQ(record.size(), 3U);

    std::vector<std::string> names;
    for (const auto& [name, value] : record) {
        names.push_back(name);
    }
    // Setting "x" twice replaced its value instead of adding a fourth field.
    EXPECT_EQ(names, (std::vector<std::string>{"up", "caer", "x"}));

    EXPECT_TRUE(record.erase("up"));
    EXPECT_FALSE(record.erase("up"));
    EXPECT_FALSE(record.has("up"));
}

TEST(PropertyRecord, EqualityIgnoresFieldOrder)
{
    const PropertyRecord a{{"min", "1"}, {"max", "5"}};
    const PropertyRecord b{{"max", "5"}, {"min", "1"}};
    const PropertyRecord c{{"max", "5"}, {"min", "2"}};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    const PropertyRecord fewer{{"min", "1"}};
    // Every field of the shorter record also matches in a, so the comparison has to notice the
    // extra "max".
    EXPECT_NE(a, fewer);
}

} // namespace
