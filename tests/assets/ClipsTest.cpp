// The menu and overlay clips as built (<assets>/clips/): the conventions of assets/clips/README.md, read from
// the files; then, loaded through the vector layer as the game loads them, every frame and instance name
// the game reaches them by, their bounds, and a screenshot of every page and overlay as the game places
// it, written to <assets>/screens/ for a person to look at, at 800 x 600 and at 1280 x 720.
#include "platform/display/Rectangle.hpp"
#include "platform/vector/ClipLibrary.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/TextField.hpp"
#include "platform/vector/VectorLayer.hpp"
#include "support/HeadlessHarness.hpp"
#include "support/Raster.hpp"
#include "support/SvgDocument.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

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

TEST(Clips, TheThumbnailsDrawTheFramesTheGameSendsThemTo)
{
    // Six frames each: 2n - 1 template n ready to save, 2n the same locked. plantillaN is sent to frames
    // 2N - 1 and 2N, foto to 1, 3 and 5.
    const auto drawn = [](pugi::xml_node frame) {
        return std::any_of(frame.children().begin(), frame.children().end(),
                           [](pugi::xml_node n) { return n.type() == pugi::node_element; });
    };
    const std::vector<std::tuple<std::string, int, std::string, std::vector<int>>> thumbnails = {
        {"MCMenu", 3, "plantillas.ventana@1.plantilla1", {1, 2}},
        {"MCMenu", 3, "plantillas.ventana@2.plantilla2", {3, 4}},
        {"MCMenu", 3, "plantillas.ventana@2.plantilla3", {5, 6}},
        {"MCNivelCompletado", 1, "foto", {1, 3, 5}},
    };
    for (const auto& [name, frame, path, used] : thumbnails) {
        Clip clip;
        ASSERT_TRUE(loadClip(clip, name));
        const std::vector<Step> steps = parsePath(path);
        pugi::xml_node node = pick(namedInFrame(clip, frame), steps.front().name);
        for (std::size_t i = 1; node && i < steps.size(); ++i) {
            node = pick(namedInChild(clip, node, steps[i - 1].frame), steps[i].name);
        }
        ASSERT_TRUE(node) << name << ": " << path;
        const std::vector<pugi::xml_node> frames = framesOf(clip, node);
        ASSERT_EQ(frames.size(), 6u) << path;
        for (int f : used) {
            EXPECT_TRUE(drawn(frames[static_cast<std::size_t>(f - 1)]))
                << path << " draws nothing on frame " << f;
        }
    }
    Clip end;
    ASSERT_TRUE(loadClip(end, "MCNivelCompletado"));
    const pugi::xml_node score = pick(namedInFrame(end, 1), "txtPuntos");
    ASSERT_TRUE(score);
    EXPECT_STREQ(score.name(), "text");
    EXPECT_NE(std::string(score.attribute("style").value()).find("font-family:'Andika',sans-serif"),
              std::string::npos);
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

// ---- Through the vector layer, as the game loads and shows them
// --------------------------------------------

namespace pv = platform::vector;

// Reaches a child as the code does, sending each clip on the way to the frame the path asks for.
std::shared_ptr<pv::DisplayObject> reach(const std::shared_ptr<pv::MovieClip>& clip,
                                         const std::vector<Step>& steps)
{
    std::shared_ptr<pv::MovieClip> parent = clip;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        parent = parent->clip(steps[i].name);
        if (steps[i].frame > 0) {
            parent->gotoAndStop(steps[i].frame);
        }
    }
    return parent->child(steps.back().name);
}

