/*
 * Turns the JSON text of one rig into a Rig that refers to bones, colours, skins and shapes by
 * index. load() reads the file and hands its text to parse(), which runs a Reader that fills the
 * Rig section by section. Later sections look up names stored by earlier ones, so the order of
 * reading matters. The rings of a shape are computed as it is read. Faults leave as RigError,
 * whether found by a check here or raised by the JSON library, and a partly filled Rig is not
 * returned.
 */
#include "engine/anim/RigLoader.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/RigError.h"
#include "engine/anim/RigShapes.h"

namespace engine {
namespace {

using nlohmann::json;

/// Parses one file; `where` prefixes every error with the part being read.
class Reader {
  public:
    explicit Reader(Rig& rig) : rig_(rig) {}

    // The order is fixed: readSkins() copies the palette, readShape() looks up bones, colours and
    // skins, and readClip() looks up bones and shapes. The default outline must be set first too,
    // because tessellate() bakes it into the rings.
    void read(const json& root) {
        within("rig", [&] {
            rig_.scale = root.value("scale", 1.f);
            rig_.outline = root.value("outline", 2.f);
        });
        readPalette(root.at("palette"));
        const json skins = root.value("skins", json::object());
        readSkins(skins);
        for (const auto& b : root.at("bones")) readBone(b);
        for (const auto& s : root.at("shapes")) readShape(s);
        for (const auto& [name, clip] : root.at("clips").items()) readClip(name, clip);
        const std::string start = root.value("skin", "default");
        // Resolved after the skins are read. A file that names no skin starts on "default", which
        // readPalette() stored at index 0.
        rig_.startSkin = rig_.findSkin(start);
        if (rig_.startSkin < 0) fail("rig", "unknown starting skin '" + start + "'");
    }

  private:
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw RigError(rig_.path + ": " + where + ": " + what);
    }
    /// Runs `body`, turning JSON type and range faults into errors about `where`.
    template <class F>
    void within(const std::string& where, F&& body) const {
        // Only errors of the JSON library are rewritten here. A RigError thrown by fail() inside
        // the body passes through unchanged, so the innermost description of the place is kept and
        // no prefix is added twice.
        try {
            body();
        } catch (const json::exception& e) {
            fail(where, e.what());
        }
    }

    // Only a missing key gives the fallback. An array that is too short or holds something other
    // than numbers throws json::exception, which the caller's within() turns into a RigError.
    static Vec2 vec(const json& j, const char* key, Vec2 fallback) {
        if (!j.contains(key)) return fallback;
        const auto& v = j.at(key);
        return {v.at(0).get<float>(), v.at(1).get<float>()};
    }

