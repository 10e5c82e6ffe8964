/*
 * Checks how a particle emitter's XML description becomes a configuration and how faulty ones are
 * refused. A complete description is built from a table of elements, and most tests replace or
 * drop a few of them to reach one rule at a time. The good cases compare the parsed fields, the
 * defaults and the values derived from them. The bad cases go through real files, since the error
 * must name the path as well as the fault.
 */
#include "platform/particles/ParticleConfig.hpp"

#include "platform/particles/ParticleConfigError.hpp"
#include "support/TempDir.hpp"

#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

using platform::BlendMode;
using platform::ParticleConfig;
using platform::ParticleConfigError;

namespace {

// A complete gravity emitter as the designers write it; each entry is one element, replaced or
// left out (an empty text) by the overrides.
std::string pex(const std::map<std::string, std::string>& overrides = {})
{
    // The values are mostly different from each other, so that a setting read into the wrong field
    // is noticed. The tests compare against these numbers as literals, and the fault cases rely on
    // the rest of the description being valid.
    std::map<std::string, std::string> e{
        {"texture", R"(name="spark.png")"},
        {"sourcePositionVariance", R"(x="14" y="18")"},
        {"speed", R"(value="110")"},
        {"speedVariance", R"(value="60")"},
        {"particleLifeSpan", R"(value="0.3")"},
        {"particleLifespanVariance", R"(value="0.1")"},
        {"angle", R"(value="270")"},
        {"angleVariance", R"(value="180")"},
        {"gravity", R"(x="0" y="-90")"},
        {"radialAcceleration", R"(value="5")"},
        {"radialAccelVariance", R"(value="1")"},
        {"tangentialAcceleration", R"(value="-7")"},
        {"tangentialAccelVariance", R"(value="2")"},
        {"startColor", R"(red="1" green="0.97" blue="0.78" alpha="1")"},
        {"startColorVariance", R"(red="0.3" green="0.03" blue="0.22" alpha="0")"},
        {"finishColor", R"(red="1" green="0.81" blue="0.23" alpha="0")"},
        {"finishColorVariance", R"(red="0" green="0" blue="0" alpha="0.5")"},
        {"maxParticles", R"(value="40")"},
        {"startParticleSize", R"(value="16")"},
        {"startParticleSizeVariance", R"(value="6")"},
        {"finishParticleSize", R"(value="4")"},
        {"FinishParticleSizeVariance", R"(value="2")"},
        {"duration", R"(value="-1.00")"},
        {"emitterType", R"(value="0")"},
        {"maxRadius", R"(value="100")"},
        {"maxRadiusVariance", R"(value="10")"},
        {"minRadius", R"(value="3")"},
        {"minRadiusVariance", R"(value="1")"},
        {"rotatePerSecond", R"(value="45")"},
        {"rotatePerSecondVariance", R"(value="15")"},
        {"blendFuncSource", R"(value="770")"},
        {"blendFuncDestination", R"(value="1")"},
        {"rotationStart", R"(value="0")"},
        {"rotationStartVariance", R"(value="180")"},
        {"rotationEnd", R"(value="90")"},
        {"rotationEndVariance", R"(value="30")"},
    };
    for (const auto& [name, attributes] : overrides) {
        // The table holds this one name with a capital F. Overriding it in the other spelling must
        // remove that entry, or the text would hold both and the test could not tell which was
        // read. For other names with two spellings the test drops the old one itself with an empty
        // text.
        e.erase(name == "finishParticleSizeVariance" ? "FinishParticleSizeVariance" : name);
        if (!attributes.empty()) {
            e[name] = attributes;
        }
    }
    std::string xml = "<?xml version=\"1.0\"?>\n<particleEmitterConfig>\n";
    // The map yields its names in sorted order, capitals first, so the elements do not appear in
    // the order of the table and the reader must not depend on any order.
    for (const auto& [name, attributes] : e) {
        xml += "  <" + name + " " + attributes + "/>\n";
    }
    return xml + "</particleEmitterConfig>\n";
}

} // namespace

