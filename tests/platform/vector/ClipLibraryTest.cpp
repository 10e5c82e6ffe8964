/*
 * Follows SVG files from the parser through the library to the clips on the stage. The parser
 * turns groups, layers and symbols into frames and named children, the library finds files by clip
 * name, and instances switch frames and measure their bounds. A large part checks refusals: a
 * broken or oversized file has to fail with a message that names the file and the fault. Some
 * clips come from the fixture folder, others are written in the tests as text.
 */
#include "VectorScene.hpp"
#include "platform/vector/ClipParser.hpp"
#include "platform/vector/ClipSymbol.hpp"
#include "platform/vector/Shape.hpp"
#include "platform/vector/TextField.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::test::clipFixtures;
using platform::vector::ClipLibrary;
using platform::vector::MovieClip;
using platform::vector::TextField;
using testing::HasSubstr;

TEST(ClipLibrary, FramesByNumberAndLabel)
{
    ClipLibrary library(clipFixtures());
    auto clip = library.create("Prueba");
    EXPECT_EQ(clip->totalFrames(), 2);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->currentLabel(), "uno");
    clip->gotoAndStop("dos");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->currentLabel(), "dos");
    // Frames count from 1 and are reached by number or by label; both ways lead to the same state.
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->currentLabel(), "uno");

    // A dotted path walks down through the children, here to the icon inside the panel.
    auto icono = clip->clip("panel.icono");
    EXPECT_EQ(icono->totalFrames(), 2);
    EXPECT_EQ(icono->currentLabel(), "blanco");
    icono->gotoAndStop("negro");
    EXPECT_EQ(icono->currentFrame(), 2);
    // A button's "@1" and "@2" are frames without labels.
    auto boton = clip->clip("boton");
    EXPECT_EQ(boton->totalFrames(), 2);
    EXPECT_EQ(boton->currentLabel(), "");

    // Just outside the range on both sides, as the clip has frames 1 and 2. The message has to
    // name the file and the number asked for.
    for (auto bad : {0, 3}) {
        try {
            clip->gotoAndStop(bad);
            FAIL() << "frame " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr("Prueba.svg"));
            EXPECT_THAT(e.what(), HasSubstr("no frame " + std::to_string(bad)));
        }
    }
    try {
        clip->gotoAndStop("tres");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("clip Prueba has no frame labelled \"tres\""));
    }
}

TEST(ClipLibrary, ChildrenByInstanceNameFollowTheFrame)
{
    ClipLibrary library(clipFixtures());
    auto clip = library.create("Prueba");
    // Held from the first frame, so that the test can later tell whether the same object returns.
    auto boton = clip->clip("boton");
    auto texto = clip->textField("texto");
    EXPECT_EQ(texto->text(), "hola");
    EXPECT_EQ(clip->child("panel.icono")->name(), "icono");
    EXPECT_DOUBLE_EQ(boton->x(), 50.0);
    EXPECT_DOUBLE_EQ(boton->y(), 50.0);
    // The unnamed group's translation is part of the panel's placement.
    EXPECT_DOUBLE_EQ(clip->child("panel")->x(), 150.0);
    // Hidden in the editor is not hidden in the game for frame groups; a shown frame's drawing
    // lies under the children, which come in document order.
    ASSERT_GE(clip->numChildren(), 4u);
    // The lowest child is the frame's own drawing, which has no instance name.
    EXPECT_NE(dynamic_cast<platform::vector::Shape*>(clip->getChildAt(0).get()), nullptr);
    // Neighbouring indices: the text follows the button in the document and so lies directly above
    // it.
    EXPECT_EQ(clip->getChildIndex(*boton) + 1, clip->getChildIndex(*texto));

    auto extra = std::make_shared<platform::vector::Sprite>();
    clip->addChild(extra);
    clip->gotoAndStop("dos");
    // A child belongs to the frames that contain it; on the other frame the lookup by name gives
    // null, while child() throws and says which frame was shown.
    EXPECT_EQ(clip->getChildByName("boton"), nullptr);
    EXPECT_EQ(clip->getChildAt(clip->numChildren() - 1), extra) << "a child added by code stays on top";
    try {
        clip->child("boton");
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_THAT(e.what(), HasSubstr("Prueba.svg: clip Prueba (frame 2) has no child \"boton\""));
    }
    clip->gotoAndStop("uno");
    // Going back shows the very object from before, so references held by the game and changes
    // made to it survive a change of frame.
    EXPECT_EQ(clip->clip("boton"), boton) << "a frame's objects are kept";
    EXPECT_EQ(clip->getChildAt(clip->numChildren() - 1), extra);

    // A missing last part, a step into a text field, which has no children, and a missing first
    // part.
    for (const char* path : {"panel.nada", "texto.algo", "nada"}) {
        EXPECT_THROW(clip->child(path), std::out_of_range) << path;
    }
    // The child exists but is of another kind, and that is reported in the same way as a missing
    // one.
    EXPECT_THROW(clip->clip("texto"), std::out_of_range);
    EXPECT_THROW(clip->textField("boton"), std::out_of_range);
}

