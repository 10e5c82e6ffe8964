// The menu and overlay clips as built (<assets>/clips/): the conventions of assets/clips/README.md, every
// frame and instance name the game reaches them by, and a screenshot of every page and overlay, written to
// <assets>/screens/ for a person to look at, at 800 x 600 and stretched to 1280 x 720.
#include "support/Raster.hpp"
#include "support/SvgDocument.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

fs::path assetDir()
{
    const char* dir = std::getenv("TOVI_ASSETS");
    return dir ? dir : "build/assets";
}

fs::path clipPath(const std::string& clip)
{
    return assetDir() / "clips" / (clip + ".svg");
}

const std::vector<std::string> kClips = {
    "MCMenu",     "MCGuardandoPlantilla", "mcLoaderAssets", "MCPause",
    "MCGameOver", "MCNivelCompletado",    "MCEmpezar2",     "MCBtnPause"};

// ---- Reading a clip as the conventions say ---------------------------------------------------------------

std::string labelOf(pugi::xml_node n)
{
    return n.attribute("inkscape:label").value();
}

bool isIdentifier(std::string_view s)
{
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) {
        return false;
    }
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool isLayer(pugi::xml_node n)
{
    return std::string_view(n.name()) == "g" &&
           std::string_view(n.attribute("inkscape:groupmode").value()) == "layer";
}

bool isNamed(pugi::xml_node n)
{
    const std::string_view tag = n.name();
    return (tag == "g" || tag == "use" || tag == "text") && isIdentifier(labelOf(n));
}

bool isFrameGroup(pugi::xml_node n)
{
    return std::string_view(n.name()) == "g" && labelOf(n).rfind('@', 0) == 0;
}

// Elements that only hold definitions: never drawn where they stand, never holding instances of a frame.
bool isDefinition(pugi::xml_node n)
{
    static const std::set<std::string_view> tags = {
        "defs",   "symbol", "clipPath", "mask",     "linearGradient",     "radialGradient", "pattern",
        "filter", "title",  "desc",     "metadata", "sodipodi:namedview", "style"};
    return tags.count(n.name()) > 0;
}

// One clip file: its document and its frames (top-level layers that are neither "=" nor "#").
struct Clip {
    std::string name;
    pugi::xml_document doc;
    std::vector<pugi::xml_node> frames;

    pugi::xml_node root() const { return doc.document_element(); }
    int totalFrames() const { return frames.empty() ? 1 : static_cast<int>(frames.size()); }

    // The frame number (from 1) of a label or of a number written as text; 0 when there is none.
    int frameOf(const std::string& frame) const
    {
        if (frame.empty()) {
            return 1;
        }
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (labelOf(frames[i]) == frame) {
                return static_cast<int>(i) + 1;
            }
        }
        if (std::all_of(frame.begin(), frame.end(),
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            const int k = std::stoi(frame);
            return k >= 1 && k <= totalFrames() ? k : 0;
        }
        return 0;
    }

    pugi::xml_node byId(const std::string& id) const
    {
        return doc.find_node([&](pugi::xml_node n) { return id == n.attribute("id").value(); });
    }
};

void readFrames(Clip& clip)
{
    clip.frames.clear();
    for (pugi::xml_node n : clip.root().children()) {
        const std::string label = labelOf(n);
        if (isLayer(n) && label.rfind('#', 0) != 0 && label.rfind('=', 0) != 0) {
            clip.frames.push_back(n);
        }
    }
}

bool loadClip(Clip& clip, const std::string& name)
{
    clip.name = name;
    const pugi::xml_parse_result result = clip.doc.load_file(clipPath(name).c_str());
    if (!result) {
        ADD_FAILURE() << clipPath(name) << ": " << result.description();
        return false;
    }
    readFrames(clip);
    return true;
}

// What a <use> places: the symbol or group its link names, or an empty node.
pugi::xml_node targetOf(const Clip& clip, pugi::xml_node use)
{
    std::string href = use.attribute("xlink:href").value();
    if (href.empty()) {
        href = use.attribute("href").value();
    }
    return href.size() > 1 && href[0] == '#' ? clip.byId(href.substr(1)) : pugi::xml_node();
}