TEST(ParticleConfig, ReadsEverySettingOfTheDesignersFormat)
{
    const ParticleConfig c = ParticleConfig::fromXml(pex(), "spark.pex");
    EXPECT_EQ(c.type, ParticleConfig::Type::GRAVITY);
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_DOUBLE_EQ(c.lifespan, 0.3);
    EXPECT_DOUBLE_EQ(c.lifespanVariance, 0.1);
    // The rate is the particle count divided by the lifespan, here about 133.3 a second, which
    // keeps the number of living particles near the maximum.
    EXPECT_DOUBLE_EQ(c.emissionRate(), 40 / 0.3);
    EXPECT_DOUBLE_EQ(c.duration, -1.0);
    EXPECT_DOUBLE_EQ(c.sourceVarianceX, 14.0);
    EXPECT_DOUBLE_EQ(c.sourceVarianceY, 18.0);
    EXPECT_DOUBLE_EQ(c.speed, 110.0);
    EXPECT_DOUBLE_EQ(c.speedVariance, 60.0);
    EXPECT_DOUBLE_EQ(c.angle, 270.0);
    EXPECT_DOUBLE_EQ(c.angleVariance, 180.0);
    EXPECT_DOUBLE_EQ(c.gravityX, 0.0);
    EXPECT_DOUBLE_EQ(c.gravityY, -90.0);
    EXPECT_DOUBLE_EQ(c.radialAcceleration, 5.0);
    EXPECT_DOUBLE_EQ(c.radialAccelerationVariance, 1.0);
    EXPECT_DOUBLE_EQ(c.tangentialAcceleration, -7.0);
    EXPECT_DOUBLE_EQ(c.tangentialAccelerationVariance, 2.0);
    // The radius settings are read even though this is a gravity emitter, which does not require
    // them.
    EXPECT_DOUBLE_EQ(c.maxRadius, 100.0);
    EXPECT_DOUBLE_EQ(c.maxRadiusVariance, 10.0);
    EXPECT_DOUBLE_EQ(c.minRadius, 3.0);
    EXPECT_DOUBLE_EQ(c.minRadiusVariance, 1.0);
    EXPECT_DOUBLE_EQ(c.rotatePerSecond, 45.0);
    EXPECT_DOUBLE_EQ(c.rotatePerSecondVariance, 15.0);
    EXPECT_DOUBLE_EQ(c.startSize, 16.0);
    EXPECT_DOUBLE_EQ(c.startSizeVariance, 6.0);
    EXPECT_DOUBLE_EQ(c.finishSize, 4.0);
    EXPECT_DOUBLE_EQ(c.finishSizeVariance, 2.0);
    EXPECT_DOUBLE_EQ(c.rotationStartVariance, 180.0);
    EXPECT_DOUBLE_EQ(c.rotationEnd, 90.0);
    EXPECT_DOUBLE_EQ(c.rotationEndVariance, 30.0);
    EXPECT_EQ(c.startColor, (ParticleConfig::Color{1.0, 0.97, 0.78, 1.0}));
    EXPECT_EQ(c.startColorVariance, (ParticleConfig::Color{0.3, 0.03, 0.22, 0.0}));
    EXPECT_EQ(c.finishColor, (ParticleConfig::Color{1.0, 0.81, 0.23, 0.0}));
    EXPECT_EQ(c.finishColorVariance, (ParticleConfig::Color{0.0, 0.0, 0.0, 0.5}));
    EXPECT_EQ(c.blendMode(), BlendMode::ADD);
    EXPECT_EQ(c.textureName, "spark.png");
}