TEST(ClipLibrary, MissingClipsAndBadNamesNameTheFault)
{
    ClipLibrary library(clipFixtures());
    EXPECT_TRUE(library.has("Prueba"));
    EXPECT_FALSE(library.has("Nada"));
    // A name is not a path: this one would lead back to an existing file and is still refused.
    EXPECT_FALSE(library.has("../clips/Prueba"));
    for (const char* name : {"Nada", "../clips/Prueba", ""}) {
        try {
            library.create(name);
            FAIL() << name;
        } catch (const std::runtime_error& e) {
            // The name appears in quotes, so that even the empty one can be recognised in the
            // message.
            EXPECT_THAT(e.what(), HasSubstr("\"" + std::string(name) + "\"")) << name;
        }
    }
    try {
        // This file exists, so the fault is in its content and not in the name.
        library.create("Roto");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("Roto.svg: not a readable SVG document"));
    }
}

// Wraps a body and optional definitions in a root that declares the SVG, xlink and inkscape
// namespaces, so the cases below can use those prefixes.
std::string clip(const std::string& body, const std::string& defs = "")
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"><defs>)" +
           defs + "</defs>" + body + "</svg>";
}

TEST(ClipParser, BrokenClipsFailNamingTheFileAndTheFault)
{
    struct Case {
        const char* what;
        std::string svg;
        const char* fault;
    };
    // Opens a layer and leaves it open; the cases that use it close it themselves.
    const std::string layer = R"(<g inkscape:groupmode="layer" inkscape:label="f">)";
    // The fault is given as a part of the message, so the text around it may change. The clip path
    // in it says where the fault is: "X.btn" is the child btn of clip X. For frames out of order,
    // "@2" stands first, where "@1" belongs.
    const Case cases[] = {
        {"not XML", "<svg><g></svg>", "not a readable SVG document"},
        {"not SVG", "<html/>", "the root element is <html>, not <svg>"},
        {"missing symbol", clip(layer + R"(<use inkscape:label="foto" xlink:href="#nada"/></g>)"),
         "places \"#nada\", a symbol the file does not have"},
        {"external symbol", clip(R"(<use inkscape:label="foto" xlink:href="otro.svg#a"/>)"),
         "must place a symbol of the same file"},
        {"symbol placing itself",
         clip(R"(<use inkscape:label="a" xlink:href="#s"/>)",
              R"(<symbol id="s"><use inkscape:label="b" xlink:href="#s"/></symbol>)"),
         "places itself"},
        {"bad transform",
         clip(R"(<g inkscape:label="btn" transform="translate(1,"><rect width="1" height="1"/></g>)"),
         "<g \"btn\">: bad number in transform"},
        {"frames out of order",
         clip(R"(<g inkscape:label="btn"><g inkscape:label="@2"/><g inkscape:label="@1"/></g>)"),
         "clip X.btn: the frame group \"@2\" is frame 1"},
        {"a name twice", clip(layer + R"(<g inkscape:label="b"/><text inkscape:label="b">t</text></g>)"),
         "clip X, frame 1: two children are named \"b\""},
        {"a script", clip("<script>alert(1)</script>"), "<script> is not allowed"},
    };
    for (const Case& c : cases) {
        try {
            platform::vector::ClipParser::parse(c.svg, "X.svg", "X");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr("X.svg")) << c.what;
            EXPECT_THAT(e.what(), HasSubstr(c.fault)) << c.what;
        }
    }
}

TEST(ClipParser, ClipsPastTheBoundsOfNestingPlacementsAndSizeFailNamingTheFile)
{
    struct Case {
        const char* clip;
        const char* fault;
    };
    // Doubling through 14 levels gives 2^14 = 16384 placements on the last level alone, four times
    // the bound of 4096, although the file itself is short.
    const Case cases[] = {
        // Walked recursively, 10,000 groups overflowed the stack under the address sanitizer.
        {"Anidado", "elements nest more than 256 deep"},
        // Each symbol placing the next twice doubled the work at each of its 14 levels.
        {"Duplicado", "takes the clip past 4096 placed children"},
        // Drawn whole to find its ink, a 30,000-unit line took a second and 250 MB.
        {"LineaLarga", "the drawing of clip LineaLarga is 30004 × 2004 units, more than a piece may be"},
    };
    for (const Case& c : cases) {
        ClipLibrary library(clipFixtures());
        try {
            library.symbol(c.clip);
            ADD_FAILURE() << c.clip << " was accepted";
        } catch (const std::runtime_error& e) {
            // The full path is expected here, as these clips are read from the disk.
            EXPECT_THAT(e.what(), HasSubstr((clipFixtures() / (std::string(c.clip) + ".svg")).string()))
                << c.clip;
            EXPECT_THAT(e.what(), HasSubstr(c.fault)) << c.clip;
        }
    }
    // Pieces each within the bound, but many of them.
    std::string pages;
    // A piece has about 8000 · 2000 = 16 million square units. Sixteen of them stay below the
    // bound of 268435456 and the seventeenth goes past it, so the sum is refused while no single
    // piece is. The widths differ, so no two pieces are the same.
    for (int i = 0; i < 20; ++i) {
        pages += "<g inkscape:label=\"r" + std::to_string(i) + "\"><rect width=\"" +
                 std::to_string(8000 - i) + "\" height=\"2000\"/></g>";
    }
    try {
        platform::vector::ClipParser::parse(clip(pages), "X.svg", "X");
        ADD_FAILURE() << "pieces of 320 million square units were accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("X.svg: clip X.r"));
        EXPECT_THAT(e.what(), HasSubstr("takes the pieces of the clip past 268435456 square units"));
    }
    // Deeper than any stack could walk recursively.
    const auto repeated = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) {
            out += text;
        }
        return out;
    };
    const std::string nested = clip(R"(<g inkscape:groupmode="layer" inkscape:label="f">)" +
                                    repeated("<g>", 40000) + repeated("</g>", 40000) + "</g>");
    // The type of the exception is enough here; what matters is that the parser returns at all
    // instead of exhausting the stack.
    EXPECT_THROW(platform::vector::ClipParser::parse(nested, "X.svg", "X"), std::runtime_error);
    // The same nesting placed through symbols counts the placer's groups too.
    std::string symbols;
    // Builds a chain in which s0 places s1, s1 places s2 and s2 places s3, each from inside 200
    // groups. No symbol passes 256 by itself, but s0 and s1 together reach 400.
    for (int i = 0; i < 3; ++i) {
        symbols += "<symbol id=\"s" + std::to_string(i) + "\">" + repeated("<g>", 200) +
                   "<use inkscape:label=\"u\" xlink:href=\"#s" + std::to_string(i + 1) + "\"/>" +
                   repeated("</g>", 200) + "</symbol>";
    }
    // Ends the chain with something that draws, so the one thing wrong is the depth.
    symbols += R"(<symbol id="s3"><rect width="1" height="1"/></symbol>)";
    try {
        platform::vector::ClipParser::parse(clip(R"(<use inkscape:label="u" xlink:href="#s0"/>)", symbols),
                                            "X.svg", "X");
        ADD_FAILURE() << "a piece nested 600 deep was accepted";
    } catch (const std::runtime_error& e) {
        // The second "u" is the placement inside s0, the point where the summed depth first goes
        // past the bound.
        EXPECT_THAT(e.what(), HasSubstr("X.svg: clip X.u.u"));
        EXPECT_THAT(e.what(), HasSubstr("nests more than 256 deep with the symbols that place it"));
    }
}

TEST(ClipParser, LayersSharedLayersGuidesAndNamesFollowTheConventions)
{
    // The drawing outside the layers and the layer marked "=" belong to both frames, the one
    // marked "#" to none. That leaves "a" and "b" as frames.
    const auto symbol = platform::vector::ClipParser::parse(clip(R"(<rect width="5" height="5"/>
            <g inkscape:groupmode="layer" inkscape:label="=fondo"><rect width="9" height="9"/></g>
            <g inkscape:groupmode="layer" inkscape:label="#guia"><g inkscape:label="oculto"/></g>
            <g inkscape:groupmode="layer" inkscape:label="a"><g inkscape:label="Group 12"><rect width="1" height="1"/></g>
              <g inkscape:label="comun" style="display:none"><rect width="2" height="2"/></g></g>
            <g inkscape:groupmode="layer" inkscape:label="b"><g inkscape:groupmode="layer" inkscape:label="sub"/></g>)"),
                                                            "X.svg", "X");
    ASSERT_EQ(symbol->totalFrames(), 2);
    EXPECT_EQ(symbol->frames()[0].label, "a");
    // One-based, unlike the index into frames() above.
    EXPECT_EQ(symbol->frameOfLabel("b"), 2);
    // A shared layer is no frame, and 0 cannot be mistaken for one because frames start at 1.
    EXPECT_EQ(symbol->frameOfLabel("=fondo"), 0);
    auto instance = std::make_shared<MovieClip>(symbol);
    // Frame a: the shared drawing and the frame's plain group in one piece, then "comun".
    ASSERT_EQ(instance->numChildren(), 2u);
    auto comun = instance->getChildByName("comun");
    ASSERT_NE(comun, nullptr);
    EXPECT_FALSE(comun->visible()) << "a named child hidden in the editor starts hidden";
    EXPECT_EQ(instance->getChildByName("oculto"), nullptr) << "guides are never drawn";
    EXPECT_EQ(instance->getChildByName("Group"), nullptr);
    instance->gotoAndStop("b");
    // The one child is the drawing shared by both frames. The layer "sub" becomes neither a frame
    // nor a named child.
    EXPECT_EQ(instance->numChildren(), 1u) << "a sub-layer is plain drawing";
}

} // namespace

namespace {

TEST(ClipBounds, AreWhatIsDrawnWhateverTheStrokes)
{
    // Straight strokes far from their clip's origin: the bounds are their ink (butt caps, half the
    // stroke's width on each side), not stretched to the origin.
    ClipLibrary library(clipFixtures());
    auto clip = library.create("Efectos");
    struct Case {
        const char* child;
        platform::Rectangle bounds;
    };
    // Position and size in the child's own coordinates. The lines start at x 50 and y 18, so
    // bounds that wrongly took in the origin would start at 0.
    const Case cases[] = {
        {"lineas", {50, 18, 133, 72}},
        {"boton", {-20, -10, 40, 20}},
        {"zona", {-40, -30, 80, 60}},
    };
    for (const Case& c : cases) {
        const auto child = clip->child(c.child);
        // Measured against the child itself, which leaves its placement in the clip out of the
        // result.
        const platform::Rectangle b = child->getBounds(child.get());
        EXPECT_NEAR(b.x, c.bounds.x, 0.5) << c.child;
        EXPECT_NEAR(b.y, c.bounds.y, 0.5) << c.child;
        EXPECT_NEAR(b.width, c.bounds.width, 0.5) << c.child;
        EXPECT_NEAR(b.height, c.bounds.height, 0.5) << c.child;
    }
    const platform::Rectangle whole = clip->getBounds(clip.get());
    EXPECT_NEAR(whole.x, 10, 0.5);
    EXPECT_NEAR(whole.y, 8.5, 0.5) << "the ring's stroke";
    // The right and bottom edges are checked instead of the size, so an error in the position
    // cannot hide in a matching width.
    EXPECT_NEAR(whole.right(), 341.5, 0.5);
    EXPECT_NEAR(whole.bottom(), 190, 0.5);
}

} // namespace

namespace {

TEST(ClipBounds, EveryKindOfStraightLineCountsOnlyWhereItIsDrawn)
{
    // Each drawn 100 units from its child's origin, 4 units wide with butt ends.
    struct Case {
        const char* what;
        const char* element;
        platform::Rectangle bounds;
    };
    // The flat lines run from x 100 to 150 at y 120; half the width of 4 on each side gives y 118
    // to 122, and butt ends add nothing in x. On the slanted path the same 2 units point at 45°,
    // so each end gains 2 · 0.707 = 1.4: from 98.6 to 151.4, a size of 52.8.
    const Case cases[] = {
        {"a line", R"(<line x1="100" y1="120" x2="150" y2="120"/>)", {100, 118, 50, 4}},
        {"a polyline", R"(<polyline points="100,120 120,120 150,120" fill="none"/>)", {100, 118, 50, 4}},
        {"a relative path", R"(<path d="m100,120 h20 l30,0 z"/>)", {100, 118, 50, 4}},
        {"a slanted path", R"(<path d="M100,100 L130,130 L150,150"/>)", {98.6, 98.6, 52.8, 52.8}},
        {"a flat polygon", R"(<polygon points="100,120 150,120"/>)", {100, 118, 50, 4}},
    };
    for (const Case& c : cases) {
        // A new library for each case, as all of them add their clip under the same name.
        ClipLibrary library(clipFixtures());
        // The stroke is set on the group and inherited by the element, so the cases hold nothing
        // but geometry.
        library.add("Linea", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg"
            xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"><g inkscape:label="trazo"
            stroke="#000000" stroke-width="4">)") +
                                 c.element + "</g></svg>");
        const auto child = library.create("Linea")->child("trazo");
        const platform::Rectangle b = child->getBounds(child.get());
        EXPECT_NEAR(b.x, c.bounds.x, 0.6) << c.what;
        EXPECT_NEAR(b.y, c.bounds.y, 0.6) << c.what;
        EXPECT_NEAR(b.width, c.bounds.width, 0.6) << c.what;
        EXPECT_NEAR(b.height, c.bounds.height, 0.6) << c.what;
    }
}

} // namespace