void gotoFrame(pv::MovieClip& clip, const std::string& frame)
{
    if (frame.empty()) {
        return;
    }
    if (std::all_of(frame.begin(), frame.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        clip.gotoAndStop(std::stoi(frame));
    } else {
        clip.gotoAndStop(frame);
    }
}

// Every clip below `clip` on the frames it shows now, with its path.
template <class F> void eachClip(const pv::MovieClip& clip, const std::string& path, F&& visit)
{
    for (const auto& child : clip.children()) {
        if (const auto inner = std::dynamic_pointer_cast<pv::MovieClip>(child)) {
            const std::string at = path.empty() ? inner->name() : path + "." + inner->name();
            visit(*inner, at);
            eachClip(*inner, at, visit);
        }
    }
}

bool isButtonName(const std::string& name)
{
    return name.rfind("btn", 0) == 0 || name.rfind("flecha", 0) == 0;
}

class ClipsInTheLayer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { library = std::make_unique<pv::ClipLibrary>(assetDir() / "clips"); }
    static void TearDownTestSuite() { library.reset(); }

    static std::unique_ptr<pv::ClipLibrary> library;
};

std::unique_ptr<pv::ClipLibrary> ClipsInTheLayer::library;

TEST_F(ClipsInTheLayer, EveryFrameAndInstanceTheGameUsesIsThere)
{
    for (const Page& page : kPages) {
        const std::shared_ptr<pv::MovieClip> clip = library->create(page.clip);
        ASSERT_NO_THROW(gotoFrame(*clip, page.frame)) << page.clip << " frame " << page.frame;
        for (const Child& child : page.children) {
            std::shared_ptr<pv::DisplayObject> node;
            ASSERT_NO_THROW(node = reach(clip, parsePath(child.path)))
                << page.clip << " frame \"" << page.frame << "\" has no " << child.path;
            if (child.frames > 0) {
                const auto inner = std::dynamic_pointer_cast<pv::MovieClip>(node);
                ASSERT_TRUE(inner) << page.clip << ": " << child.path << " is not a clip";
                EXPECT_EQ(inner->totalFrames(), child.frames) << page.clip << ": " << child.path;
            }
        }
    }
    EXPECT_EQ(library->create("MCMenu")->totalFrames(), 3);
    EXPECT_EQ(library->create("MCNivelCompletado")->totalFrames(), 2);
    const auto end = library->create("MCNivelCompletado");
    EXPECT_EQ(end->textField("txtPuntos")->text(), "12.300");
}

TEST_F(ClipsInTheLayer, StretchedClipsTakeTheWholePageAsTheirBounds)
{
    // The menu and the saving overlay are stretched to the screen by their bounds, frame after frame; the
    // pause button is sized to 50 x 52 by its own, with its origin at its top-right corner.
    const auto expectBounds = [](const pv::MovieClip& clip, platform::Rectangle want,
                                 const std::string& what) {
        const platform::Rectangle b = clip.getBounds(&clip);
        EXPECT_NEAR(b.x, want.x, 0.5) << what;
        EXPECT_NEAR(b.y, want.y, 0.5) << what;
        EXPECT_NEAR(b.width, want.width, 0.5) << what;
        EXPECT_NEAR(b.height, want.height, 0.5) << what;
    };
    const auto menu = library->create("MCMenu");
    for (const char* frame : {"menu", "instrucciones2", "plantillas"}) {
        menu->gotoAndStop(frame);
        expectBounds(*menu, {0, 0, 800, 600}, std::string("MCMenu ") + frame);
    }
    expectBounds(*library->create("MCGuardandoPlantilla"), {0, 0, 800, 600}, "MCGuardandoPlantilla");
    expectBounds(*library->create("MCBtnPause"), {-50, 0, 50, 52}, "MCBtnPause");
    // A click anywhere on the start overlay starts the stage: its hit shape covers the whole screen.
    const auto start = library->create("MCEmpezar2");
    const platform::Rectangle b = start->getBounds(start.get());
    EXPECT_TRUE(b.x <= -400 && b.y <= -300 && b.right() >= 400 && b.bottom() >= 300)
        << b.x << "," << b.y << " " << b.width << " x " << b.height;
}