TEST(ParticleConfig, TakesEitherSpellingAndDefaultsTheOptionalSettings)
{
    // The designers' tools differ in the case of a few names.
    const ParticleConfig lower =
        ParticleConfig::fromXml(pex({{"finishParticleSizeVariance", R"(value="2.5")"},
                                     {"particleLifespanVariance", ""},
                                     {"particleLifeSpanVariance", R"(value="0.2")"},
                                     {"radialAccelVariance", ""},
                                     {"radialAccelerationVariance", R"(value="4")"}}),
                                "lower.pex");
    // In the text for this case each of the three settings occurs in one spelling only, differing
    // from the full description in the case of a letter or in a name written out. A spelling that
    // was not recognised would leave the default instead of these values.
    EXPECT_DOUBLE_EQ(lower.finishSizeVariance, 2.5);
    EXPECT_DOUBLE_EQ(lower.lifespanVariance, 0.2);
    EXPECT_DOUBLE_EQ(lower.radialAccelerationVariance, 4.0);

    // Holds what a gravity emitter cannot do without, and nothing else. The type itself is
    // missing, so the defaults must first make it a gravity emitter for speed and gravity to be
    // the right settings to ask for.
    const ParticleConfig bare = ParticleConfig::fromXml(R"(<particleEmitterConfig>
        <maxParticles value="5"/> <particleLifeSpan value="2"/> <angle value="90"/>
        <speed value="10"/> <gravity x="1" y="2"/>
        <startParticleSize value="8"/> <finishParticleSize value="2"/>
        <startColor red="1" green="1" blue="1" alpha="1"/>
        <finishColor red="0" green="0" blue="0" alpha="0"/>
    </particleEmitterConfig>)",
                                                        "bare.pex");
    EXPECT_EQ(bare.type, ParticleConfig::Type::GRAVITY);
    EXPECT_DOUBLE_EQ(bare.duration, -1.0);
    EXPECT_DOUBLE_EQ(bare.lifespanVariance, 0.0);
    EXPECT_DOUBLE_EQ(bare.sourceVarianceX, 0.0);
    EXPECT_DOUBLE_EQ(bare.rotationEnd, 0.0);
    EXPECT_EQ(bare.startColorVariance, ParticleConfig::Color{});
    EXPECT_EQ(bare.blendMode(), BlendMode::NORMAL);
    // 5 particles over 2 seconds.
    EXPECT_DOUBLE_EQ(bare.emissionRate(), 2.5);
}

TEST(ParticleConfig, BlendFactorsChooseAdditiveOrNormal)
{
    struct Case {
        const char* source;
        const char* destination;
        BlendMode mode;
    };
    // In these four pairs the destination decides: 1 gives ADD and 771 gives NORMAL with either
    // source.
    for (const Case& k : {Case{"770", "1", BlendMode::ADD}, Case{"1", "1", BlendMode::ADD},
                          Case{"770", "771", BlendMode::NORMAL}, Case{"1", "771", BlendMode::NORMAL}}) {
        SCOPED_TRACE(std::string(k.source) + "/" + k.destination);
        const ParticleConfig c = ParticleConfig::fromXml(
            pex({{"blendFuncSource", std::string("value=\"") + k.source + "\""},
                 {"blendFuncDestination", std::string("value=\"") + k.destination + "\""}}),
            "blend.pex");
        EXPECT_EQ(c.blendMode(), k.mode);
    }
}

TEST(ParticleConfig, RadialEmittersNeedTheirRadiusButNoSpeedOrGravity)
{
    // Type 1 is radial. The full description with speed and gravity taken out must still be read,
    // whereas the same omissions in a gravity emitter are faults in the table of the next test.
    const ParticleConfig c = ParticleConfig::fromXml(
        pex({{"emitterType", R"(value="1")"}, {"speed", ""}, {"gravity", ""}}), "ring.pex");
    EXPECT_EQ(c.type, ParticleConfig::Type::RADIAL);
    EXPECT_DOUBLE_EQ(c.maxRadius, 100.0);
}