// The element whose children make a named child's content (its symbol for a placement).
pugi::xml_node contentOf(const Clip& clip, pugi::xml_node child)
{
    return std::string_view(child.name()) == "use" ? targetOf(clip, child) : child;
}

// A named child's frames: its direct "@" groups, in document order.
std::vector<pugi::xml_node> framesOf(const Clip& clip, pugi::xml_node child)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node n : contentOf(clip, child).children()) {
        if (isFrameGroup(n)) {
            out.push_back(n);
        }
    }
    return out;
}

// The named children directly in `container` (not inside other named children): its plain drawing, and
// of its frame groups only `shownFrame`.
void collectNamed(pugi::xml_node container, pugi::xml_node shownFrame, std::vector<pugi::xml_node>& out)
{
    for (pugi::xml_node n : container.children()) {
        if (n.type() != pugi::node_element || isDefinition(n)) {
            continue;
        }
        if (isNamed(n)) {
            out.push_back(n);
        } else if (isFrameGroup(n)) {
            if (n == shownFrame) {
                collectNamed(n, pugi::xml_node(), out);
            }
        } else {
            collectNamed(n, pugi::xml_node(), out);
        }
    }
}

// The named children of a clip's frame k: in that frame's layer, in "=" layers and outside any layer.
std::vector<pugi::xml_node> namedInFrame(const Clip& clip, int k)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node n : clip.root().children()) {
        if (n.type() != pugi::node_element || isDefinition(n)) {
            continue;
        }
        const std::string label = labelOf(n);
        if (isLayer(n)) {
            const bool shared = label.rfind('=', 0) == 0;
            const bool shown = !clip.frames.empty() && n == clip.frames[static_cast<std::size_t>(k - 1)];
            if (shared || shown) {
                collectNamed(n, pugi::xml_node(), out);
            }
        } else if (isNamed(n)) {
            out.push_back(n);
        } else {
            collectNamed(n, pugi::xml_node(), out);
        }
    }
    return out;
}

// The named children of a named child shown on its frame k (0: a child without frames).
std::vector<pugi::xml_node> namedInChild(const Clip& clip, pugi::xml_node child, int k)
{
    const std::vector<pugi::xml_node> frames = framesOf(clip, child);
    const pugi::xml_node shown =
        k >= 1 && k <= static_cast<int>(frames.size()) ? frames[k - 1] : pugi::xml_node();
    std::vector<pugi::xml_node> out;
    collectNamed(contentOf(clip, child), shown, out);
    return out;
}

pugi::xml_node pick(const std::vector<pugi::xml_node>& level, const std::string& name)
{
    for (pugi::xml_node n : level) {
        if (labelOf(n) == name) {
            return n;
        }
    }
    return {};
}

// One step of an instance path: a name, and the frame its own children are looked up in (0: none).
struct Step {
    std::string name;
    int frame = 0;
};

// "instrucciones.ventana@2.flechaIzquierda": ventana's children are those of its frame 2.
std::vector<Step> parsePath(const std::string& path)
{
    std::vector<Step> steps;
    std::stringstream in(path);
    std::string part;
    while (std::getline(in, part, '.')) {
        const std::size_t at = part.find('@');
        steps.push_back({part.substr(0, at), at == std::string::npos ? 0 : std::stoi(part.substr(at + 1))});
    }
    return steps;
}

// The named child at `steps` in frame k of the clip, or an empty node.
pugi::xml_node resolve(const Clip& clip, int k, const std::vector<Step>& steps)
{
    pugi::xml_node node = pick(namedInFrame(clip, k), steps.front().name);
    for (std::size_t i = 1; node && i < steps.size(); ++i) {
        node = pick(namedInChild(clip, node, steps[i - 1].frame), steps[i].name);
    }
    return node;
}

// ---- What the game reaches --------------------------------------------------------------------------------

// A named child the game uses, by its path, and the frames the game sends it to (0: none asked).
struct Child {
    std::string path;
    int frames;
};

struct Page {
    std::string clip;
    std::string frame; // label, number, or empty for a single-frame clip
    std::vector<Child> children;
};

