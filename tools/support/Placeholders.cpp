#include "support/Placeholders.hpp"

#include "mapgen/TmxWriter.hpp"
#include "support/ToolError.hpp"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include <zlib.h>

namespace tools {

namespace {

// Covers what would break element text. Quotes pass unchanged, so the result is not fit for
// attribute values in general.
std::string escape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '<') {
            out += "&lt;";
        } else if (c == '&') {
            out += "&amp;";
        } else {
            out += c;
        }
    }
    return out;
}

// A colour per atlas so that stand-ins of different sheets are told apart at a glance.
std::string hue(const std::string& key)
{
    // Hashes the key by xor and multiply, and unsigned overflow simply wraps. The same key gives
    // the same colour in every run, though two keys can share a hue.
    std::uint32_t h = 2166136261u;
    for (char c : key) {
        // The cast keeps bytes above 127 from being sign-extended, so the hash does not depend on
        // whether plain char is signed.
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "hsl(%u,70%%,55%%)", h % 360);
    return buf;
}

// Draws one frame as a complete SVG: tinted box, diagonals, centre cross, progress dot and labels.
// Later elements cover earlier ones, so the text comes last to stay readable. Only label and sub
// are escaped; colour goes into an attribute as given.
std::string frameSvg(const std::string& label, const std::string& sub, int w, int h,
                     const std::string& colour, int frame, int frames)
{
    std::ostringstream s;
    // The label is sized to fit the width at roughly 0.72 em per character, capped at a third of
    // the height and never below 7. Four characters on 100 x 60 give min(34.7, 20) = 20; twenty
    // characters give 6.9, raised to 7. Counting at least four characters keeps very short labels
    // from growing too large.
    const double font = std::max(7.0, std::min(w / (0.72 * std::max<std::size_t>(label.size(), 4)), h / 3.0));
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
      << "\" viewBox=\"0 0 " << w << " " << h << "\">";
    // With an inset of 1 and a stroke of 2, the outline runs exactly to the canvas edge without
    // being cut.
    s << "<rect x=\"1\" y=\"1\" width=\"" << w - 2 << "\" height=\"" << h - 2 << "\" rx=\"4\" fill=\""
      << colour << "\" fill-opacity=\"0.45\" stroke=\"#1d1526\" stroke-width=\"2\"/>";
    s << "<path d=\"M2 2 L" << w - 2 << " " << h - 2 << " M" << w - 2 << " 2 L2 " << h - 2
      << "\" stroke=\"#1d1526\" stroke-opacity=\"0.3\" stroke-width=\"1\"/>";
    // The canvas centre is the actor's origin.
    s << "<path d=\"M" << w / 2.0 - 6 << " " << h / 2.0 << " h12 M" << w / 2.0 << " " << h / 2.0 - 6
      << " v12\" stroke=\"#ff00aa\" stroke-width=\"2\"/>";
    // The dot moves from left to right over the clip, so playback shows the frame order. On a
    // width of 112 the third of five frames sits at 6 + 100 * 2 / 4 = 56. The condition also keeps
    // a single frame from dividing by zero.
    if (frames > 1) {
        const double x = 6 + (w - 12) * static_cast<double>(frame) / (frames - 1);
        s << "<circle cx=\"" << x << "\" cy=\"" << h - 6 << "\" r=\"3\" fill=\"#1d1526\"/>";
    }
    s << "<text x=\"" << w / 2.0 << "\" y=\"" << h / 2.0 - 2
      << "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
      << "font-size=\"" << font << "\" text-anchor=\"middle\" fill=\"#1d1526\">" << escape(label)
      << "</text>";
    if (!sub.empty()) {
        s << "<text x=\"" << w / 2.0 << "\" y=\"" << h / 2.0 + font * 0.9 << "\" font-family=\"DejaVu Sans\" "
          << "font-size=\"" << font * 0.7 << "\" text-anchor=\"middle\" fill=\"#1d1526\">" << escape(sub)
          << "</text>";
    }
    s << "</svg>";
    return s.str();
}

} // namespace