TEST(ParticleConfig, AFaultyFileFailsNamingTheFileAndTheFault)
{
    platform::test::TempDir dir;
    struct Case {
        const char* what;
        std::string xml;
        // A word the message must hold besides the file's name.
        const char* fault;
    };
    // Each entry has one fault, so the message can only be about that. An element may be missing,
    // lack an attribute or hold a value out of range. The bad numbers differ in kind: 12px starts
    // as a number, inf is one that standard parsers accept, 1e9 is whole but too large, and 2.5 is
    // in range but not whole. 0.0009 lies just under the shortest lifespan allowed, 0.001.
    const Case cases[] = {
        {"not XML", "<particleEmitterConfig><maxParticles value=\"4\"></particleEmitterConfig>", "XML"},
        {"another root", "<emitter/>", "<emitter>"},
        {"empty file", "", "XML"},
        {"no maxParticles", pex({{"maxParticles", ""}}), "<maxParticles>"},
        {"no lifespan", pex({{"particleLifeSpan", ""}}), "<particleLifeSpan>"},
        {"no start colour", pex({{"startColor", ""}}), "<startColor>"},
        {"no speed", pex({{"speed", ""}}), "<speed>"},
        {"no gravity", pex({{"gravity", ""}}), "<gravity>"},
        {"radial without radius", pex({{"emitterType", R"(value="1")"}, {"maxRadius", ""}}), "<maxRadius>"},
        {"no value", pex({{"angle", R"(degrees="4")"}}), "value"},
        {"gravity without y", pex({{"gravity", R"(x="0")"}}), "gravity"},
        {"text for a number", pex({{"speed", R"(value="fast")"}}), "fast"},
        {"number with junk", pex({{"speed", R"(value="12px")"}}), "12px"},
        {"infinite number", pex({{"speed", R"(value="inf")"}}), "inf"},
        {"colour channel missing", pex({{"finishColor", R"(red="1" green="1" blue="1")"}}), "alpha"},
        {"unknown emitter type", pex({{"emitterType", R"(value="2")"}}), "emitterType"},
        {"negative particle count", pex({{"maxParticles", R"(value="-1")"}}), "maxParticles"},
        {"huge particle count", pex({{"maxParticles", R"(value="1e9")"}}), "maxParticles"},
        {"fractional particle count", pex({{"maxParticles", R"(value="2.5")"}}), "maxParticles"},
        {"zero lifespan", pex({{"particleLifeSpan", R"(value="0")"}}), "particleLifeSpan"},
        {"lifespan below a millisecond", pex({{"particleLifeSpan", R"(value="0.0009")"}}),
         "particleLifeSpan"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The same file is written anew for every case, so its path says nothing about the case;
        // the trace does that.
        const std::string file = dir.write("faulty.pex", k.xml);
        try {
            ParticleConfig::fromFile(file);
            ADD_FAILURE() << "a faulty configuration was read";
        } catch (const ParticleConfigError& e) {
            const std::string message = e.what();
            // The full path is looked for, not just the last part of it.
            EXPECT_NE(message.find(file), std::string::npos) << message;
            EXPECT_NE(message.find(k.fault), std::string::npos) << message;
        }
    }
    const std::string missing = dir.file("missing.pex");
    // A file that does not exist must raise the same type of error as one with faulty contents, so
    // callers need to catch only one.
    try {
        ParticleConfig::fromFile(missing);
        ADD_FAILURE() << "a missing file was read";
    } catch (const ParticleConfigError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

TEST(ParticleConfig, ALifespanTooShortToEmitIsRefusedNamingFileAndField)
{
    // The emitter would make about 10^300 births a second of it.
    const std::string file = std::string(std::getenv("TOVI_FIXTURES")) + "/particles/tiny_lifespan.pex";
    try {
        ParticleConfig::fromFile(file);
        ADD_FAILURE() << "a lifespan of 1e-300 s was read";
    } catch (const ParticleConfigError& e) {
        // The whole text is compared here, unlike in the tests above, so rewording the message
        // means changing this line too. The value must be printed in short form, as 1e-300, since
        // a fixed number of decimals would show it as zero.
        EXPECT_EQ(std::string(e.what()),
                  file + ": <particleLifeSpan> is 1e-300 seconds; a particle must live at "
                         "least 0.001 s");
    }
}