const std::vector<Page> kPages = {
    {"MCMenu",
     "menu",
     {{"botones", 1},
      {"botones@1.btnJugar", 2},
      {"botones@1.btnExtras", 2},
      {"botones@1.btnInstrucciones", 2},
      {"continuar", 0},
      {"continuar.btnContinuar", 2},
      {"continuar.btnEmpezar", 2},
      {"continuar.texto", 2},
      {"logo", 0},
      {"stores", 0},
      {"btnFull", 2},
      {"btnMute", 2}}},
    {"MCMenu",
     "instrucciones2",
     {{"instrucciones", 0},
      {"instrucciones.ventana", 3},
      {"instrucciones.ventana@1.btnMenu1", 2},
      {"instrucciones.ventana@1.flechaDerecha", 2},
      {"instrucciones.ventana@2.btnMenu1", 2},
      {"instrucciones.ventana@2.flechaIzquierda", 2},
      {"instrucciones.ventana@2.flechaDerecha", 2},
      {"instrucciones.ventana@3.btnMenu1", 2},
      {"instrucciones.ventana@3.flechaIzquierda", 2},
      {"btnFull", 2},
      {"btnMute", 2}}},
    {"MCMenu",
     "plantillas",
     {{"plantillas", 0},
      {"plantillas.ventana", 2},
      {"plantillas.ventana@1.btnSeguir", 2},
      {"plantillas.ventana@2.btnMenu2", 2},
      {"plantillas.ventana@1.plantilla1", 6},
      {"plantillas.ventana@1.plantilla2", 6},
      {"plantillas.ventana@1.plantilla3", 6},
      {"plantillas.ventana@2.plantilla1", 6},
      {"plantillas.ventana@2.plantilla2", 6},
      {"plantillas.ventana@2.plantilla3", 6},
      {"plantillas.ventana@1.btnDescargar1", 2},
      {"plantillas.ventana@1.btnDescargar2", 2},
      {"plantillas.ventana@1.btnDescargar3", 2},
      {"plantillas.ventana@2.btnDescargar1", 2},
      {"plantillas.ventana@2.btnDescargar2", 2},
      {"plantillas.ventana@2.btnDescargar3", 2},
      {"btnFull", 2},
      {"btnMute", 2}}},
    {"MCPause", "1", {{"btnSeguir", 2}, {"btnMenu", 2}}},
    {"MCGameOver", "1", {{"btnReintentar", 2}, {"btnMenu", 2}}},
    {"MCNivelCompletado", "1", {{"btnSeguir", 2}, {"foto", 6}, {"txtPuntos", 0}}},
    {"MCNivelCompletado", "2", {{"btnMenu", 2}}},
    {"MCGuardandoPlantilla", "", {}},
    {"mcLoaderAssets", "", {}},
    {"MCEmpezar2", "", {}},
    {"MCBtnPause", "", {}},
};

// Where each clip's registration point is: the page its drawing is framed by.
const std::map<std::string, std::string> kViewBoxes = {
    {"MCMenu", "0 0 800 600"},
    {"MCGuardandoPlantilla", "0 0 800 600"},
    {"mcLoaderAssets", "-400 -300 800 600"},
    {"MCPause", "-400 -300 800 600"},
    {"MCGameOver", "-400 -300 800 600"},
    {"MCNivelCompletado", "-400 -300 800 600"},
    {"MCEmpezar2", "-400 -300 800 600"},
    {"MCBtnPause", "-50 0 50 52"},
};

TEST(Clips, EveryFrameAndInstanceTheGameUsesIsThere)
{
    for (const Page& page : kPages) {
        Clip clip;
        ASSERT_TRUE(loadClip(clip, page.clip));
        const int k = clip.frameOf(page.frame);
        ASSERT_GT(k, 0) << page.clip << " has no frame \"" << page.frame << "\"";
        for (const Child& child : page.children) {
            const std::vector<Step> steps = parsePath(child.path);
            const pugi::xml_node node = resolve(clip, k, steps);
            ASSERT_TRUE(node) << page.clip << " frame \"" << page.frame << "\" has no " << child.path;
            if (child.frames > 0) {
                EXPECT_EQ(static_cast<int>(framesOf(clip, node).size()), child.frames)
                    << page.clip << ": " << child.path;
            }
        }
    }
    Clip menu;
    ASSERT_TRUE(loadClip(menu, "MCMenu"));
    EXPECT_EQ(menu.totalFrames(), 3);
    Clip end;
    ASSERT_TRUE(loadClip(end, "MCNivelCompletado"));
    EXPECT_EQ(end.totalFrames(), 2);
}