// Expands the table entry of an atlas into one job per picture. Items not meant for placeholders
// are skipped, and all frames of the atlas share the colour derived from its stem.
std::vector<FrameJob> Placeholders::sheetJobs(const AtlasContent& atlas)
{
    std::vector<FrameJob> jobs;
    const std::string colour = hue(atlas.stem);
    for (const AtlasItem& item : atlas.items) {
        if (!item.placeholder) {
            continue;
        }
        // Width and height fall back to the atlas default separately, so an item may set just one
        // of them.
        const int w = item.width ? item.width : atlas.width;
        const int h = item.height ? item.height : atlas.height;
        // The frame count is ignored for plain images, which give exactly one job.
        const int frames = item.kind == AtlasItem::Kind::Clip ? item.frames : 1;
        for (int f = 0; f < frames; ++f) {
            FrameJob job;
            char number[16];
            // Names count from 0 while the printed label counts from 1: a clip with 3 frames gets
            // the suffixes 0000 to 0002 and the labels 1/3 to 3/3. The zero padding makes
            // alphabetical order equal frame order up to 9999.
            std::snprintf(number, sizeof number, "%04d", f);
            const bool clip = item.kind == AtlasItem::Kind::Clip;
            job.name = clip ? item.name + number : item.name;
            // All frames of a clip carry the same run value, its prefix; images leave it empty.
            job.run = clip ? item.name : "";
            job.svg = frameSvg(item.name, clip ? std::to_string(f + 1) + "/" + std::to_string(frames) : "", w,
                               h, colour, f, frames);
            job.source = "placeholder " + atlas.stem;
            job.width = w;
            job.height = h;
            job.trim = item.trim;
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

// Builds a complete TMX map with one tile layer, a flat floor, the player's object and one boss
// object. The tile data is compressed first, then embedded in the XML as base64.
std::string Placeholders::map(int stage, const std::string& tileset, int tilesetWidth, int tilesetHeight)
{
    // Long and tall enough for every screen: the final view ends past column 400, 27 rows cover 20:9.
    constexpr int kColumns = 402;
    constexpr int kRows = 27;
    constexpr int kFloorRow = 22;
    // Four bytes per cell, row by row. Everything starts at 0, which TMX reads as an empty cell,
    // so only the floor rows need filling.
    std::vector<unsigned char> cells(static_cast<std::size_t>(kColumns) * kRows * 4, 0);
    for (int row = kFloorRow; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            // The top floor row uses tile 1, which is tile id 0 and carries the "up" property
            // declared below. The rows under it use tile 2, which has no property. Changing
            // firstgid would shift both.
            const std::uint32_t gid = row == kFloorRow ? 1 : 2;
            const std::size_t at = (static_cast<std::size_t>(row) * kColumns + col) * 4;
            // TMX stores cells as 32-bit little-endian numbers, so the low byte goes first
            // whatever the machine's byte order. The two upper bytes stay 0, which is enough for
            // numbers up to 65535.
            cells[at] = static_cast<unsigned char>(gid & 0xff);
            cells[at + 1] = static_cast<unsigned char>((gid >> 8) & 0xff);
        }
    }
    // Gives the worst-case size for the buffer. compress2 then overwrites it with the real length,
    // and the resize below cuts the unused tail so that it does not end up in the base64 text.
    uLongf size = compressBound(static_cast<uLong>(cells.size()));
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, cells.data(), static_cast<uLong>(cells.size()), 9) != Z_OK) {
        throw ToolError("placeholder map " + std::to_string(stage), "zlib compression failed");
    }
    packed.resize(size);

    // Boss placement for a floor whose top is at row 22 (map y 704).
    struct Boss {
        int x, y;
        bool range;
    };
    const Boss boss[3] = {{12765, 419, false}, {12300, 604, true}, {12300, 594, true}};
    // Stages count from 1, and a stage beyond 3 starts over: stage 4 uses the first placement
    // again. The x values must stay left of the map's right edge, 402 * 32 = 12864.
    const Boss& b = boss[(stage - 1) % 3];

    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << kColumns
      << "\" height=\"" << kRows << "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
      << " <tileset firstgid=\"1\" name=\"" << tileset
      << "\" tilewidth=\"32\" tileheight=\"32\" spacing=\"0\" "
      << "margin=\"0\" tilecount=\"" << (tilesetWidth / 32) * (tilesetHeight / 32) << "\" columns=\""
      << tilesetWidth / 32 << "\">\n"
      << "  <image source=\"" << tileset << ".png\" width=\"" << tilesetWidth << "\" height=\""
      << tilesetHeight << "\"/>\n"
      << "  <tile id=\"0\">\n   <properties>\n    <property name=\"up\" value=\"\"/>\n   </properties>\n  "
         "</tile>\n"
      << " </tileset>\n"
      << " <layer id=\"1\" name=\"principal\" width=\"" << kColumns << "\" height=\"" << kRows << "\">\n"
      << "  <properties>\n   <property name=\"divide\" value=\"25\"/>\n  </properties>\n"
      << "  <data encoding=\"base64\" compression=\"zlib\">" << mapgen::TmxWriter::base64(packed)
      << "</data>\n"
      << " </layer>\n"
      << " <objectgroup id=\"2\" name=\"objetos\">\n"
      << "  <object id=\"1\" name=\"prota\" x=\"120\" y=\"639\"><point/></object>\n"
      << "  <object id=\"2\" name=\"monstruo_final_" << stage << "\" x=\"" << b.x << "\" y=\"" << b.y
      << "\">";
    // Only placements marked with a range get the min and max properties; the first one is written
    // without them.
    if (b.range) {
        s << "\n   <properties>\n    <property name=\"min\" value=\"376\"/>\n"
          << "    <property name=\"max\" value=\"394\"/>\n   </properties>\n  ";
    }
    s << "<point/></object>\n"
      << " </objectgroup>\n"
      << "</map>\n";
    return s.str();
}

