/*
 * Turns a recorded battle into one JSON text and back. Writing packs the actions and checks into
 * strings and the events into arrays; reading goes through the members one after another and
 * throws std::invalid_argument at the first that does not fit. The checks are read before the
 * events and actions because their count is the battle's length in frames, which bounds both. Each
 * encoder has a reader that must stay its inverse, so the two change together.
 */
#include "app/BattleRecording.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "app/LevelChoice.h"
#include "app/Options.h"
#include "engine/store/AtomicFile.h"

namespace app {
namespace {

using Json = nlohmann::json;
using Kind = engine::Input::Event::Kind;
using PointerKind = engine::Input::PointerEvent::Kind;

// The longest battle the console waits for, in frames, with a margin.
constexpr size_t maxFrames = 200000;
constexpr size_t maxFileBytes = 16u << 20;
constexpr size_t maxKeyName = 64, maxText = 1024;
constexpr double maxPointer = 100000, maxWheel = 1000;

// These names are what the files contain, for writing and reading alike, so renaming one makes
// stored recordings that use it unreadable.
constexpr std::pair<Kind, const char*> eventNames[] = {{Kind::KeyDown, "down"},
                                                       {Kind::KeyUp, "up"},
                                                       {Kind::KeyRepeat, "repeat"},
                                                       {Kind::Pointer, "pointer"},
                                                       {Kind::Text, "text"}};
constexpr std::pair<PointerKind, const char*> pointerNames[] = {{PointerKind::Down, "down"},
                                                                {PointerKind::Move, "move"},
                                                                {PointerKind::Up, "up"},
                                                                {PointerKind::Wheel, "wheel"}};

template <class E, size_t N>
const char* nameOf(const std::pair<E, const char*> (&table)[N], E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return "";
}

template <class E, size_t N>
std::optional<E> valueNamed(const std::pair<E, const char*> (&table)[N], const std::string& name) {
    for (const auto& [v, n] : table)
        if (name == n) return v;
    return std::nullopt;
}

// Being noreturn, it lets the readers use a value right after the test that refuses its absence.
[[noreturn]] void refuse(const std::string& where, const std::string& reason) {
    throw std::invalid_argument(where + ": " + reason);
}

// Bot actions as letters, one group a frame from frame 0, groups parted by '.'.
std::string encodeActions(const std::vector<BattleRecording::TimedAction>& actions) {
    // Needs the actions in frame order. Actions 0 and 1 on frame 2 and action 0 on frame 4 give
    // "..ab..a". The letter comes from the enum's number, so reordering game::BattleAction changes
    // what stored text means.
    std::string out;
    long frame = 0;
    for (const auto& a : actions) {
        for (; frame < a.frame; ++frame) out += '.';
        out += static_cast<char>('a' + static_cast<int>(a.action));
    }
    return out;
}

std::string hex(const std::vector<uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The high half goes first, as readChecks() expects: 0xa3 becomes "a3".
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

Json eventJson(const BattleRecording::TimedEvent& e) {
    // A pointer row ends up with six elements and a key or text row with three, the sizes
    // readEvent() insists on.
    Json row = Json::array({e.frame, nameOf(eventNames, e.event.kind)});
    if (e.event.kind == Kind::Pointer) {
        const auto& p = e.event.pointer;
        row.push_back(nameOf(pointerNames, p.kind));
        row.push_back(p.position.x);
        row.push_back(p.position.y);
        row.push_back(p.wheel);
    } else {
        row.push_back(e.event.text);
    }
    return row;
}

// ---------------------------------------------------------------- reading

const Json& member(const Json& object, const char* name, bool (Json::*isType)() const, const char* type) {
    // The result refers into `object` instead of copying, so it is valid only as long as that
    // lives.
    const auto it = object.find(name);
    if (it == object.end()) refuse(name, "missing");
    if (!((*it).*isType)()) refuse(name, std::string("must be ") + type);
    return *it;
}

std::string stringMember(const Json& object, const char* name) {
    return member(object, name, &Json::is_string, "a string").get<std::string>();
}

std::vector<uint8_t> readChecks(const std::string& text) {
    // The frame count has no member of its own and follows from the length: "00ff" means two
    // frames, with checks 0 and 255.
    if (text.empty() || text.size() % 2 != 0 || text.size() / 2 > maxFrames)
        refuse("checks", "must be two hex digits a frame, at least one frame");
    std::vector<uint8_t> out(text.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, value, 16);
        // from_chars stops without an error at the first character that does not fit, so "1g"
        // would pass as 1 if `end` were not compared too.
        if (ec != std::errc() || end != text.data() + 2 * i + 2)
            refuse("checks", "not hex at frame " + std::to_string(i));
        out[i] = static_cast<uint8_t>(value);
    }
    return out;
}

std::vector<BattleRecording::TimedAction> readActions(const std::string& text, size_t frames) {
    std::vector<BattleRecording::TimedAction> out;
    long frame = 0;
    for (char c : text) {
        if (c == '.') {
            ++frame;
            continue;
        }
        // Aura has to be the last action of the enum for this range to cover them all.
        if (c < 'a' || c > 'a' + static_cast<int>(game::BattleAction::Aura))
            refuse("actions", std::string("no action is written '") + c + "'");
        out.push_back({frame, static_cast<game::BattleAction>(c - 'a')});
    }
    // A dot moves on one frame: with 3 frames ".." still ends on frame 2, but "..." reaches frame
    // 3 and is refused, even with no letter after it.
    if (static_cast<size_t>(frame) >= frames && !text.empty())
        refuse("actions", "run past the last frame " + std::to_string(frames - 1));
    return out;
}

double finiteWithin(const Json& value, double limit, const std::string& where) {
    if (!value.is_number()) refuse(where, "must be a number");
    const double v = value.get<double>();
    // NaN compares greater than nothing, so the limit alone would let it through.
    if (!std::isfinite(v) || std::fabs(v) > limit) refuse(where, "out of range: " + value.dump());
    return v;
}

engine::Input::Event readEvent(const Json& row, const std::string& where) {
    // readEvents() has made sure of three elements, so row[1] and row[2] exist. A kind that is not
    // a string becomes "", which matches no name.
    const std::string kindName = row[1].is_string() ? row[1].get<std::string>() : "";
    const auto kind = valueNamed(eventNames, kindName);
    if (!kind) refuse(where, "no event kind " + row[1].dump());
    engine::Input::Event e{*kind, {}};
    if (*kind == Kind::Pointer) {
        // The size is tested before row[3] to row[5] are read, since indexing a const array past
        // its end is undefined.
        if (row.size() != 6 || !row[2].is_string())
            refuse(where, "a pointer event is [frame, \"pointer\", kind, x, y, wheel]");
        const auto pointer = valueNamed(pointerNames, row[2].get<std::string>());
        if (!pointer) refuse(where, "no pointer kind " + row[2].dump());
        e.pointer.kind = *pointer;
        e.pointer.position = {static_cast<float>(finiteWithin(row[3], maxPointer, where + ": x")),
                              static_cast<float>(finiteWithin(row[4], maxPointer, where + ": y"))};
        e.pointer.wheel = static_cast<float>(finiteWithin(row[5], maxWheel, where + ": wheel"));
        return e;
    }
    if (row.size() != 3 || !row[2].is_string()) refuse(where, "a key or text event is [frame, kind, text]");
    e.text = row[2].get<std::string>();
    // Text may be longer than a key name. Both are counted in bytes, so a UTF-8 letter such as é
    // takes two.
    const size_t limit = *kind == Kind::Text ? maxText : maxKeyName;
    if (e.text.empty() || e.text.size() > limit)
        refuse(where, "text must be 1 to " + std::to_string(limit) + " bytes");
    return e;
}

std::vector<BattleRecording::TimedEvent> readEvents(const Json& rows, size_t frames) {
    std::vector<BattleRecording::TimedEvent> out;
    long last = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string where = "events[" + std::to_string(i) + "]";
        const Json& row = rows[i];
        if (!row.is_array() || row.size() < 3 || !row[0].is_number_integer())
            refuse(where, "must be [frame, kind, ...]");
        const long frame = row[0].get<long>();
        if (frame < 0 || static_cast<size_t>(frame) >= frames)
            refuse(where, "frame " + std::to_string(frame) + " outside 0.." + std::to_string(frames - 1));
        // Frames 3, 3, 5 pass, but 3, 5, 4 is refused: the replay walks the list once from front
        // to back.
        if (frame < last)
            refuse(where, "frame " + std::to_string(frame) + " after frame " + std::to_string(last));
        last = frame;
        out.push_back({frame, readEvent(row, where)});
    }
    return out;
}

// The recorded line must be a battle line of this level and difficulty.
void checkLine(const BattleRecording& r) {
    // Parsing without exceptions gives a discarded value for bad text, and is_object() turns it
    // away before value(), which throws on anything but an object. A missing member reads as null
    // and so equals neither level nor difficulty.
    const Json line = Json::parse(r.line, nullptr, false);
    if (!line.is_object() || line.value("level", Json()) != r.level ||
        line.value("difficulty", Json()) != r.difficulty || !line.contains("result") ||
        !line.contains("wallMs"))
        refuse("battle",
               "not the battle line of " + r.level + " at difficulty " + std::to_string(r.difficulty));
}

}  // namespace