TEST_F(ClipsInTheLayer, ButtonsKeepClearOfTheBannerAndOfThePauseButton)
{
    // The sponsor's banner may cover the bottom centre of the main page.
    const platform::Rectangle banner{100, 505, 600, 95};
    const auto menu = library->create("MCMenu");
    menu->gotoAndStop("menu");
    eachClip(*menu, "", [&](const pv::MovieClip& clip, const std::string& path) {
        if (isButtonName(clip.name())) {
            EXPECT_FALSE(clip.getBounds(menu.get()).intersects(banner))
                << "MCMenu: " << path << " under the banner";
        }
    });
    // The pause button stays over the overlays, in the top-right corner.
    const platform::Rectangle corner{340, -300, 60, 62};
    for (const auto& entry : {std::pair{"MCPause", 1}, std::pair{"MCGameOver", 1},
                              std::pair{"MCNivelCompletado", 1}, std::pair{"MCNivelCompletado", 2}}) {
        const char* name = entry.first;
        const int frame = entry.second;
        const auto overlay = library->create(name);
        overlay->gotoAndStop(frame);
        eachClip(*overlay, "", [&](const pv::MovieClip& clip, const std::string& path) {
            if (isButtonName(clip.name()) || clip.name() == "foto") {
                EXPECT_FALSE(clip.getBounds(overlay.get()).intersects(corner))
                    << name << ": " << path << " under the pause button";
            }
        });
    }
}

TEST_F(ClipsInTheLayer, EveryButtonTakesThePointerAtItsMiddle)
{
    // Nothing drawn above a button catches the pointer meant for it, once the clips holding it are shown.
    const auto stage = std::make_shared<pv::Stage>(800, 600);
    for (const Page& page : kPages) {
        for (const Child& child : page.children) {
            const std::vector<Step> steps = parsePath(child.path);
            const std::string name = steps.back().name;
            if (!isButtonName(name) && name != "foto") {
                continue;
            }
            const std::shared_ptr<pv::MovieClip> clip = library->create(page.clip);
            gotoFrame(*clip, page.frame);
            stage->removeChildren();
            stage->addChild(clip);
            clip->setX(page.clip == "MCMenu" || page.clip == "MCGuardandoPlantilla" ? 0 : 400);
            clip->setY(page.clip == "MCMenu" || page.clip == "MCGuardandoPlantilla" ? 0 : 300);
            const std::shared_ptr<pv::DisplayObject> button = reach(clip, steps);
            for (pv::DisplayObject* up = button.get(); up != nullptr; up = up->parent()) {
                up->setVisible(true);
            }
            const platform::Rectangle b = button->getBounds(nullptr);
            const pv::DisplayObject* target = stage->pointerTarget({b.x + b.width / 2, b.y + b.height / 2});
            while (target != nullptr && target != button.get()) {
                target = target->parent();
            }
            EXPECT_EQ(target, button.get())
                << page.clip << " frame \"" << page.frame << "\": " << child.path << " is covered";
        }
    }
}

// One screenshot: a frame of a clip with some children sent to frames and some hidden ones shown.
struct Shot {
    std::string file;
    std::string clip;
    std::string frame;
    std::vector<std::pair<std::string, int>> frames; // child path (parents first) -> frame
    std::vector<std::string> show;
    bool pauseButton = false; // the pause button over it, as during play
};

const std::vector<Shot> kShots = {
    {"menu", "MCMenu", "menu", {}, {}},
    {"menu_resaltado", "MCMenu", "menu", {{"botones.btnJugar", 2}}, {}},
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
    {"pausa", "MCPause", "", {{"btnSeguir", 2}}, {}, true},
    {"game_over", "MCGameOver", "", {}, {}},
    {"nivel_superado1", "MCNivelCompletado", "1", {{"foto", 1}}, {}},
    {"nivel_superado2", "MCNivelCompletado", "1", {{"foto", 3}, {"btnSeguir", 2}}, {}},
    {"nivel_superado3", "MCNivelCompletado", "1", {{"foto", 5}}, {}},
    {"fin_del_juego", "MCNivelCompletado", "2", {}, {}},
    {"empezar", "MCEmpezar2", "", {}, {}, true},
};

