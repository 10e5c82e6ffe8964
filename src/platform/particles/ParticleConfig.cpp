/*
 * Turns the XML text of an emitter into a filled ParticleConfig, or throws ParticleConfigError at
 * the first fault. Loading from a file only gathers the bytes and passes them on with the path as
 * origin; the parse, the check of the root element and the reading of settings happen in one
 * place. The emitter type is read before the settings that depend on it, because it decides which
 * of them a file must have. A small reader bound to the root element finds children, converts
 * attributes and puts the origin in front of each message.
 */
#include "platform/particles/ParticleConfig.hpp"

#include "platform/particles/ParticleConfigError.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <pugixml.hpp>
#include <sstream>

#include <strings.h>

namespace platform {

namespace {

// Reads the settings of one file; every fault names the file.
class Reader final {
public:
    Reader(const pugi::xml_node& root, const std::string& origin) : _root(root), _origin(origin) {}

    [[noreturn]] void fail(const std::string& what) const
    {
        throw ParticleConfigError(_origin + ": " + what);
    }

    // The first child with one of the names, whatever their case: designers write both
    // "FinishParticleSizeVariance" and "finishParticleSizeVariance", "particleLifespanVariance"
    // and "particleLifeSpanVariance".
    pugi::xml_node element(std::initializer_list<const char*> names) const
    {
        // The order of names decides, not the order in the file: if both "radialAccelVariance" and
        // "radialAccelerationVariance" are present, the name listed first wins. Only direct
        // children of the root are searched, and text or comment nodes are passed over.
        for (const char* name : names) {
            for (pugi::xml_node child = _root.first_child(); child; child = child.next_sibling()) {
                if (child.type() == pugi::node_element && strcasecmp(child.name(), name) == 0) {
                    return child;
                }
            }
        }
        // An empty node tests as false, which is how callers tell an absent element.
        return {};
    }

    pugi::xml_node required(const char* name) const
    {
        const pugi::xml_node node = element({name});
        if (!node) {
            fail(std::string("missing element <") + name + ">");
        }
        return node;
    }

    double number(const pugi::xml_node& node, const char* attribute) const
    {
        const pugi::xml_attribute a = node.attribute(attribute);
        if (!a) {
            fail(std::string("element <") + node.name() + "> lacks the attribute " + attribute);
        }
        // The view points into the parsed document, so trimming it copies nothing. from_chars
        // skips no leading blanks and stops at trailing ones, so without the trimming " 0.5 "
        // would be refused.
        std::string_view text = a.value();
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
        }
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be consumed: "1.5px" stops at the p and fails. from_chars also
        // accepts "inf" and "nan", hence the test for a finite value.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
            !std::isfinite(value)) {
            fail(std::string("element <") + node.name() + "> has " + attribute + "=\"" + a.value() +
                 "\", which is not a number");
        }
        return value;
    }

    // The value attribute of a required element.
    double value(const char* name) const { return number(required(name), "value"); }

    // The value attribute of an optional element, or fallback when it is absent.
    double value(std::initializer_list<const char*> names, double fallback) const
    {
        // The fallback stands in for an absent element only. An element that is present but has a
        // missing or malformed value still throws.
        const pugi::xml_node node = element(names);
        return node ? number(node, "value") : fallback;
    }

    // When an optional element is absent, x and y keep what the caller had in them, here the
    // defaults of ParticleConfig. An element that is present needs both attributes.
    void point(const char* name, bool isRequired, double& x, double& y) const
    {
        const pugi::xml_node node = isRequired ? required(name) : element({name});
        if (node) {
            x = number(node, "x");
            y = number(node, "y");
        }
    }

    // Works like point, with four attributes. Channels are stored as written, without a check that
    // they lie between 0 and 1; the emitter clamps them when it draws.
    void color(const char* name, bool isRequired, ParticleConfig::Color& c) const
    {
        const pugi::xml_node node = isRequired ? required(name) : element({name});
        if (node) {
            c.red = number(node, "red");
            c.green = number(node, "green");
            c.blue = number(node, "blue");
            c.alpha = number(node, "alpha");
        }
    }

    // A whole number within [low, high].
    int integer(double v, const char* name, int low, int high) const
    {
        // The range is checked while the value is still a double, because casting one that does
        // not fit an int is undefined. 2.0 passes as 2, while 2.5 fails the floor comparison.
        if (v != std::floor(v) || v < low || v > high) {
            std::ostringstream what;
            what << "<" << name << "> is " << v << ", not a whole number from " << low << " to " << high;
            fail(what.str());
        }
        return static_cast<int>(v);
    }

private:
    // A handle into the document and a reference to the caller's string: both must outlive the
    // Reader, as they do within fromXml.
    pugi::xml_node _root;
    const std::string& _origin;
};

} // namespace

ParticleConfig ParticleConfig::fromFile(const std::filesystem::path& file)
{
    // Binary mode keeps the bytes as they are on disk, so the offset in a parse error matches the
    // file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ParticleConfigError(file.string() + ": cannot open the particle configuration");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw ParticleConfigError(file.string() + ": cannot read the particle configuration");
    }
    return fromXml(text.str(), file.string());
}