// Several configurations can share a texture, as the first two keys do. An unknown key throws
// rather than falling back, so a new configuration has to be added here.
std::string Placeholders::particleTextureOf(const std::string& configKey)
{
    if (configKey == "BolaHechizoConfig" || configKey == "GlimboConfig") {
        return "GlimboParticle";
    }
    if (configKey == "GlimboMonstruo1Config") {
        return "GlimboMonstruo1Particle";
    }
    if (configKey == "BolaVerdeConfig") {
        return "BolaVerdeParticle";
    }
    throw ToolError(configKey, "is not a particle configuration key of the game");
}

// Writes one emitter file from a common set of values, varied by three flags taken from the key.
// The key is not checked here: an unknown one gets the plain burst values. The texture name goes
// in as given.
std::string Placeholders::particleConfig(const std::string& key, const std::string& textureFile)
{
    // True for both keys that begin with Bola. These get a slow, narrow stream without gravity,
    // speed 20 with variance 10 and angle 90 with variance 30. The others get a fast burst in all
    // directions, since 270 with variance 180 spans the full circle, pulled by gravity.
    const bool trail = key.rfind("Bola", 0) == 0;
    const bool boss = key == "GlimboMonstruo1Config";
    // The helpers return one indented element each. Stream formatting writes 0.3 and 120 without
    // the trailing zeros that std::to_string would add.
    auto v = [](const char* name, double value) {
        std::ostringstream s;
        s << "  <" << name << " value=\"" << value << "\"/>\n";
        return s.str();
    };
    auto xy = [](const char* name, double x, double y) {
        std::ostringstream s;
        s << "  <" << name << " x=\"" << x << "\" y=\"" << y << "\"/>\n";
        return s.str();
    };
    auto rgba = [](const char* name, double r, double g, double b, double a) {
        std::ostringstream s;
        s << "  <" << name << " red=\"" << r << "\" green=\"" << g << "\" blue=\"" << b << "\" alpha=\"" << a
          << "\"/>\n";
        return s.str();
    };
    // Independent of the trail flag: this key gets both the stream values and the green colours.
    const bool green = key == "BolaVerdeConfig";
    std::ostringstream s;
    // Start alpha is 1 and finish alpha 0, so particles fade out over their life. The boss
    // configuration differs from the other burst only in count and start size, 120 at 28 instead
    // of 50 at 18.
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<particleEmitterConfig>\n"
      << "  <texture name=\"" << textureFile << "\"/>\n"
      << xy("sourcePosition", 0, 0) << xy("sourcePositionVariance", trail ? 4 : 10, trail ? 4 : 10)
      << v("speed", trail ? 20 : 120) << v("speedVariance", trail ? 10 : 60) << v("particleLifeSpan", 0.3)
      << v("particleLifespanVariance", 0.1) << v("angle", trail ? 90 : 270)
      << v("angleVariance", trail ? 30 : 180) << xy("gravity", 0, trail ? 0 : 150)
      << v("radialAcceleration", 0) << v("tangentialAcceleration", 0) << v("radialAccelVariance", 0)
      << v("tangentialAccelVariance", 0) << rgba("startColor", green ? 0.4 : 1, 1, green ? 0.4 : 0.8, 1)
      << rgba("startColorVariance", 0, 0, 0.2, 0)
      << rgba("finishColor", green ? 0.1 : 1, green ? 0.8 : 0.8, green ? 0.2 : 0.2, 0)
      << rgba("finishColorVariance", 0, 0, 0, 0) << v("maxParticles", boss ? 120 : 50)
      << v("startParticleSize", boss ? 28 : 18) << v("startParticleSizeVariance", 6)
      << v("finishParticleSize", 4) << v("FinishParticleSizeVariance", 2) << v("duration", -1)
      << v("emitterType", 0) << v("maxRadius", 0) << v("maxRadiusVariance", 0) << v("minRadius", 0)
      << v("minRadiusVariance", 0) << v("rotatePerSecond", 0) << v("rotatePerSecondVariance", 0)
      << v("blendFuncSource", 770) << v("blendFuncDestination", 1) << v("rotationStart", 0)
      << v("rotationStartVariance", 0) << v("rotationEnd", 0) << v("rotationEndVariance", 0)
      << "</particleEmitterConfig>\n";
    return s.str();
}

