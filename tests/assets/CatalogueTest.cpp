/*
 * Pins down the two asset catalogues without opening any file: their sizes, key order and paths,
 * and how a look-up succeeds or fails. Adding, removing or moving a key means updating the counts
 * and positions here.
 */
#include "game/Assets_0_5x.hpp"
#include "game/Assets_1x.hpp"

#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Catalogues, HalfSizeHoldsTheFirstSixtyKeysInTheSameOrder)
{
    const auto& full = game::Assets_1x::entries();
    const auto& half = game::Assets_0_5x::entries();
    // Fatal, because the indexing below relies on these sizes, up to full[64].
    ASSERT_EQ(full.size(), 65u);
    ASSERT_EQ(half.size(), 60u);
    for (std::size_t i = 0; i < half.size(); ++i) {
        EXPECT_EQ(full[i].key, half[i].key) << i;
        // Dropping three characters removes "1x/", so "1x/Mapa_2.tmx" must pair with
        // "0_5x/Mapa_2.tmx".
        EXPECT_EQ("1x/" + std::string(full[i].file.substr(3)), std::string(full[i].file));
        EXPECT_EQ("0_5x/" + std::string(full[i].file.substr(3)), std::string(half[i].file));
    }
    std::set<std::string_view> unique;
    for (const auto& e : full) {
        unique.insert(e.key);
    }
    // A repeated key would make the set smaller than the list.
    EXPECT_EQ(unique.size(), 65u);
    // Order spot checks: each character sheet's XML key comes before its texture key.
    EXPECT_EQ(full[0].key, "Botones");
    EXPECT_EQ(full[4].key, "Mapa_1");
    EXPECT_EQ(full[11].key, "Personaje_Sheet_XML");
    EXPECT_EQ(full[49].key, "GlimboConfig");
    EXPECT_EQ(full[59].key, "Cuadros_Sheet_BMP");
    EXPECT_EQ(full[64].key, "Plantilla3");
}

TEST(Catalogues, LookUpAKeysFileOrFailNamingTheKey)
{
    EXPECT_EQ(game::Assets_1x::file("Mapa_2"), "1x/Mapa_2.tmx");
    EXPECT_EQ(game::Assets_0_5x::file("BotonesXML"), "0_5x/BotonesXML.xml");
    EXPECT_EQ(game::Assets_1x::file("FUENTE_2"), "1x/FUENTE_2.ttf");
    EXPECT_TRUE(game::Assets_1x::has("Plantilla1"));
    EXPECT_FALSE(game::Assets_0_5x::has("Plantilla1"));
    // "Plantilla3" is the full catalogue's last key, beyond the sixty that the half-size one
    // shares.
    for (const char* key : {"FUENTE_1", "Plantilla3", "Nada"}) {
        try {
            game::Assets_0_5x::file(key);
            ADD_FAILURE() << key;
        } catch (const std::out_of_range& e) {
            // Searching for the key with its quotes makes sure the message names exactly that key.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + key + "\""), std::string::npos)
                << e.what();
        }
    }
}

} // namespace
