/*
 * Checks how a JSON animation turns into poses and how a pose is applied to an SVG rig. The tests
 * parse one shared animation text, sample a clip with poseAt and compare part values at times on
 * and between the keys. Broken texts must raise a ToolError that begins with the file name. The
 * composer test carries a sampled pose on into an SVG document and reads the attributes back, so
 * it leans on parsing and sampling as well.
 */
#include "support/RigAnimation.hpp"

#include "support/RigComposer.hpp"
#include "support/SvgDocument.hpp"
#include "support/ToolError.hpp"

#include <gtest/gtest.h>

namespace {

using tools::RigAnimation;

// Some keys leave values out on purpose, so that carrying them over gets tested. "boca" has no
// pivot, which is accepted because it is only shown or hidden and never turned.
const char* kAnim = R"({
  "rig": "rig.svg",
  "pivots": { "brazo": [10, 20], "cabeza": [0, 0] },
  "clips": {
    "ola": { "frames": 4, "loop": true, "keys": [
      { "at": 0.0, "pose": { "brazo": { "rot": 0, "dy": 0 }, "cabeza": { "opacity": 1 } } },
      { "at": 0.5, "ease": "linear", "pose": { "brazo": { "rot": 40 } } },
      { "at": 0.75, "ease": "step", "pose": { "brazo": { "rot": 80, "dy": 8 }, "boca": { "show": false } } },
      { "at": 1.0, "pose": { "brazo": { "rot": 0, "dy": 0 }, "cabeza": { "opacity": 0 } } }
    ] },
    "una": { "frames": 5, "keys": [ { "at": 0, "pose": { "brazo": { "dx": 4 } } } ] }
  }
})";