// Takes a texture key, not a configuration key; anything but the green one yields the yellow glow.
std::string Placeholders::particlePicture(const std::string& key)
{
    const std::string core = key == "BolaVerdeParticle" ? "#b8ff8a" : "#fffdf0";
    const std::string edge = key == "BolaVerdeParticle" ? "#2fbf4a" : "#ffcf3a";
    // The gradient runs from an opaque core through the edge colour at half radius to full
    // transparency at the rim. The circle touches the canvas edge, so this fade is what keeps the
    // border from showing.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
           "<defs><radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"" +
           core + "\"/><stop offset=\"0.5\" stop-color=\"" + edge +
           "\" stop-opacity=\"0.8\"/><stop offset=\"1\" " + "stop-color=\"" + edge +
           "\" stop-opacity=\"0\"/></radialGradient></defs>"
           "<circle cx=\"16\" cy=\"16\" r=\"16\" fill=\"url(#g)\"/></svg>";
}

// The dashed frame is centred with 60 units on each side: 60 + 1120 + 60 = 1240 and 60 + 1634 + 60
// = 1754. The key is printed across the middle, escaped because it becomes element text.
std::string Placeholders::templatePicture(const std::string& key)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1240\" height=\"1754\" viewBox=\"0 0 1240 "
           "1754\">"
           "<rect width=\"1240\" height=\"1754\" fill=\"#ffffff\"/>"
           "<rect x=\"60\" y=\"60\" width=\"1120\" height=\"1634\" fill=\"none\" stroke=\"#1d1526\" "
           "stroke-width=\"6\" stroke-dasharray=\"30 15\"/>"
           "<text x=\"620\" y=\"877\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"120\" "
           "text-anchor=\"middle\" fill=\"#7a3cff\">" +
           escape(key) + "</text></svg>";
}

} // namespace tools