// A stand-in for the play scene under the overlays: night sky, castle wall, stone floor.
constexpr const char* kStage = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 600">
  <rect width="800" height="600" fill="#1a1638"/>
  <rect y="60" width="800" height="420" fill="#3a4563"/>
  <path d="M0,140 H800 M0,220 H800 M0,300 H800 M0,380 H800" stroke="#2c3550" stroke-width="4"/>
  <rect y="480" width="800" height="120" fill="#5b6b8c"/>
  <path d="M0,480 H800" stroke="#5f8f4e" stroke-width="8"/></svg>)";

// Places a clip on the screen as the game does (its width and height in window pixels).
void placeAsTheGame(pv::MovieClip& clip, const std::string& name, int width, int height)
{
    if (name == "MCMenu" || name == "MCGuardandoPlantilla" || name == "escenario") {
        clip.setWidth(width);
        clip.setHeight(height);
    } else if (name == "mcLoaderAssets") {
        clip.setScale(width / 800.0);
        clip.setX(width / 2.0);
        clip.setY(height / 2.0);
    } else if (name == "MCBtnPause") {
        clip.setWidth(50.0 * width / 800.0);
        clip.setHeight(52.0 * height / 600.0);
        clip.setX(width);
        clip.setY(10);
    } else {
        clip.setScaleX(width / 800.0);
        clip.setScaleY(height / 600.0);
        clip.setX(width / 2.0);
        clip.setY(height / 2.0);
    }
}

// How many different colours a frame shows, up to a limit.
std::size_t colours(const std::vector<std::uint32_t>& pixels, std::size_t limit)
{
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i < pixels.size() && seen.size() < limit; i += 3) {
        seen.insert(pixels[i] & 0xffffff);
    }
    return seen.size();
}

void shootAll(int width, int height, const std::string& suffix)
{
    platform::test::HeadlessHarness harness(width, height);
    const auto layer = pv::VectorLayer::install(harness.runtime(), assetDir() / "clips");
    layer->library().add("escenario", kStage);
    const fs::path dir = assetDir() / "screens";
    fs::create_directories(dir);
    for (const Shot& shot : kShots) {
        pv::Stage& stage = layer->stage();
        stage.removeChildren();
        const bool overlay = shot.clip != "MCMenu" && shot.clip != "mcLoaderAssets";
        std::vector<std::pair<std::shared_ptr<pv::MovieClip>, std::string>> shown;
        if (overlay) {
            shown.emplace_back(layer->library().create("escenario"), "escenario");
        }
        const auto clip = layer->library().create(shot.clip);
        shown.emplace_back(clip, shot.clip);
        if (shot.pauseButton) {
            shown.emplace_back(layer->library().create("MCBtnPause"), "MCBtnPause");
        }
        gotoFrame(*clip, shot.frame);
        for (const auto& [path, frame] : shot.frames) {
            const auto child = std::dynamic_pointer_cast<pv::MovieClip>(clip->child(path));
            ASSERT_TRUE(child) << shot.clip << ": " << path;
            child->gotoAndStop(frame);
        }
        for (const std::string& path : shot.show) {
            clip->child(path)->setVisible(true);
        }
        for (const auto& [object, name] : shown) {
            stage.addChild(object);
            placeAsTheGame(*object, name, width, height);
        }
        harness.step();
        EXPECT_GE(colours(harness.pixels(), 64), 64u) << shot.file << suffix << " looks blank";
        harness.savePng((dir / (shot.file + suffix + ".png")).string());
    }
}

TEST_F(ClipsInTheLayer, EveryPageDrawsAndIsWrittenAsAScreenshot)
{
    shootAll(800, 600, "");
    shootAll(1280, 720, "_1280x720");
}