TEST(Clips, TheScoreIsATextFieldAndTheThumbnailsPlaceOneSymbol)
{
    Clip end;
    ASSERT_TRUE(loadClip(end, "MCNivelCompletado"));
    const pugi::xml_node score = resolve(end, 1, parsePath("txtPuntos"));
    ASSERT_TRUE(score);
    EXPECT_STREQ(score.name(), "text");
    std::string sample;
    for (pugi::xml_node n = score; n; n = n.first_child()) {
        if (n.type() == pugi::node_pcdata) {
            sample = n.value();
        }
    }
    EXPECT_EQ(sample, "12.300");
    EXPECT_NE(std::string(score.attribute("style").value()).find("Andika"), std::string::npos);
    // The six frames of the thumbnail: 1, 3, 5 the three templates ready, 2, 4, 6 the same ones locked.
    Clip menu;
    ASSERT_TRUE(loadClip(menu, "MCMenu"));
    for (const char* path : {"plantillas.ventana@1.plantilla1", "plantillas.ventana@2.plantilla3"}) {
        const pugi::xml_node thumb = resolve(menu, menu.frameOf("plantillas"), parsePath(path));
        ASSERT_TRUE(thumb) << path;
        EXPECT_STREQ(thumb.name(), "use") << path;
        EXPECT_STREQ(targetOf(menu, thumb).name(), "symbol") << path;
    }
}

// Walks every named child of every frame of a clip (and their own frames), calling visit with its path.
template <class F> void walk(const Clip& clip, pugi::xml_node child, const std::string& path, F&& visit)
{
    visit(child, path);
    const int frames = static_cast<int>(framesOf(clip, child).size());
    for (int k = frames ? 1 : 0; k <= frames; ++k) {
        const std::vector<pugi::xml_node> level = namedInChild(clip, child, k);
        std::set<std::string> seen;
        for (pugi::xml_node n : level) {
            EXPECT_TRUE(seen.insert(labelOf(n)).second)
                << clip.name << ": " << labelOf(n) << " twice in " << path << " frame " << k;
            walk(clip, n, path + "." + labelOf(n), visit);
        }
    }
}

template <class F> void walkClip(const Clip& clip, F&& visit)
{
    for (int k = 1; k <= clip.totalFrames(); ++k) {
        std::set<std::string> seen;
        for (pugi::xml_node n : namedInFrame(clip, k)) {
            EXPECT_TRUE(seen.insert(labelOf(n)).second)
                << clip.name << ": " << labelOf(n) << " twice in frame " << k;
            walk(clip, n, labelOf(n), visit);
        }
    }
}

TEST(Clips, EveryButtonHasANormalAndAHighlightedFrame)
{
    for (const std::string& name : kClips) {
        Clip clip;
        ASSERT_TRUE(loadClip(clip, name));
        walkClip(clip, [&](pugi::xml_node child, const std::string& path) {
            const std::string label = labelOf(child);
            if (label.rfind("btn", 0) != 0 && label.rfind("flecha", 0) != 0) {
                return;
            }
            const std::vector<pugi::xml_node> frames = framesOf(clip, child);
            ASSERT_EQ(frames.size(), 2u) << name << ": " << path;
            EXPECT_EQ(labelOf(frames[0]), "@1") << name << ": " << path;
            EXPECT_EQ(labelOf(frames[1]), "@2") << name << ": " << path;
        });
    }
}

