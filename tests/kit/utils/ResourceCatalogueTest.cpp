/*
 * Builds a small catalogue with a repeated key and an empty file name, then checks exact-match
 * lookup and the error for an unknown key.
 */
#include "kit/utils/ResourceCatalogue.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

// Passing itself as the template argument lets the base reach the static name and table without
// virtual calls.
class Tiny final : public kit::ResourceCatalogue<Tiny, 3> {
public:
    static constexpr std::string_view kName = "Tiny";

    static const std::array<Entry, kCount>& entries()
    {
        static constexpr std::array<Entry, kCount> table = {{
            Entry{"Mapa", "1x/Mapa.tmx"},
            Entry{"Empty", ""},
            Entry{"Mapa", "1x/second.tmx"},
        }};
        return table;
    }
};

TEST(ResourceCatalogue, FindsTheFirstEntryOfAKeyOrFailsNamingCatalogueAndKey)
{
    EXPECT_EQ(Tiny::file("Mapa"), "1x/Mapa.tmx");
    EXPECT_TRUE(Tiny::has("Empty")) << "an empty file name is still an entry";
    EXPECT_EQ(Tiny::file("Empty"), "");
    EXPECT_FALSE(Tiny::has("mapa")) << "keys match exactly";
    EXPECT_FALSE(Tiny::has(""));
    try {
        // This has to throw; otherwise the next line records the failure.
        Tiny::file("Nada");
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "Tiny has no resource \"Nada\"");
    }
}

} // namespace