// The same frame drawn by librsvg alone from the file: only that frame's layer, the "=" layers, no guides.
tools::Raster drawnByLibrsvg(const std::string& name, int frame)
{
    Clip clip;
    EXPECT_TRUE(loadClip(clip, name));
    std::vector<pugi::xml_node> guides;
    for (pugi::xml_node n : clip.root().children()) {
        if (!isLayer(n)) {
            continue;
        }
        const std::string label = labelOf(n);
        if (label.rfind('#', 0) == 0) {
            guides.push_back(n);
        } else {
            tools::SvgDocument::setShown(n, label.rfind('=', 0) == 0 ||
                                                n == clip.frames[static_cast<std::size_t>(frame - 1)]);
        }
    }
    for (pugi::xml_node g : guides) {
        clip.root().remove_child(g);
    }
    // Every child and symbol with frames on its frame 1, as a clip starts.
    for (pugi::xpath_node x : clip.doc.select_nodes("//*[g[starts-with(@inkscape:label, '@')]]")) {
        bool first = true;
        for (pugi::xml_node n : x.node().children("g")) {
            if (isFrameGroup(n)) {
                tools::SvgDocument::setShown(n, first);
                first = false;
            }
        }
    }
    std::ostringstream text;
    clip.doc.save(text, "", pugi::format_raw);
    return tools::SvgDocument::renderText(text.str(), clipPath(name).string(), 800, 600, 1.0);
}

TEST_F(ClipsInTheLayer, TheLayerDrawsEveryPageAsTheFileDoes)
{
    // Whatever of a drawing the vector layer would leave out (an effect it cannot draw) shows as a
    // difference from the file drawn whole by librsvg.
    platform::test::HeadlessHarness harness(800, 600);
    const auto layer = pv::VectorLayer::install(harness.runtime(), assetDir() / "clips");
    for (const auto& [name, frame] :
         {std::pair{"MCMenu", 1}, std::pair{"MCMenu", 2}, std::pair{"MCMenu", 3},
          std::pair{"MCGuardandoPlantilla", 1}, std::pair{"mcLoaderAssets", 1}, std::pair{"MCPause", 1},
          std::pair{"MCGameOver", 1}, std::pair{"MCNivelCompletado", 1}, std::pair{"MCNivelCompletado", 2},
          std::pair{"MCEmpezar2", 1}}) {
        layer->stage().removeChildren();
        const auto clip = layer->library().create(name);
        layer->stage().addChild(clip);
        clip->gotoAndStop(frame);
        placeAsTheGame(*clip, name, 800, 600);
        harness.step();
        const std::vector<std::uint32_t> shown = harness.pixels();
        const tools::Raster file = drawnByLibrsvg(name, frame);
        int different = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                // Over the black window, librsvg's premultiplied colour is the colour shown.
                const std::uint32_t a = shown[static_cast<std::size_t>(y) * 800 + x];
                const std::uint32_t b = file.pixel(x, y);
                for (int shift : {0, 8, 16}) {
                    const int d =
                        static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
                    if (d > 24 || d < -24) {
                        ++different;
                        break;
                    }
                }
            }
        }
        EXPECT_LT(different, 800 * 600 / 200) << name << " frame " << frame << ": " << different
                                              << " pixels differ from the file drawn by librsvg";
    }
}

TEST_F(ClipsInTheLayer, EveryMenuPageCoversTheWholeStretchedScreen)
{
    platform::test::HeadlessHarness harness(1280, 720);
    const auto layer = pv::VectorLayer::install(harness.runtime(), assetDir() / "clips");
    const auto menu = layer->library().create("MCMenu");
    layer->stage().addChild(menu);
    for (const char* frame : {"menu", "instrucciones2", "plantillas"}) {
        menu->gotoAndStop(frame);
        placeAsTheGame(*menu, "MCMenu", 1280, 720);
        harness.step();
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{1279, 0}, std::pair{0, 719}, std::pair{1279, 719}}) {
            EXPECT_NE(harness.pixel(x, y) & 0xffffff, 0u) << frame << ": nothing drawn at " << x << "," << y;
        }
    }
}

} // namespace