TEST(Clips, FollowTheConventions)
{
    for (const std::string& name : kClips) {
        Clip clip;
        ASSERT_TRUE(loadClip(clip, name));
        EXPECT_EQ(clip.root().attribute("viewBox").value(), kViewBoxes.at(name)) << name;
        std::set<std::string> ids;
        for (pugi::xpath_node x : clip.doc.select_nodes("//*")) {
            const pugi::xml_node n = x.node();
            const std::string_view tag = n.name();
            EXPECT_TRUE(tag != "foreignObject" && tag != "script" && tag != "flowRoot" && tag != "animate")
                << name << ": <" << tag << "> is not drawn";
            if (const char* id = n.attribute("id").value(); *id) {
                EXPECT_TRUE(ids.insert(id).second) << name << ": id " << id << " used twice";
            }
            if (tag == "use") {
                const pugi::xml_node target = targetOf(clip, n);
                EXPECT_TRUE(target && (std::string_view(target.name()) == "symbol" ||
                                       std::string_view(target.name()) == "g"))
                    << name << ": a <use> places " << n.attribute("xlink:href").value();
            }
            if (tag == "image") {
                EXPECT_EQ(std::string(n.attribute("xlink:href").value()).rfind("data:", 0), 0u)
                    << name << ": pictures must be embedded";
            }
        }
        // The N-th "@" group of a child is "@N" or a word label.
        walkClip(clip, [&](pugi::xml_node child, const std::string& path) {
            const std::vector<pugi::xml_node> frames = framesOf(clip, child);
            for (std::size_t i = 0; i < frames.size(); ++i) {
                const std::string label = labelOf(frames[i]).substr(1);
                const bool number = !label.empty() && std::isdigit(static_cast<unsigned char>(label[0]));
                EXPECT_TRUE(!number || label == std::to_string(i + 1))
                    << name << ": " << path << " @" << label;
            }
        });
    }
}

// ---- Drawing a page
// ----------------------------------------------------------------------------------------

// Replaces a placement by a copy of its symbol's drawing, so that this one instance can show a frame of its
// own; returns the copy.
pugi::xml_node materialise(Clip& clip, pugi::xml_node use)
{
    const pugi::xml_node symbol = targetOf(clip, use);
    pugi::xml_node g = use.parent().insert_child_before("g", use);
    g.append_attribute("inkscape:label").set_value(labelOf(use).c_str());
    std::string transform = use.attribute("transform").value();
    transform += " translate(" + std::string(use.attribute("x").as_string("0")) + "," +
                 use.attribute("y").as_string("0") + ")";
    g.append_attribute("transform").set_value(transform.c_str());
    for (pugi::xml_node n : symbol.children()) {
        g.append_copy(n);
    }
    use.parent().remove_child(use);
    return g;
}

// One screenshot: a frame of a clip with some children sent to frames and some hidden ones shown.
struct Shot {
    std::string file;
    std::string clip;
    std::string frame;
    std::vector<std::pair<std::string, int>> frames; // child path (parents first) -> frame
    std::vector<std::string> show;
};

const std::vector<Shot> kShots = {
    {"menu", "MCMenu", "menu", {}, {}},
    {"menu_highlighted", "MCMenu", "menu", {{"botones", 1}, {"botones.btnJugar", 2}}, {}},
    {"menu_continuar_nivel2", "MCMenu", "menu", {}, {"continuar"}},
    {"menu_continuar_nivel3",
     "MCMenu",
     "menu",
     {{"continuar.texto", 2}, {"continuar.btnContinuar", 2}},
     {"continuar"}},
    {"instrucciones1", "MCMenu", "instrucciones2", {{"instrucciones.ventana", 1}}, {}},
    {"instrucciones2",
     "MCMenu",
     "instrucciones2",
     {{"instrucciones.ventana", 2}, {"instrucciones.ventana.flechaDerecha", 2}},
     {}},
    {"instrucciones3",
     "MCMenu",
     "instrucciones2",
     {{"instrucciones.ventana", 3}, {"instrucciones.ventana.btnMenu1", 2}},
     {}},
    {"plantillas_tras_nivel",
     "MCMenu",
     "plantillas",
     {{"plantillas.ventana", 1},
      {"plantillas.ventana.plantilla1", 1},
      {"plantillas.ventana.plantilla2", 4},
      {"plantillas.ventana.plantilla3", 6},
      {"plantillas.ventana.btnDescargar1", 2}},
     {}},
    {"plantillas_desde_menu",
     "MCMenu",
     "plantillas",
     {{"plantillas.ventana", 2},
      {"plantillas.ventana.plantilla1", 1},
      {"plantillas.ventana.plantilla2", 3},
      {"plantillas.ventana.plantilla3", 5}},
     {}},
    {"guardando_plantilla", "MCGuardandoPlantilla", "", {}, {}},
    {"cargando", "mcLoaderAssets", "", {}, {}},
    {"pausa", "MCPause", "", {{"btnSeguir", 2}}, {}},
    {"game_over", "MCGameOver", "", {}, {}},
    {"nivel_superado1", "MCNivelCompletado", "1", {{"foto", 1}}, {}},
    {"nivel_superado2", "MCNivelCompletado", "1", {{"foto", 3}, {"btnSeguir", 2}}, {}},
    {"nivel_superado3", "MCNivelCompletado", "1", {{"foto", 5}}, {}},
    {"fin_del_juego", "MCNivelCompletado", "2", {}, {}},
    {"empezar", "MCEmpezar2", "", {}, {}},
    {"boton_pausa", "MCBtnPause", "", {}, {}},
};

