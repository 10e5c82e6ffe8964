/*
 * Maps each resource key to its half-size file, as a fixed table searched from the top. Assets
 * asks it for a file while the scale is not 1 and joins the answer to the asset folder;
 * Assets::fullSizeFile never looks here. Both lookups go through the same table, so a key that has
 * accepts is one that file can answer.
 */
#include "game/Assets_0_5x.hpp"

#include <stdexcept>
#include <string>

namespace game {

// Returns the same table on every call; it is a compile-time constant, so nothing is built at run
// time and the reference stays valid for the whole program.
const std::array<Assets_0_5x::Entry, Assets_0_5x::kCount>& Assets_0_5x::entries()
{
    // Each path is the 0_5x folder, the key and an extension: Mapa_1 gives 0_5x/Mapa_1.tmx.
    // Pictures are png, even under keys ending in BMP, atlas descriptions xml, maps tmx and
    // particle configurations pex. A new row needs kCount raised with it: too many rows do not
    // compile, while too few leave blank entries at the end.
    static constexpr std::array<Entry, kCount> table = {{
        Entry{"Botones", "0_5x/Botones.png"},
        Entry{"BotonesXML", "0_5x/BotonesXML.xml"},
        Entry{"Pantalla1_BMP", "0_5x/Pantalla1_BMP.png"},
        Entry{"Pantalla1_XML", "0_5x/Pantalla1_XML.xml"},
        Entry{"Mapa_1", "0_5x/Mapa_1.tmx"},
        Entry{"Pantalla2_BMP", "0_5x/Pantalla2_BMP.png"},
        Entry{"Pantalla2_XML", "0_5x/Pantalla2_XML.xml"},
        Entry{"Mapa_2", "0_5x/Mapa_2.tmx"},
        Entry{"Pantalla3_BMP", "0_5x/Pantalla3_BMP.png"},
        Entry{"Pantalla3_XML", "0_5x/Pantalla3_XML.xml"},
        Entry{"Mapa_3", "0_5x/Mapa_3.tmx"},
        Entry{"Personaje_Sheet_XML", "0_5x/Personaje_Sheet_XML.xml"},
        Entry{"Personaje_Sheet_BMP", "0_5x/Personaje_Sheet_BMP.png"},
        Entry{"Esqueleto_Sheet_XML", "0_5x/Esqueleto_Sheet_XML.xml"},
        Entry{"Esqueleto_Sheet_BMP", "0_5x/Esqueleto_Sheet_BMP.png"},
        Entry{"Babosa_Sheet_XML", "0_5x/Babosa_Sheet_XML.xml"},
        Entry{"Babosa_Sheet_BMP", "0_5x/Babosa_Sheet_BMP.png"},
        Entry{"Rata_Sheet_XML", "0_5x/Rata_Sheet_XML.xml"},
        Entry{"Rata_Sheet_BMP", "0_5x/Rata_Sheet_BMP.png"},
        Entry{"Aracnido_Sheet_XML", "0_5x/Aracnido_Sheet_XML.xml"},
        Entry{"Aracnido_Sheet_BMP", "0_5x/Aracnido_Sheet_BMP.png"},
        Entry{"Gusano_Sheet_XML", "0_5x/Gusano_Sheet_XML.xml"},
        Entry{"Gusano_Sheet_BMP", "0_5x/Gusano_Sheet_BMP.png"},
        Entry{"Fantasma_Sheet_XML", "0_5x/Fantasma_Sheet_XML.xml"},
        Entry{"Fantasma_Sheet_BMP", "0_5x/Fantasma_Sheet_BMP.png"},
        Entry{"Lobo_Sheet_XML", "0_5x/Lobo_Sheet_XML.xml"},
        Entry{"Lobo_Sheet_BMP", "0_5x/Lobo_Sheet_BMP.png"},
        Entry{"Diablillo_Sheet_XML", "0_5x/Diablillo_Sheet_XML.xml"},
        Entry{"Diablillo_Sheet_BMP", "0_5x/Diablillo_Sheet_BMP.png"},
        Entry{"Bruja_Sheet_XML", "0_5x/Bruja_Sheet_XML.xml"},
        Entry{"Bruja_Sheet_BMP", "0_5x/Bruja_Sheet_BMP.png"},
        Entry{"Mago_Sheet_XML", "0_5x/Mago_Sheet_XML.xml"},
        Entry{"Mago_Sheet_BMP", "0_5x/Mago_Sheet_BMP.png"},
        Entry{"Duende_Sheet_XML", "0_5x/Duende_Sheet_XML.xml"},
        Entry{"Duende_Sheet_BMP", "0_5x/Duende_Sheet_BMP.png"},
        Entry{"Franki_Sheet_XML", "0_5x/Franki_Sheet_XML.xml"},
        Entry{"Franki_Sheet_BMP", "0_5x/Franki_Sheet_BMP.png"},
        Entry{"Momia_Sheet_XML", "0_5x/Momia_Sheet_XML.xml"},
        Entry{"Momia_Sheet_BMP", "0_5x/Momia_Sheet_BMP.png"},
        Entry{"Vampiro_Sheet_XML", "0_5x/Vampiro_Sheet_XML.xml"},
        Entry{"Vampiro_Sheet_BMP", "0_5x/Vampiro_Sheet_BMP.png"},
        Entry{"Gargola_Sheet_XML", "0_5x/Gargola_Sheet_XML.xml"},
        Entry{"Gargola_Sheet_BMP", "0_5x/Gargola_Sheet_BMP.png"},
        Entry{"Monstruo_Final_1_Sheet_XML", "0_5x/Monstruo_Final_1_Sheet_XML.xml"},
        Entry{"Monstruo_Final_1_Sheet_BMP", "0_5x/Monstruo_Final_1_Sheet_BMP.png"},
        Entry{"Monstruo_Final_2_Sheet_XML", "0_5x/Monstruo_Final_2_Sheet_XML.xml"},
        Entry{"Monstruo_Final_2_Sheet_BMP", "0_5x/Monstruo_Final_2_Sheet_BMP.png"},
        Entry{"Monstruo_Final_3_Sheet_XML", "0_5x/Monstruo_Final_3_Sheet_XML.xml"},
        Entry{"Monstruo_Final_3_Sheet_BMP", "0_5x/Monstruo_Final_3_Sheet_BMP.png"},
        Entry{"GlimboConfig", "0_5x/GlimboConfig.pex"},
        Entry{"BolaHechizoConfig", "0_5x/BolaHechizoConfig.pex"},
        Entry{"GlimboParticle", "0_5x/GlimboParticle.png"},
        Entry{"GlimboMonstruo1Config", "0_5x/GlimboMonstruo1Config.pex"},
        Entry{"GlimboMonstruo1Particle", "0_5x/GlimboMonstruo1Particle.png"},
        Entry{"BolaVerdeConfig", "0_5x/BolaVerdeConfig.pex"},
        Entry{"BolaVerdeParticle", "0_5x/BolaVerdeParticle.png"},
        Entry{"Miscelanea_Sheet_XML", "0_5x/Miscelanea_Sheet_XML.xml"},
        Entry{"Miscelanea_Sheet_BMP", "0_5x/Miscelanea_Sheet_BMP.png"},
        Entry{"Cuadros_Sheet_XML", "0_5x/Cuadros_Sheet_XML.xml"},
        Entry{"Cuadros_Sheet_BMP", "0_5x/Cuadros_Sheet_BMP.png"},
    }};
    return table;
}

// Lets a caller test a key without having to catch the exception that file throws. The match is
// exact, case included, so botones is not found although Botones is.
bool Assets_0_5x::has(std::string_view key)
{
    for (const Entry& e : entries()) {
        if (e.key == key) {
            return true;
        }
    }
    return false;
}

// Walks the rows in order and stops at the first match, so a repeated key would hide its later
// row. The view returned points at a string literal and can be kept; the path is relative, with no
// asset folder in front.
std::string_view Assets_0_5x::file(std::string_view key)
{
    for (const Entry& e : entries()) {
        if (e.key == key) {
            return e.file;
        }
    }
    // Reached only when no row matched. The key is copied into a string because a string_view
    // cannot be joined to a literal with +.
    throw std::out_of_range("Assets_0_5x has no resource \"" + std::string(key) + "\"");
}

} // namespace game
