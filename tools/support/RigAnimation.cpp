/*
 * Turns an animation's JSON text into clips of complete key poses and works out the pose at a
 * given clip time. parse() checks the content and carries values forward, so that every key of a
 * clip ends up with the same set of parts. A caller then gets a clip by name, turns a frame number
 * into a clip time with frameTime() and passes that to poseAt(), which blends the two keys around
 * it. poseAt() relies on what parse() ensures: at least one key, times in order and no part absent
 * from a key.
 */
#include "support/RigAnimation.hpp"

#include "support/SvgDocument.hpp"
#include "support/TextFile.hpp"
#include "support/ToolError.hpp"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace tools {

namespace {

using nlohmann::json;

// The order must match both channel() functions, since parse() and poseAt() address the values by
// index; the pivot check in parse() also uses 0, 3 and 4 for rot, sx and sy.
constexpr std::array<const char*, 6> kNumbers = {"rot", "dx", "dy", "sx", "sy", "opacity"};

// Gives write access to one value of p by its index in kNumbers; i must be below 6. The reference
// is to p's own member, so it outlives the local array.
double& channel(PartPose& p, std::size_t i)
{
    std::array<double*, 6> c = {&p.rot, &p.dx, &p.dy, &p.sx, &p.sy, &p.opacity};
    return *c[i];
}

double channel(const PartPose& p, std::size_t i)
{
    std::array<double, 6> c = {p.rot, p.dx, p.dy, p.sx, p.sy, p.opacity};
    return c[i];
}

// What one key states about one part. An empty optional means the key left the value out, which
// differs from stating 0: the first keeps the carried value, the second replaces it.
struct GivenPart {
    std::array<std::optional<double>, 6> numbers;
    std::optional<bool> show;
};

double lerp(double a, double b, double u)
{
    return a + (b - a) * u;
}

} // namespace

RigAnimation RigAnimation::load(const std::string& path)
{
    return parse(TextFile::read(path), path);
}

// Works in two passes per clip: the first reads the keys as given, the second fills in what they
// leave out. Pivots are read before the clips because the key checks ask hasPivot().
RigAnimation RigAnimation::parse(const std::string& text, const std::string& path)
{
    RigAnimation anim;
    anim.path_ = path;
    json doc = TextFile::parseJson(text, path);
    try {
        if (!doc.is_object() || !doc.contains("rig") || !doc["rig"].is_string()) {
            throw ToolError(path, "needs \"rig\": the rig's SVG file");
        }
        // A relative rig path starts at the animation's folder: "anim/a.anim.json" with
        // "../rigs/a.svg" gives "anim/../rigs/a.svg". An absolute one replaces the folder.
        anim.rigPath_ = (std::filesystem::path(path).parent_path() / doc["rig"].get<std::string>()).string();
        if (doc.contains("pivots")) {
            for (auto& [part, p] : doc["pivots"].items()) {
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                    throw ToolError(path, "pivot of \"" + part + "\" must be [x, y]");
                }
                anim.pivots_[part] = {p[0].get<double>(), p[1].get<double>()};
            }
        }
        if (!doc.contains("clips") || !doc["clips"].is_object() || doc["clips"].empty()) {
            throw ToolError(path, "needs \"clips\" with at least one clip");
        }
        for (auto& [name, c] : doc["clips"].items()) {
            const std::string where = path + ": clip \"" + name + "\"";
            Clip clip;
            clip.name = name;
            if (!c.contains("frames") || !c["frames"].is_number_integer() || c["frames"].get<int>() < 1) {
                throw ToolError(where, "\"frames\" must be a whole number of at least 1");
            }
            clip.frames = c["frames"].get<int>();
            clip.loop = c.value("loop", false);
            if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) {
                throw ToolError(where, "needs \"keys\" with at least one key");
            }
            std::vector<std::map<std::string, GivenPart>> given;
            std::vector<std::string> parts;
            double previous = 0;
            for (const json& k : c["keys"]) {
                Key key;
                if (!k.contains("at") || !k["at"].is_number()) {
                    throw ToolError(where, "every key needs \"at\" (0 to 1)");
                }
                key.at = k["at"].get<double>();
                // Equal times are allowed and make a jump: with two keys at 0.5, poseAt() blends
                // towards the first and goes on from the second.
                if (key.at < 0 || key.at > 1 || key.at < previous) {
                    throw ToolError(where, "keys must be sorted by \"at\", from 0 to 1 (found " +
                                               SvgDocument::number(key.at) + ")");
                }
                previous = key.at;
                // The ease shapes the stretch from this key to the next, so it has no effect on
                // the last key.
                const std::string ease = k.value("ease", "smooth");
                if (ease == "smooth" || ease == "smoothstep") {
                    key.ease = Ease::Smooth;
                } else if (ease == "linear") {
                    key.ease = Ease::Linear;
                } else if (ease == "step") {
                    key.ease = Ease::Step;
                } else {
                    throw ToolError(where, "unknown ease \"" + ease + "\" (smooth, linear or step)");
                }
                std::map<std::string, GivenPart> keyGiven;
                if (k.contains("pose")) {
                    for (auto& [part, values] : k["pose"].items()) {
                        GivenPart g;
                        for (auto& [field, v] : values.items()) {
                            auto it = std::find(kNumbers.begin(), kNumbers.end(), field);
                            if (it != kNumbers.end() && v.is_number()) {
                                g.numbers[static_cast<std::size_t>(it - kNumbers.begin())] = v.get<double>();
                            } else if (field == "show" && v.is_boolean()) {
                                g.show = v.get<bool>();
                            } else {
                                throw ToolError(where, "part \"" + part + "\" has a bad value \"" + field +
                                                           "\" (rot, dx, dy, sx, sy, opacity are numbers, "
                                                           "show is true or false)");
                            }
                        }
                        // Tests whether a value was given, not what it is, so even "rot": 0 asks
                        // for a pivot.
                        if ((g.numbers[0] || g.numbers[3] || g.numbers[4]) && !anim.hasPivot(part)) {
                            throw ToolError(where, "part \"" + part + "\" turns or scales but has no pivot");
                        }
                        // Collects the parts of all keys without duplicates, so that the second
                        // pass also gives a part to keys before its first mention.
                        if (std::find(parts.begin(), parts.end(), part) == parts.end()) {
                            parts.push_back(part);
                        }
                        keyGiven[part] = g;
                    }
                }
                given.push_back(std::move(keyGiven));
                clip.keys.push_back(std::move(key));
            }
            // Carry every value forward so that each key holds a complete pose.
            for (const std::string& part : parts) {
                // Starts from the neutral PartPose defaults. With three keys and rot 30 given only
                // in the second, the keys end up with 0, 30 and 30.
                PartPose carried;
                for (std::size_t i = 0; i < clip.keys.size(); ++i) {
                    auto it = given[i].find(part);
                    if (it != given[i].end()) {
                        for (std::size_t ch = 0; ch < kNumbers.size(); ++ch) {
                            if (it->second.numbers[ch]) {
                                channel(carried, ch) = *it->second.numbers[ch];
                            }
                        }
                        if (it->second.show) {
                            carried.show = *it->second.show;
                            carried.showGiven = true;
                        }
                    }
                    clip.keys[i].pose[part] = carried;
                }
                // A clip that switches a part anywhere owns its visibility from the first frame on.
                bool anyShow = clip.keys.back().pose[part].showGiven;
                // The carried flag is never cleared, so the last key's value tells whether any key
                // gave "show". Keys before the first such key have show at its default, true.
                for (Key& key : clip.keys) {
                    key.pose[part].showGiven = anyShow;
                }
            }
            anim.clips_[name] = std::move(clip);
        }
    } catch (const json::exception& e) {
        // Covers wrong types that the checks above do not test, such as a "loop" that is not a
        // boolean.
        throw ToolError(path, std::string("unexpected JSON content: ") + e.what());
    }
    return anim;
}