// Prepares clip for drawing one shot: only its frame's layer, guides dropped, the children on their frames.
void stage(Clip& clip, const Shot& shot)
{
    const int k = clip.frameOf(shot.frame);
    ASSERT_GT(k, 0) << shot.clip << " " << shot.frame;
    std::vector<pugi::xml_node> guides;
    for (pugi::xml_node n : clip.root().children()) {
        if (!isLayer(n)) {
            continue;
        }
        const std::string label = labelOf(n);
        if (label.rfind('#', 0) == 0) {
            guides.push_back(n);
        } else if (label.rfind('=', 0) == 0) {
            tools::SvgDocument::setShown(n, true);
        } else {
            tools::SvgDocument::setShown(n, n == clip.frames[static_cast<std::size_t>(k - 1)]);
        }
    }
    for (pugi::xml_node g : guides) {
        clip.root().remove_child(g);
    }
    std::map<std::string, int> chosen(shot.frames.begin(), shot.frames.end());
    const auto steps = [&](const std::string& path) {
        std::vector<Step> out = parsePath(path);
        std::string prefix;
        for (Step& s : out) {
            prefix += (prefix.empty() ? "" : ".") + s.name;
            s.frame = chosen.count(prefix) ? chosen[prefix] : 0;
        }
        return out;
    };
    for (const auto& [path, frame] : shot.frames) {
        pugi::xml_node node = resolve(clip, k, steps(path));
        ASSERT_TRUE(node) << shot.clip << ": " << path;
        if (std::string_view(node.name()) == "use") {
            node = materialise(clip, node);
        }
        const std::vector<pugi::xml_node> frames = framesOf(clip, node);
        ASSERT_LE(frame, static_cast<int>(frames.size())) << shot.clip << ": " << path;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            tools::SvgDocument::setShown(frames[i], static_cast<int>(i) + 1 == frame);
        }
    }
    for (const std::string& path : shot.show) {
        const pugi::xml_node node = resolve(clip, k, steps(path));
        ASSERT_TRUE(node) << shot.clip << ": " << path;
        tools::SvgDocument::setShown(node, true);
    }
}

std::string textOf(const Clip& clip)
{
    std::ostringstream out;
    clip.doc.save(out, "", pugi::format_raw);
    return out.str();
}