    // Takes '#' and six or eight hex digits, so the value fits 32 bits. Six digits get FF as the
    // low byte: "#336699" becomes 0x336699FF, while "#33669980" becomes 0x33669980 as written.
    Color parseColor(const std::string& where, const std::string& hex) const {
        const bool shortForm = hex.size() == 7;
        if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9))
            fail(where, "bad colour '" + hex + "'");
        uint32_t value = 0;
        for (size_t i = 1; i < hex.size(); ++i) {
            const char ch = hex[i];
            // The cast keeps the argument of isdigit() non-negative, which it requires, when the
            // text holds bytes above 127.
            const int digit = std::isdigit(uint8_t(ch))  ? ch - '0'
                              : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                              : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                         : -1;
            if (digit < 0) fail(where, "bad colour '" + hex + "'");
            value = value * 16 + uint32_t(digit);
        }
        return Color::rgba(shortForm ? (value << 8) | 0xFF : value);
    }

    // Index 0 of skinNames and skins is the palette itself, and colorNames[i] names the colour in
    // skins[0][i]. Shapes store that i, so the skins must all keep the same colour order.
    void readPalette(const json& palette) {
        rig_.skinNames = {"default"};
        rig_.skins.emplace_back();
        within("palette", [&] {
            for (const auto& [name, hex] : palette.items()) {
                rig_.colorNames.push_back(name);
                rig_.skins[0].push_back(parseColor("palette '" + name + "'", hex.get<std::string>()));
            }
        });
    }

    void readSkins(const json& skins) {
        for (const auto& [name, colors] : skins.items()) {
            const std::string where = "skin '" + name + "'";
            if (name == "default") fail(where, "the default skin is the palette");
            rig_.skinNames.push_back(name);
            // A skin starts as a copy of the palette and then replaces the colours it names. Its
            // array thus has the palette's full length, and a shape's colour index fits it: with
            // five palette colours, a skin that names one still holds five.
            rig_.skins.push_back(rig_.skins[0]);
            within(where, [&] {
                for (const auto& [key, hex] : colors.items()) {
                    const int c = rig_.findColor(key);
                    if (c < 0) fail(where, "unknown colour '" + key + "'");
                    rig_.skins.back()[size_t(c)] = parseColor(where, hex.get<std::string>());
                }
            });
        }
    }

    void readBone(const json& j) {
        RigBone bone;
        within("bones", [&] { bone.name = j.at("name").get<std::string>(); });
        const std::string where = "bone '" + bone.name + "'";
        if (rig_.findBone(bone.name) >= 0) fail(where, "defined twice");
        within(where, [&] {
            if (j.contains("parent")) {
                const auto parent = j.at("parent").get<std::string>();
                // The bone is not stored yet, so the lookup sees earlier bones only. A parent
                // therefore has a lower index than its child, and a bone that names itself or a
                // later bone is rejected. Together with the check below, this leaves one root, at
                // index 0.
                bone.parent = rig_.findBone(parent);
                if (bone.parent < 0) fail(where, "unknown parent '" + parent + "' (parents come first)");
            } else if (!rig_.bones.empty()) {
                fail(where, "only the first bone may have no parent");
            }
            bone.at = vec(j, "at", {});
            bone.rotation = j.value("rotate", 0.f);
            bone.scale = vec(j, "scale", {1, 1});
        });
        rig_.bones.push_back(std::move(bone));
    }

    void readShape(const json& j) {
        RigShape shape;
        within("shapes", [&] {
            const auto bone = j.at("bone").get<std::string>();
            // A shape without a name takes its bone's name, so a second unnamed shape on the same
            // bone fails as defined twice.
            shape.name = j.value("name", bone);
            shape.bone = rig_.findBone(bone);
            if (shape.bone < 0) fail("shape '" + shape.name + "'", "unknown bone '" + bone + "'");
        });
        const std::string where = "shape '" + shape.name + "'";
        if (rig_.findShape(shape.name) >= 0) fail(where, "defined twice");
        within(where, [&] {
            const auto type = j.at("type").get<std::string>();
            shape.at = vec(j, "at", {});
            shape.angle = j.value("angle", 0.f);
            shape.size = vec(j, "size", {});
            shape.length = j.value("length", 0.f);
            shape.radius = j.value("radius", 0.f);
            // A negative value stands for "not given" and makes tessellate() use the rig's
            // outline. An explicit 0 gives this shape no outline.
            shape.outline = j.value("outline", -1.f);
            if (type == "capsule") {
                shape.kind = RigShapeKind::Capsule;
            } else if (type == "ellipse") {
                shape.kind = RigShapeKind::Ellipse;
            } else if (type == "rect") {
                shape.kind = RigShapeKind::Rect;
            } else if (type == "polygon") {
                shape.kind = RigShapeKind::Polygon;
                for (const auto& p : j.at("points"))
                    shape.points.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
                if (shape.points.size() < 3) fail(where, "a polygon needs three points");
            } else {
                fail(where, "unknown type '" + type + "'");
            }
            const auto color = j.at("color").get<std::string>();
            shape.color = rig_.findColor(color);
            if (shape.color < 0) fail(where, "unknown colour '" + color + "'");
            // The list may be empty, and SkeletonAnimation::appendMesh() then draws the shape with
            // every skin.
            const json skins = j.value("skins", json::array());
            for (const auto& s : skins) {
                const int skin = rig_.findSkin(s.get<std::string>());
                if (skin < 0) fail(where, "unknown skin '" + s.get<std::string>() + "'");
                shape.skins.push_back(skin);
            }
        });
        // Runs once the kind and all sizes are known, and before the shape is moved into the rig.
        tessellate(shape);
        rig_.shapes.push_back(std::move(shape));
    }

    /// Shapes never change shape at run time, so their rings are built once.
    void tessellate(RigShape& s) const {
        switch (s.kind) {
            case RigShapeKind::Capsule:
                // A capsule keeps its two end radii in size: x at the start and y at the far end.
                RigShapes::capsule(s.fill, s.at, s.angle, s.length, s.size.x, s.size.y);
                break;
            case RigShapeKind::Ellipse:
                RigShapes::ellipse(s.fill, s.at, s.angle, s.size);
                break;
            case RigShapeKind::Rect:
                RigShapes::roundedRect(s.fill, s.at, s.angle, s.size, s.radius);
                break;
            case RigShapeKind::Polygon: {
                const Affine local = Affine::make(s.at, s.angle);
                for (Vec2 p : s.points) s.fill.push_back(local.apply(p));
                break;
            }
        }
        // Polygon points may be listed in either direction, but inflate() pushes outwards only for
        // a counter-clockwise ring, so this must come before it.
        RigShapes::makeCounterClockwise(s.fill);
        const float width = s.outline < 0 ? rig_.outline : s.outline;
        // Without a positive width outlineRing stays empty, which is what the drawing code tests
        // to skip the outline.
        if (width > 0) RigShapes::inflate(s.fill, width, s.outlineRing);
    }

    // Static, so the reader is passed in for fail(), which needs the rig's path. No return is
    // needed at the end because fail() never returns.
    static RigCurve curveOf(const std::string& where, const std::string& name, const Reader& r) {
        if (name == "linear") return RigCurve::Linear;
        if (name == "smooth") return RigCurve::Smooth;
        if (name == "stepped") return RigCurve::Stepped;
        r.fail(where, "unknown curve '" + name + "'");
    }

    /// Checks that `time` lies in the clip and after the previous key.
    void checkTime(const std::string& where, float time, float last, float duration) const {
        // Both ends of the clip count as inside, and equal times pass. With a duration of 1, keys
        // at 0, 0.5, 0.5 and 1 are accepted, while 0.5 followed by 0.4 fails.
        if (time < 0 || time > duration) fail(where, "time " + std::to_string(time) + " outside the clip");
        if (time < last) fail(where, "times must not go back");
    }

    /// Keys are [time, value] or [time, x, y], optionally followed by a curve name.
    std::vector<RigKey> readKeys(const std::string& where, const json& keys, int values, const RigClip& clip,
                                 RigCurve curve) const {
        std::vector<RigKey> out;
        for (const auto& k : keys) {
            RigKey key{k.at(0).get<float>(), k.at(1).get<float>(), values > 1 ? k.at(2).get<float>() : 0.f,
                       curve};
            // The curve name comes right after the values: index 2 in [0.5, 30, "smooth"] with one
            // value, index 3 in [0.5, 4, 2, "smooth"] with two. A key without one keeps the curve
            // passed in.
            if (k.size() > size_t(values) + 1) key.curve = curveOf(where, k.at(size_t(values) + 1), *this);
            checkTime(where, key.time, out.empty() ? 0 : out.back().time, clip.duration);
            out.push_back(key);
        }
        return out;
    }

    void readClip(const std::string& name, const json& j) {
        RigClip clip;
        clip.name = name;
        const std::string where = "clip '" + name + "'";
        if (!j.contains("duration")) fail(where, "no duration");
        within(where, [&] {
            // Must be set before the timelines and events are read, because their times are
            // checked against it.
            clip.duration = j.at("duration").get<float>();
            if (!(clip.duration > 0)) fail(where, "duration must be positive");
            clip.loop = j.value("loop", false);
            // The default for this clip's bone and colour keys, which a single key can override.
            const RigCurve curve = curveOf(where, j.value("curve", "linear"), *this);
            // Named copies, because items() only refers to its object. A temporary from value()
            // used directly in the loop header could be destroyed before the first step.
            const json bones = j.value("bones", json::object()), shapes = j.value("shapes", json::object());
            for (const auto& [bone, tl] : bones.items())
                clip.bones.push_back(readBoneTimeline(where, bone, tl, clip, curve));
            for (const auto& [shape, tl] : shapes.items())
                clip.shapes.push_back(readShapeTimeline(where, shape, tl, clip, curve));
            float last = 0;
            const json events = j.value("events", json::array());
            for (const auto& e : events) {
                RigEvent ev{e.at(0).get<float>(), e.at(1).get<std::string>()};
                // Events are checked, not sorted, so the file must list them in time order. The
                // name in the prefix shows which one is at fault.
                checkTime(where + ": event '" + ev.name + "'", ev.time, last, clip.duration);
                last = ev.time;
                clip.events.push_back(std::move(ev));
            }
        });
        rig_.clips.emplace(name, std::move(clip));
    }

    // The clip is still being filled at this point; readKeys() takes only its duration.
    RigBoneTimeline readBoneTimeline(const std::string& clipWhere, const std::string& bone, const json& tl,
                                     const RigClip& clip, RigCurve curve) const {
        RigBoneTimeline out;
        out.bone = rig_.findBone(bone);
        if (out.bone < 0) fail(clipWhere, "unknown bone '" + bone + "'");
        const std::string where = clipWhere + ": bone '" + bone + "'";
        // A key that is none of the three timelines is an error, so a misspelt one is not dropped
        // silently.
        for (const auto& [key, keys] : tl.items()) {
            if (key == "rotate")
                out.rotate = readKeys(where, keys, 1, clip, curve);
            else if (key == "translate")
                out.translate = readKeys(where, keys, 2, clip, curve);
            else if (key == "scale")
                out.scale = readKeys(where, keys, 2, clip, curve);
            else
                fail(where, "unknown timeline '" + key + "'");
        }
        return out;
    }

    RigShapeTimeline readShapeTimeline(const std::string& clipWhere, const std::string& shape, const json& tl,
                                       const RigClip& clip, RigCurve curve) const {
        RigShapeTimeline out;
        out.shape = rig_.findShape(shape);
        if (out.shape < 0) fail(clipWhere, "unknown shape '" + shape + "'");
        const std::string where = clipWhere + ": shape '" + shape + "'";
        const json colors = tl.value("color", json::array()), visibles = tl.value("visible", json::array());
        for (const auto& k : colors) {
            RigColorKey key{k.at(0).get<float>(), parseColor(where, k.at(1).get<std::string>()), curve};
            if (k.size() > 2) key.curve = curveOf(where, k.at(2), *this);
            checkTime(where, key.time, out.color.empty() ? 0 : out.color.back().time, clip.duration);
            out.color.push_back(key);
        }
        for (const auto& k : visibles) {
            // The curve is left at the Stepped default of RigVisibleKey; the clip's curve is not
            // applied to visibility.
            RigVisibleKey key{k.at(0).get<float>(), k.at(1).get<bool>()};
            checkTime(where, key.time, out.visible.empty() ? 0 : out.visible.back().time, clip.duration);
            out.visible.push_back(key);
        }
        return out;
    }

    Rig& rig_;
};

}  // namespace

std::shared_ptr<const Rig> RigLoader::parse(const std::string& text, const std::string& path) {
    auto rig = std::make_shared<Rig>();
    rig->path = path;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        throw RigError(path + ": not valid JSON: " + e.what());
    }
    Reader reader(*rig);
    try {
        reader.read(root);
    } catch (const json::exception& e) {
        // Catches what is read outside within(), such as a missing "bones" section. A RigError
        // from the reader already carries the path and passes by.
        throw RigError(path + ": " + e.what());
    }
    return rig;
}

std::shared_ptr<const Rig> RigLoader::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RigError(path + ": cannot open the file");
    std::ostringstream text;
    // An empty file gives empty text, which parse() then rejects as invalid JSON.
    text << in.rdbuf();
    return parse(text.str(), path);
}

}  // namespace engine