ParticleConfig ParticleConfig::fromXml(std::string_view xml, const std::string& origin)
{
    pugi::xml_document document;
    // load_buffer works on its own copy, so xml need not outlive the call.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        std::ostringstream what;
        what << origin << ": not well-formed XML (" << parsed.description() << " at byte " << parsed.offset
             << ")";
        throw ParticleConfigError(what.str());
    }
    const pugi::xml_node root = document.document_element();
    // Unlike the names of the settings, the root's name must match in case too.
    if (std::string_view(root.name()) != "particleEmitterConfig") {
        throw ParticleConfigError(origin + ": the root element is <" + root.name() +
                                  ">, not <particleEmitterConfig>");
    }
    const Reader r(root, origin);
    ParticleConfig c;

    // 0 is gravity and 1 is radial; a file without the element counts as gravity.
    const int type = r.integer(r.value({"emitterType"}, 0.0), "emitterType", 0, 1);
    c.type = type == 0 ? Type::GRAVITY : Type::RADIAL;
    c.maxParticles = r.integer(r.value("maxParticles"), "maxParticles", 0, MAX_PARTICLES_LIMIT);
    c.lifespan = r.value("particleLifeSpan");
    // emissionRate divides by the lifespan, so this also rules out zero. The variance is not held
    // to the limit: a lifespan of 1 with a variance of 2 can give a particle a negative life, and
    // the emitter drops such a particle at birth.
    if (c.lifespan < MIN_LIFESPAN) {
        std::ostringstream what;
        what << "<particleLifeSpan> is " << c.lifespan << " seconds; a particle must live at least "
             << MIN_LIFESPAN << " s";
        r.fail(what.str());
    }
    c.lifespanVariance = r.value({"particleLifespanVariance"}, 0.0);
    // A negative duration, as in the default, makes the emitter's start() run for ever.
    c.duration = r.value({"duration"}, -1.0);
    r.point("sourcePositionVariance", false, c.sourceVarianceX, c.sourceVarianceY);
    c.angle = r.value("angle");
    c.angleVariance = r.value({"angleVariance"}, 0.0);

    const bool gravity = c.type == Type::GRAVITY;
    // Speed and gravity are required for gravity emitters only. A radial file may omit them, but
    // if it has them they must still be valid numbers.
    c.speed = gravity ? r.value("speed") : r.value({"speed"}, 0.0);
    c.speedVariance = r.value({"speedVariance"}, 0.0);
    r.point("gravity", gravity, c.gravityX, c.gravityY);
    c.radialAcceleration = r.value({"radialAcceleration"}, 0.0);
    c.radialAccelerationVariance = r.value({"radialAccelVariance", "radialAccelerationVariance"}, 0.0);
    c.tangentialAcceleration = r.value({"tangentialAcceleration"}, 0.0);
    c.tangentialAccelerationVariance =
        r.value({"tangentialAccelVariance", "tangentialAccelerationVariance"}, 0.0);

    // The reverse of speed: only a radial emitter must give its maximum radius.
    c.maxRadius = gravity ? r.value({"maxRadius"}, 0.0) : r.value("maxRadius");
    c.maxRadiusVariance = r.value({"maxRadiusVariance"}, 0.0);
    c.minRadius = r.value({"minRadius"}, 0.0);
    c.minRadiusVariance = r.value({"minRadiusVariance"}, 0.0);
    c.rotatePerSecond = r.value({"rotatePerSecond"}, 0.0);
    c.rotatePerSecondVariance = r.value({"rotatePerSecondVariance"}, 0.0);

    c.startSize = r.value("startParticleSize");
    c.startSizeVariance = r.value({"startParticleSizeVariance"}, 0.0);
    c.finishSize = r.value("finishParticleSize");
    c.finishSizeVariance = r.value({"finishParticleSizeVariance"}, 0.0);
    c.rotationStart = r.value({"rotationStart"}, 0.0);
    c.rotationStartVariance = r.value({"rotationStartVariance"}, 0.0);
    c.rotationEnd = r.value({"rotationEnd"}, 0.0);
    c.rotationEndVariance = r.value({"rotationEndVariance"}, 0.0);

    // The two base colours are required because a default Color has alpha 0, which would leave the
    // particles invisible.
    r.color("startColor", true, c.startColor);
    r.color("startColorVariance", false, c.startColorVariance);
    r.color("finishColor", true, c.finishColor);
    r.color("finishColorVariance", false, c.finishColorVariance);

    constexpr int maxFactor = 0xffff;
    // Without these elements the factors are those of ordinary alpha blending. blendMode() looks
    // at the destination factor alone.
    c.blendSource = r.integer(r.value({"blendFuncSource"}, GL_SRC_ALPHA), "blendFuncSource", 0, maxFactor);
    c.blendDestination = r.integer(r.value({"blendFuncDestination"}, GL_ONE_MINUS_SRC_ALPHA),
                                   "blendFuncDestination", 0, maxFactor);
    // The name is only recorded; a missing element or attribute leaves it empty and is no error.
    if (const pugi::xml_node texture = r.element({"texture"})) {
        c.textureName = texture.attribute("name").value();
    }
    return c;
}

} // namespace platform
