/*
 * Holds the fixed list of atlases, each with its texture and XML names, a size and its images and
 * clips. Small helpers build the entries, so that the naming rules and the usual set of clips are
 * each written once. The table is made on the first request and then kept for the life of the
 * program; lookups by stem hand out pointers into it.
 */
#include "support/AtlasContents.hpp"

namespace tools {

namespace {

using K = AtlasItem::Kind;

// An image is an item with a single frame. Passing false for trim keeps its transparent borders,
// so that its region has the full size given here.
AtlasItem image(const std::string& name, int w, int h, bool trim = true)
{
    return {K::Image, name, 1, w, h, trim, true, true};
}

// Two frames is the default because most clips below have that many. A width and height are passed
// only where a clip has a size of its own, as "moneda" does with 28 x 20; otherwise both stay 0.
AtlasItem clip(const std::string& name, int frames = 2, int w = 0, int h = 0)
{
    return {K::Clip, name, frames, w, h, true, true, true};
}

// A clip made of regions listed as images elsewhere in the table.
AtlasItem checkedClip(const std::string& name, int frames)
{
    return {K::Clip, name, frames, 0, 0, true, false, true};
}

// Derives both asset names from the stem: "Lobo" gives "Lobo_Sheet_BMP" and "Lobo_Sheet_XML".
// Atlases named differently cannot be made with it.
AtlasContent sheet(const std::string& stem, int w, int h, std::vector<AtlasItem> items)
{
    return {stem, stem + "_Sheet_BMP", stem + "_Sheet_XML", w, h, std::move(items)};
}

// Two frames for each of the three clips, six in all. The same clip names return in many sheets,
// so a clip name identifies something only together with its atlas.
std::vector<AtlasItem> walker()
{
    return {clip("andar"), clip("atacar"), clip("morir")};
}

// Stage atlases leave out the "_Sheet" part: 1 gives "Pantalla1_BMP" and "Pantalla1_XML". The
// tileset picture is 256 x 128, which is 8 x 4 cells of 32 pixels, and it is left untrimmed so
// that the cells keep their places.
AtlasContent stage(int n, std::vector<AtlasItem> extra)
{
    const std::string stem = "Pantalla" + std::to_string(n);
    AtlasItem tiles = image("tiles_pantalla" + std::to_string(n), 256, 128, false);
    // Set afterwards because image() has no parameter for it.
    tiles.checked = false;
    std::vector<AtlasItem> items = {tiles};
    items.insert(items.end(), extra.begin(), extra.end());
    return {stem, stem + "_BMP", stem + "_XML", 32, 32, items};
}

// Stems must stay unique, since find returns the first match and a second entry with the same stem
// would never be reached.
std::vector<AtlasContent> makeTable()
{
    std::vector<AtlasContent> t;
    // Written out in full because its names, "Botones" and "BotonesXML", follow neither the rule
    // of sheet() nor that of stage().
    t.push_back({"Botones",
                 "Botones",
                 "BotonesXML",
                 80,
                 80,
                 {image("control1", 200, 200), image("control2", 60, 60), image("control3", 60, 60),
                  image("control4", 80, 80)}});
    t.push_back(stage(1, {image("fondo_trasero01", 800, 600, false)}));
    t.push_back(stage(2, {}));
    t.push_back(stage(3, {}));
    t.push_back(sheet("Personaje", 160, 160,
                      {clip("normal"), clip("caminar"), clip("saltar0"), clip("saltar_bucle0"),
                       clip("saltar_ataque_derecha"), clip("saltar_ataque_arriba"),
                       clip("ataque_derecha_bucle"), clip("ataque_arriba_bucle"), clip("recibir_golpe", 3),
                       clip("morir", 3), image("sombra", 132, 40), image("luz01", 250, 30)}));
    t.push_back(sheet("Esqueleto", 160, 180, walker()));
    t.push_back(sheet("Babosa", 120, 120, walker()));
    t.push_back(sheet("Rata", 120, 120, walker()));
    // The walker's three clips are repeated here because this sheet adds an image, and walker()
    // takes no extra items.
    t.push_back(sheet("Aracnido", 140, 140,
                      {clip("andar"), clip("atacar"), clip("morir"), image("hilo_aracnido", 20, 32, false)}));
    t.push_back(sheet("Gusano", 140, 140, walker()));
    t.push_back(sheet("Fantasma", 140, 140, walker()));
    t.push_back(sheet("Lobo", 140, 140, walker()));
    t.push_back(sheet("Diablillo", 120, 120, walker()));
    t.push_back(sheet("Bruja", 160, 180, walker()));
    t.push_back(sheet("Mago", 160, 180, walker()));
    t.push_back(sheet("Duende", 120, 120, walker()));
    t.push_back(sheet("Franki", 160, 180, walker()));
    t.push_back(sheet("Momia", 160, 180, walker()));
    t.push_back(sheet("Vampiro", 160, 180,
                      {clip("andar_vampiro"), clip("atacar_vampiro"), clip("morir_vampiro"),
                       clip("trans_vampiro", 4), clip("andar_murcielago"), clip("atacar_murcielago"),
                       clip("trans_murcielago", 4), clip("morir_murcielago")}));
    t.push_back(sheet("Gargola", 140, 140, {clip("andar"), clip("atacar"), clip("morir"), clip("salir")}));
    t.push_back(sheet("Monstruo_Final_1", 180, 160,
                      {clip("andar"), clip("atacar_a"), clip("atacar_b", 8), clip("morir"),
                       image("bola_monstruo_final_1", 40, 40)}));
    t.push_back(sheet("Monstruo_Final_2", 240, 260,
                      {clip("reposo"), clip("andar"), clip("atacar_a"), clip("atacar_b"), clip("morir"),
                       clip("rayo", 2, 80, 700), clip("ex", 2, 160, 160)}));
    t.push_back(
        sheet("Monstruo_Final_3", 240, 280,
              {clip("andar"), clip("ataque_a", 3), clip("ataque_bucle"), clip("ataque_c"), clip("morir")}));
    // The two frames of the clip "corazon" are the images corazon01 and corazon02 listed just
    // before it. Using checkedClip avoids listing those pictures a second time as clip frames, so
    // renaming either image means changing the clip as well.
    t.push_back(
        sheet("Miscelanea", 64, 64,
              {image("logo_nubrika", 160, 44), image("bocadillo", 520, 290), clip("indicador", 2, 40, 40),
               clip("moneda", 4, 28, 20), image("corazon01", 28, 24), image("corazon02", 28, 24),
               checkedClip("corazon", 2), checkedClip("corazon01", 1), image("bote_nubrika", 50, 60),
               image("borde", 204, 14), image("barra", 200, 10), image("bola_hechizo", 32, 32),
               clip("volar", 2, 80, 80), clip("derramar", 3, 80, 80)}));
    t.push_back(sheet("Cuadros", 120, 150,
                      {clip("cuadro_a", 3), clip("cuadro_b", 3), clip("cuadro_c", 3), clip("cuadro_d", 3),
                       clip("cuadro_e", 3)}));
    return t;
}

} // namespace

const std::vector<AtlasContent>& AtlasContents::all()
{
    // A local static is initialised once, on the first call, even when several threads arrive
    // together. As the table is const and never rebuilt, references and pointers into it stay
    // valid until the program ends.
    static const std::vector<AtlasContent> table = makeTable();
    return table;
}

// Compares the whole stem, case included, so "lobo" does not find "Lobo". An unknown stem gives
// null, which the caller has to test before use.
const AtlasContent* AtlasContents::find(const std::string& stem)
{
    for (const AtlasContent& c : all()) {
        if (c.stem == stem) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace tools