std::array<double, 2> RigAnimation::pivot(const std::string& part) const
{
    auto it = pivots_.find(part);
    return it == pivots_.end() ? std::array<double, 2>{0, 0} : it->second;
}

const RigAnimation::Clip& RigAnimation::clip(const std::string& name) const
{
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        throw ToolError(path_, "has no clip \"" + name + "\"");
    }
    return it->second;
}

double RigAnimation::frameTime(const Clip& clip, int frame)
{
    // A loop of 4 frames gets 0, 0.25, 0.5 and 0.75, leaving out 1, where the next round starts. A
    // clip of 5 frames that plays once gets 0 to 1 in steps of 0.25; a single frame stays at 0,
    // which avoids dividing by zero.
    if (clip.loop) {
        return static_cast<double>(frame) / clip.frames;
    }
    return clip.frames <= 1 ? 0.0 : static_cast<double>(frame) / (clip.frames - 1);
}

double RigAnimation::ease(Ease ease, double u)
{
    switch (ease) {
    case Ease::Linear:
        return u;
    case Ease::Step:
        // Holds the earlier key's values until the next key's time is reached.
        return 0;
    case Ease::Smooth:
        break;
    }
    // Starts and ends with zero slope; u = 0.25 gives 0.0625 * 2.5 = 0.15625.
    return u * u * (3 - 2 * u);
}

std::map<std::string, PartPose> RigAnimation::poseAt(const Clip& clip, double t)
{
    const std::vector<Key>& keys = clip.keys;
    if (t <= keys.front().at) {
        return keys.front().pose;
    }
    if (t >= keys.back().at) {
        return keys.back().pose;
    }
    std::size_t i = 0;
    // Finds the last key at or before t. The next key is then strictly later than t, so the
    // division below never has a zero divisor, even with keys at equal times.
    while (i + 1 < keys.size() && keys[i + 1].at <= t) {
        ++i;
    }
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const double u = ease(a.ease, (t - a.at) / (b.at - a.at));
    // Copying the earlier pose also settles show and showGiven, which are not blended: visibility
    // changes only when the next key is reached.
    std::map<std::string, PartPose> out = a.pose;
    for (auto& [part, p] : out) {
        const PartPose& q = b.pose.at(part);
        for (std::size_t ch = 0; ch < kNumbers.size(); ++ch) {
            channel(p, ch) = lerp(channel(p, ch), channel(q, ch), u);
        }
    }
    return out;
}

} // namespace tools