// The overlays sit over a stage: a night-blue stand-in, so that their dimming shows.
tools::Raster overStage(const tools::Raster& overlay)
{
    tools::Raster out(overlay.width(), overlay.height());
    cairo_t* cr = cairo_create(out.surface());
    cairo_set_source_rgb(cr, 0x3b / 255.0, 0x45 / 255.0, 0x63 / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0x5b / 255.0, 0x6b / 255.0, 0x8c / 255.0);
    cairo_rectangle(cr, 0, overlay.height() * 0.8, overlay.width(), overlay.height() * 0.2);
    cairo_fill(cr);
    cairo_set_source_surface(cr, overlay.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    out.markDirty();
    return out;
}

// Draws the shot into width x height pixels as the game shows the clip on such a screen.
tools::Raster draw(const Shot& shot, int width, int height)
{
    Clip clip;
    EXPECT_TRUE(loadClip(clip, shot.clip));
    stage(clip, shot);
    if (shot.clip == "mcLoaderAssets") {
        // Scaled by the screen's width on both axes: a wide screen shows a band across the middle.
        const double visible = 800.0 * height / width;
        const std::string band = "-400 " + tools::SvgDocument::number(-visible / 2) + " 800 " +
                                 tools::SvgDocument::number(visible);
        clip.root().attribute("viewBox").set_value(band.c_str());
    } else {
        // Everything else is stretched to the screen, on each axis by its own factor.
        clip.root().append_attribute("preserveAspectRatio").set_value("none");
    }
    tools::Raster picture =
        tools::SvgDocument::renderText(textOf(clip), clipPath(shot.clip).string(), width, height, 1.0);
    const bool overlay = shot.clip != "MCMenu" && shot.clip != "mcLoaderAssets" && shot.clip != "MCBtnPause";
    return overlay ? overStage(picture) : std::move(picture);
}

// How many different colours a picture shows, up to a limit.
std::size_t colours(const tools::Raster& r, std::size_t limit)
{
    std::set<std::uint32_t> seen;
    for (int y = 0; y < r.height() && seen.size() < limit; y += 2) {
        for (int x = 0; x < r.width() && seen.size() < limit; x += 2) {
            seen.insert(r.pixel(x, y));
        }
    }
    return seen.size();
}

TEST(Clips, EveryPageDrawsAndIsWrittenAsAScreenshot)
{
    const fs::path dir = assetDir() / "screens";
    fs::create_directories(dir);
    for (const Shot& shot : kShots) {
        const bool button = shot.clip == "MCBtnPause";
        const tools::Raster small = draw(shot, button ? 100 : 800, button ? 104 : 600);
        EXPECT_GE(colours(small, 64), 64u) << shot.file << " looks blank";
        small.savePng((dir / (shot.file + ".png")).string());
        if (!button) {
            const tools::Raster wide = draw(shot, 1280, 720);
            EXPECT_GE(colours(wide, 64), 64u) << shot.file << " looks blank at 1280 x 720";
            wide.savePng((dir / (shot.file + "_1280x720.png")).string());
        }
    }
}

// Shows every hidden named child of the document, so that what the game may show is measured too.
void showAllNamed(pugi::xml_node node)
{
    for (pugi::xml_node n : node.children()) {
        if (n.type() != pugi::node_element || isDefinition(n) || isFrameGroup(n)) {
            continue;
        }
        if (isNamed(n)) {
            tools::SvgDocument::setShown(n, true);
        }
        showAllNamed(n);
    }
}

// Nothing drawn outside the page: draws the page with a margin round it and looks at the margin.
void expectInside(const std::string& name, int frame, double x, double y, double w, double h, double scale)
{
    Clip clip;
    ASSERT_TRUE(loadClip(clip, name));
    stage(clip, {name, name, std::to_string(frame), {}, {}});
    showAllNamed(clip.root());
    const double margin = 20;
    const std::string box =
        tools::SvgDocument::number(x - margin) + " " + tools::SvgDocument::number(y - margin) + " " +
        tools::SvgDocument::number(w + 2 * margin) + " " + tools::SvgDocument::number(h + 2 * margin);
    clip.root().attribute("viewBox").set_value(box.c_str());
    const tools::Raster r = tools::SvgDocument::renderText(
        textOf(clip), clipPath(name).string(), (w + 2 * margin) * scale, (h + 2 * margin) * scale, 1.0);
    const int m = static_cast<int>(margin * scale) - 1;
    int outside = 0;
    for (int py = 0; py < r.height(); ++py) {
        for (int px = 0; px < r.width(); ++px) {
            const bool inPage = px >= m && py >= m && px < r.width() - m && py < r.height() - m;
            outside += !inPage && r.alpha(px, py) > 0;
        }
    }
    EXPECT_EQ(outside, 0) << name << " frame " << frame << " draws outside its " << w << " x " << h
                          << " page";
}

TEST(Clips, StretchedClipsKeepToTheirPageAndThePauseButtonToItsBox)
{
    for (int frame = 1; frame <= 3; ++frame) {
        expectInside("MCMenu", frame, 0, 0, 800, 600, 1);
    }
    expectInside("MCGuardandoPlantilla", 1, 0, 0, 800, 600, 1);
    expectInside("MCBtnPause", 1, -50, 0, 50, 52, 4);
}

TEST(Clips, EveryMenuPageCoversTheWholeScreen)
{
    // The menu takes its stretch from its bounds: each page is opaque to its four corners.
    for (const char* frame : {"menu", "instrucciones2", "plantillas"}) {
        const tools::Raster r = draw({"", "MCMenu", frame, {}, {}}, 800, 600);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{799, 0}, std::pair{0, 599}, std::pair{799, 599}}) {
            EXPECT_EQ(r.alpha(x, y), 255) << frame << " at " << x << "," << y;
        }
    }
}

} // namespace
