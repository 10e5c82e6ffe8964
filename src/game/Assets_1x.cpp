/*
 * Maps each full-size resource key to its built file through one fixed table, which entries()
 * exposes and both lookups scan from the top. has() answers with a bool, while file() returns the
 * path or throws, so a caller unsure of a key asks has() first. Nothing is opened here, and the
 * constant table needs no load step before a lookup.
 */
#include "game/Assets_1x.hpp"

#include <stdexcept>
#include <string>

namespace game {

// Hands out a reference to the one table, not a copy, so repeated calls cost nothing and the
// reference stays valid.
const std::array<Assets_1x::Entry, Assets_1x::kCount>& Assets_1x::entries()
{
    // Row order matters: the first 60 rows are the keys shared with Assets_0_5x, and the two fonts
    // and three template pictures fill rows 61 to 65. A new row also needs the 65 in the header
    // raised, since more rows than kCount do not compile. The extension does not follow from the
    // key by one rule: Mapa_1 is a .tmx, GlimboConfig a .pex and GlimboParticle a .png.
    static constexpr std::array<Entry, kCount> table = {{
        Entry{"Botones", "1x/Botones.png"},
        Entry{"BotonesXML", "1x/BotonesXML.xml"},
        Entry{"Pantalla1_BMP", "1x/Pantalla1_BMP.png"},
        Entry{"Pantalla1_XML", "1x/Pantalla1_XML.xml"},
        Entry{"Mapa_1", "1x/Mapa_1.tmx"},
        Entry{"Pantalla2_BMP", "1x/Pantalla2_BMP.png"},
        Entry{"Pantalla2_XML", "1x/Pantalla2_XML.xml"},
        Entry{"Mapa_2", "1x/Mapa_2.tmx"},
        Entry{"Pantalla3_BMP", "1x/Pantalla3_BMP.png"},
        Entry{"Pantalla3_XML", "1x/Pantalla3_XML.xml"},
        Entry{"Mapa_3", "1x/Mapa_3.tmx"},
        Entry{"Personaje_Sheet_XML", "1x/Personaje_Sheet_XML.xml"},
        Entry{"Personaje_Sheet_BMP", "1x/Personaje_Sheet_BMP.png"},
        Entry{"Esqueleto_Sheet_XML", "1x/Esqueleto_Sheet_XML.xml"},
        Entry{"Esqueleto_Sheet_BMP", "1x/Esqueleto_Sheet_BMP.png"},
        Entry{"Babosa_Sheet_XML", "1x/Babosa_Sheet_XML.xml"},
        Entry{"Babosa_Sheet_BMP", "1x/Babosa_Sheet_BMP.png"},
        Entry{"Rata_Sheet_XML", "1x/Rata_Sheet_XML.xml"},
        Entry{"Rata_Sheet_BMP", "1x/Rata_Sheet_BMP.png"},
        Entry{"Aracnido_Sheet_XML", "1x/Aracnido_Sheet_XML.xml"},
        Entry{"Aracnido_Sheet_BMP", "1x/Aracnido_Sheet_BMP.png"},
        Entry{"Gusano_Sheet_XML", "1x/Gusano_Sheet_XML.xml"},
        Entry{"Gusano_Sheet_BMP", "1x/Gusano_Sheet_BMP.png"},
        Entry{"Fantasma_Sheet_XML", "1x/Fantasma_Sheet_XML.xml"},
        Entry{"Fantasma_Sheet_BMP", "1x/Fantasma_Sheet_BMP.png"},
        Entry{"Lobo_Sheet_XML", "1x/Lobo_Sheet_XML.xml"},
        Entry{"Lobo_Sheet_BMP", "1x/Lobo_Sheet_BMP.png"},
        Entry{"Diablillo_Sheet_XML", "1x/Diablillo_Sheet_XML.xml"},
        Entry{"Diablillo_Sheet_BMP", "1x/Diablillo_Sheet_BMP.png"},
        Entry{"Bruja_Sheet_XML", "1x/Bruja_Sheet_XML.xml"},
        Entry{"Bruja_Sheet_BMP", "1x/Bruja_Sheet_BMP.png"},
        Entry{"Mago_Sheet_XML", "1x/Mago_Sheet_XML.xml"},
        Entry{"Mago_Sheet_BMP", "1x/Mago_Sheet_BMP.png"},
        Entry{"Duende_Sheet_XML", "1x/Duende_Sheet_XML.xml"},
        Entry{"Duende_Sheet_BMP", "1x/Duende_Sheet_BMP.png"},
        Entry{"Franki_Sheet_XML", "1x/Franki_Sheet_XML.xml"},
        Entry{"Franki_Sheet_BMP", "1x/Franki_Sheet_BMP.png"},
        Entry{"Momia_Sheet_XML", "1x/Momia_Sheet_XML.xml"},
        Entry{"Momia_Sheet_BMP", "1x/Momia_Sheet_BMP.png"},
        Entry{"Vampiro_Sheet_XML", "1x/Vampiro_Sheet_XML.xml"},
        Entry{"Vampiro_Sheet_BMP", "1x/Vampiro_Sheet_BMP.png"},
        Entry{"Gargola_Sheet_XML", "1x/Gargola_Sheet_XML.xml"},
        Entry{"Gargola_Sheet_BMP", "1x/Gargola_Sheet_BMP.png"},
        Entry{"Monstruo_Final_1_Sheet_XML", "1x/Monstruo_Final_1_Sheet_XML.xml"},
        Entry{"Monstruo_Final_1_Sheet_BMP", "1x/Monstruo_Final_1_Sheet_BMP.png"},
        Entry{"Monstruo_Final_2_Sheet_XML", "1x/Monstruo_Final_2_Sheet_XML.xml"},
        Entry{"Monstruo_Final_2_Sheet_BMP", "1x/Monstruo_Final_2_Sheet_BMP.png"},
        Entry{"Monstruo_Final_3_Sheet_XML", "1x/Monstruo_Final_3_Sheet_XML.xml"},
        Entry{"Monstruo_Final_3_Sheet_BMP", "1x/Monstruo_Final_3_Sheet_BMP.png"},
        Entry{"GlimboConfig", "1x/GlimboConfig.pex"},
        Entry{"BolaHechizoConfig", "1x/BolaHechizoConfig.pex"},
        Entry{"GlimboParticle", "1x/GlimboParticle.png"},
        Entry{"GlimboMonstruo1Config", "1x/GlimboMonstruo1Config.pex"},
        Entry{"GlimboMonstruo1Particle", "1x/GlimboMonstruo1Particle.png"},
        Entry{"BolaVerdeConfig", "1x/BolaVerdeConfig.pex"},
        Entry{"BolaVerdeParticle", "1x/BolaVerdeParticle.png"},
        Entry{"Miscelanea_Sheet_XML", "1x/Miscelanea_Sheet_XML.xml"},
        Entry{"Miscelanea_Sheet_BMP", "1x/Miscelanea_Sheet_BMP.png"},
        Entry{"Cuadros_Sheet_XML", "1x/Cuadros_Sheet_XML.xml"},
        Entry{"Cuadros_Sheet_BMP", "1x/Cuadros_Sheet_BMP.png"},
        Entry{"FUENTE_1", "1x/FUENTE_1.ttf"},
        Entry{"FUENTE_2", "1x/FUENTE_2.ttf"},
        Entry{"Plantilla1", "1x/Plantilla1.png"},
        Entry{"Plantilla2", "1x/Plantilla2.png"},
        Entry{"Plantilla3", "1x/Plantilla3.png"},
    }};
    return table;
}

// Compares whole keys, case included: "Mapa_1" is found, "mapa_1" and "Mapa" are not. An unknown
// key costs 65 comparisons and gives a plain false, not an error.
bool Assets_1x::has(std::string_view key)
{
    for (const Entry& e : entries()) {
        if (e.key == key) {
            return true;
        }
    }
    return false;
}

// Returns the first match in table order, so a duplicated key would hide its later row. "Mapa_2"
// stops at the eighth row and gives "1x/Mapa_2.tmx".
std::string_view Assets_1x::file(std::string_view key)
{
    for (const Entry& e : entries()) {
        if (e.key == key) {
            return e.file;
        }
    }
    // Reached only when no row matched; the view becomes a std::string so that it can be joined
    // into the message.
    throw std::out_of_range("Assets_1x has no resource \"" + std::string(key) + "\"");
}

} // namespace game