TEST(RigAnimation, InterpolatesBetweenKeysWithEachKeysEase)
{
    RigAnimation anim = RigAnimation::parse(kAnim, "fixtures/hero.anim.json");
    const auto& clip = anim.clip("ola");
    struct Case {
        double t;
        double rot;
        double dy;
        double opacity;
        bool show;
    };
    // 0 -> 0.5 smooth (rot 0 -> 40, dy carried 0 -> 0); 0.5 -> 0.75 linear (dy carried 0 -> 8);
    // 0.75 -> 1 step (held); opacity carried at 1 until the last key.
    const Case cases[] = {
        {0.0, 0, 0, 1, true},    {0.125, 40 * 0.15625, 0, 1, true}, // smoothstep(0.25) = 0.15625
        {0.25, 20, 0, 1, true},  {0.5, 40, 0, 1, true},
        {0.625, 60, 4, 1, true}, {0.75, 80, 8, 1, false},
        {0.9, 80, 8, 1, false},  {1.0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The ease belongs to the key that opens a stretch. At t = 0.625 the linear key at 0.5
        // rules, so rot is halfway from 40 to 80, which is 60, and dy is halfway from 0 to 8,
        // which is 4.
        auto pose = RigAnimation::poseAt(clip, c.t);
        EXPECT_NEAR(pose["brazo"].rot, c.rot, 1e-9) << "t = " << c.t;
        EXPECT_NEAR(pose["brazo"].dy, c.dy, 1e-9) << "t = " << c.t;
        EXPECT_NEAR(pose["cabeza"].opacity, c.opacity, 1e-9) << "t = " << c.t;
        EXPECT_EQ(pose["boca"].show, c.show) << "t = " << c.t;
        // This holds even at t = 0, before the key that hides "boca", so the flag tells that the
        // clip sets show for the part somewhere, not that such a key has been reached.
        EXPECT_TRUE(pose["boca"].showGiven);
        EXPECT_FALSE(pose["brazo"].showGiven);
        EXPECT_EQ(pose["brazo"].sx, 1);
    }
}

TEST(RigAnimation, FrameTimesOfLoopingAndOnceClips)
{
    RigAnimation anim = RigAnimation::parse(kAnim, "fixtures/hero.anim.json");
    // A looping clip divides by its frame count, 3 / 4, so its frames stop short of time 1 before
    // wrapping round. A clip played once divides by one less, 4 / 4 for the last of five, so its
    // final frame lands on time 1.
    EXPECT_DOUBLE_EQ(RigAnimation::frameTime(anim.clip("ola"), 3), 0.75);
    EXPECT_DOUBLE_EQ(RigAnimation::frameTime(anim.clip("una"), 4), 1.0);
    EXPECT_DOUBLE_EQ(RigAnimation::frameTime(anim.clip("una"), 1), 0.25);
    // The rig's name is resolved against the folder of the animation file.
    EXPECT_EQ(anim.rigPath(), "fixtures/rig.svg");
}

TEST(RigAnimation, BadFilesFailNamingTheFileAndTheFault)
{
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"{ nope", "not valid JSON"},
        {R"({"clips": {}})", "needs \"rig\""},
        {R"({"rig": "r.svg", "clips": {"c": {"frames": 2, "keys": [{"at": 0.6}, {"at": 0.2}]}}})", "sorted"},
        {R"({"rig": "r.svg", "clips": {"c": {"frames": 2, "keys": [{"at": 0, "ease": "bounce"}]}}})",
         "unknown ease"},
        {R"({"rig": "r.svg", "clips": {"c": {"frames": 2, "keys": [{"at": 0, "pose": {"p": {"rot": 3}}}]}}})",
         "no pivot"},
        {R"({"rig": "r.svg", "clips": {"c": {"frames": 0, "keys": [{"at": 0}]}}})", "\"frames\""},
        {R"({"rig": "r.svg", "clips": {"c": {"frames": 1, "keys": [{"at": 0, "pose": {"p": {"spin": 1}}}]}}})",
         "bad value \"spin\""},
    };
    for (const Case& c : cases) {
        try {
            RigAnimation::parse(c.json, "sheets/Heroe/heroe.anim.json");
            ADD_FAILURE() << c.json;
        } catch (const tools::ToolError& e) {
            // Searching backwards from position 0 can only match at the very start, so this is a
            // "begins with" test.
            EXPECT_EQ(std::string(e.what()).rfind("sheets/Heroe/heroe.anim.json", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    RigAnimation anim = RigAnimation::parse(kAnim, "a.anim.json");
    EXPECT_THROW(anim.clip("missing"), tools::ToolError);
}

TEST(RigComposer, PosesPartsOutsideTheirOwnTransform)
{
    RigAnimation anim = RigAnimation::parse(kAnim, "fixtures/hero.anim.json");
    tools::SvgDocument rig = tools::SvgDocument::parse(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)svg"
        R"svg(<g id="brazo" transform="scale(2)"><rect width="4" height="4"/></g>)svg"
        R"svg(<g id="cabeza" style="opacity:0.5;fill:red"/><g id="boca" style="display:inline;fill:red"/></svg>)svg",
        "rig.svg");
    auto pose = RigAnimation::poseAt(anim.clip("ola"), 0.75);
    pose["cabeza"].opacity = 0.5;
    tools::SvgDocument posed = tools::RigComposer::compose(rig, anim, pose);
    // SVG applies a transform list from right to left, so the part's own scale comes first, and
    // the pivot and offset are measured in its parent's coordinates.
    EXPECT_STREQ(posed.findById("brazo").attribute("transform").value(),
                 "translate(0,8) rotate(80,10,20) scale(2)");
    // The pose's 0.5 is multiplied by the 0.5 in the rig's style. The opacity then has to leave
    // the style, because a style property outranks the attribute of the same name.
    EXPECT_STREQ(posed.findById("cabeza").attribute("opacity").value(), "0.25");
    EXPECT_STREQ(posed.findById("cabeza").attribute("style").value(), "fill:red");
    EXPECT_STREQ(posed.findById("boca").attribute("display").value(), "none");
    EXPECT_STREQ(posed.findById("boca").attribute("style").value(), "fill:red");
    // The rig itself is untouched.
    EXPECT_STREQ(rig.findById("brazo").attribute("transform").value(), "scale(2)");

    tools::PartPose scaled;
    scaled.sx = 2;
    scaled.sy = 0.5;
    EXPECT_EQ(tools::RigComposer::transformOf(scaled, {10, 20}),
              "translate(10,20) scale(2,0.5) translate(-10,-20)");

    // The rig has no such part. The error names the animation, not the rig, as the place of the
    // mistake.
    pose["pie"] = tools::PartPose{};
    try {
        tools::RigComposer::compose(rig, anim, pose);
        ADD_FAILURE();
    } catch (const tools::ToolError& e) {
        EXPECT_NE(std::string(e.what()).find("fixtures/hero.anim.json: part \"pie\""), std::string::npos);
    }
}

} // namespace