std::string BattleRecording::toJson() const {
    const Json saved = storedValuesJson(save);
    Json rows = Json::array();
    for (const auto& e : events) rows.push_back(eventJson(e));
    // The names must match the set in parse(), which refuses those it does not know. dump()
    // without an indent keeps it all on one line.
    Json out = {{"format", formatVersion},
                {"level", level},
                {"difficulty", difficulty},
                {"clock", clock},
                {"seed", seed},
                {"save", saved},
                {"events", rows},
                {"actions", encodeActions(actions)},
                {"checks", hex(checks)},
                {"battle", line}};
    return out.dump();
}

BattleRecording BattleRecording::parse(const std::string& text) {
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) refuse("recording", "not a JSON object");
    static const std::set<std::string> known{"format", "level",  "difficulty", "clock",  "seed",
                                             "save",   "events", "actions",    "checks", "battle"};
    // An unknown member is refused instead of skipped, so a misspelt name shows up at once.
    for (const auto& [name, value] : doc.items())
        if (!known.contains(name)) refuse(name, "no such member");
    const Json& format = member(doc, "format", &Json::is_number_integer, "an integer");
    if (format != formatVersion)
        refuse("format",
               "version " + format.dump() + ", this game reads version " + std::to_string(formatVersion));
    BattleRecording r;
    r.level = stringMember(doc, "level");
    r.difficulty = member(doc, "difficulty", &Json::is_number_integer, "an integer").get<int>();
    if (!LevelChoice::parse(r.level, std::to_string(r.difficulty)))
        refuse("level",
               "not a level and difficulty (0, 1, 2): " + r.level + " " + std::to_string(r.difficulty));
    r.clock = stringMember(doc, "clock");
    const auto moment = parseClockText(r.clock);
    if (!moment || !clockRefusal(*moment).empty())
        refuse("clock", "not a time YYYY-MM-DDTHH:MM:SS: " + r.clock);
    // Read as unsigned 64-bit, so a seed above the signed range keeps its value, while a negative
    // one or a fraction is refused.
    r.seed = member(doc, "seed", &Json::is_number_unsigned, "a non-negative integer").get<uint64_t>();
    r.save = readStoredValues(member(doc, "save", &Json::is_array, "an array"), "save");
    // Has to come before the events and actions, which are bounded by r.checks.size(). That is at
    // least 1, so frames - 1 in their messages does not wrap.
    r.checks = readChecks(stringMember(doc, "checks"));
    r.events = readEvents(member(doc, "events", &Json::is_array, "an array"), r.checks.size());
    r.actions = readActions(stringMember(doc, "actions"), r.checks.size());
    r.line = stringMember(doc, "battle");
    checkLine(r);
    return r;
}

BattleRecording BattleRecording::read(const std::filesystem::path& file) {
    std::string text, error;
    const auto result = engine::AtomicFile::read(file, text, error, maxFileBytes);
    if (result == engine::AtomicFile::ReadResult::Missing) throw std::invalid_argument("no such file");
    if (result != engine::AtomicFile::ReadResult::Ok) throw std::invalid_argument(error);
    return parse(text);
}

bool sameBattleLine(const std::string& a, const std::string& b) {
    Json x = Json::parse(a, nullptr, false), y = Json::parse(b, nullptr, false);
    // Two texts that are not JSON objects count as different even when they are identical.
    if (!x.is_object() || !y.is_object()) return false;
    // wallMs may vary from run to run, so it is left out, while the remaining members all have to
    // match. Erasing an absent key does nothing.
    x.erase("wallMs");
    y.erase("wallMs");
    return x == y;
}

}  // namespace app
