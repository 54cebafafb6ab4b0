// A battle's recording is read back exactly as it was written, and a file
// whose values no battle could have recorded is refused, naming the field.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "app/BattleRecording.h"

namespace {

using Json = nlohmann::json;
using Kind = engine::Input::Event::Kind;
using PointerKind = engine::Input::PointerEvent::Kind;

// A valid recording of seven frames that both tests start from. The refusal cases reach into its
// JSON by position, such as events[5] or save[0], so reordering or removing entries here changes
// what those cases spoil.
app::BattleRecording sample() {
    app::BattleRecording r;
    r.level = "1-5";
    r.difficulty = 2;
    r.clock = "2026-12-20T10:00:00";
    r.seed = 18446744073709551615u;  // the whole range of a seed
    // Each entry is key, kind and value, with the value kept as text whatever its kind. The quotes
    // inside the name check that JSON escaping survives the round trip.
    r.save = {{"gold", "int", "-3"}, {"volume", "float", "0.25"}, {"name", "string", "Ann \"B\""}};
    // Frames may repeat but never go down. The last event sits on frame 6, the last frame there
    // is, so moving it to 7 is enough to have it refused.
    r.events = {
        {1, {Kind::KeyDown, "Left"}},   {1, {Kind::Pointer, {}, {PointerKind::Down, {640.5f, 360}, 0}}},
        {4, {Kind::KeyRepeat, "Left"}}, {4, {Kind::Pointer, {}, {PointerKind::Wheel, {10, 20}, -2}}},
        {5, {Kind::Text, "ab"}},        {6, {Kind::KeyUp, "Left"}}};
    // Two actions share frame 3, so their order within one frame has to survive as well as the
    // frame number.
    r.actions = {
        {0, game::BattleAction::MoveLeft}, {3, game::BattleAction::Aura}, {3, game::BattleAction::Idle}};
    // One byte per frame, which is what makes the recording seven frames long, 0 to 6. Values such
    // as 0x00 and 0x01 need their leading zero in hex, or the pairs after them would shift.
    r.checks = {0x00, 0xff, 0x10, 0x7a, 0x01, 0x02, 0x03};
    // Level and difficulty repeat the fields set above. A line naming another level, such as 1-6,
    // is refused, so change both places together.
    r.line = R"({"level":"1-5","difficulty":2,"result":"Victory","wallMs":3})";
    return r;
}

TEST(BattleRecording, ReadsBackWhatItWrote) {
    const app::BattleRecording r = sample();
    const app::BattleRecording back = app::BattleRecording::parse(r.toJson());
    EXPECT_EQ(back.level, r.level);
    EXPECT_EQ(back.difficulty, r.difficulty);
    EXPECT_EQ(back.clock, r.clock);
    EXPECT_EQ(back.seed, r.seed);
    // The sizes are asserted, not merely expected, so that a shorter list ends the test before the
    // loop indexes past its end.
    ASSERT_EQ(back.save.size(), r.save.size());
    for (size_t i = 0; i < r.save.size(); ++i) {
        EXPECT_EQ(back.save[i].key, r.save[i].key);
        EXPECT_EQ(back.save[i].kind, r.save[i].kind);
        EXPECT_EQ(back.save[i].value, r.save[i].value);
    }
    ASSERT_EQ(back.events.size(), r.events.size());
    for (size_t i = 0; i < r.events.size(); ++i) {
        const auto &a = back.events[i], &b = r.events[i];
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.event.kind, b.event.kind) << i;
        EXPECT_EQ(a.event.text, b.event.text) << i;
        // Only pointer events have their pointer part compared; for key and text events the kind,
        // text and frame are the whole content.
        if (b.event.kind != Kind::Pointer) continue;
        EXPECT_EQ(a.event.pointer.kind, b.event.pointer.kind) << i;
        // Compared without tolerance: a coordinate such as 640.5 must come back as the very same
        // float.
        EXPECT_EQ(a.event.pointer.position.x, b.event.pointer.position.x) << i;
        EXPECT_EQ(a.event.pointer.position.y, b.event.pointer.position.y) << i;
        EXPECT_EQ(a.event.pointer.wheel, b.event.pointer.wheel) << i;
    }
    ASSERT_EQ(back.actions.size(), r.actions.size());
    for (size_t i = 0; i < r.actions.size(); ++i) {
        EXPECT_EQ(back.actions[i].frame, r.actions[i].frame) << i;
        EXPECT_EQ(back.actions[i].action, r.actions[i].action) << i;
    }
    EXPECT_EQ(back.checks, r.checks);
    EXPECT_EQ(back.line, r.line);
}

// Each case breaks one thing in a good recording and expects a refusal that starts with the place
// of the fault, so a parser that refuses for some other reason fails the case too.
TEST(BattleRecording, RefusesValuesNoBattleRecords) {
    struct Case {
        const char* what;
        // Edits the JSON in place. Events are arrays that begin with frame and kind; a pointer
        // event goes on with the pointer kind at index 2 and x at index 3.
        std::function<void(Json&)> spoil;
        const char* reason;  // how the refusal starts
    };
    // The expected places show how fields are read. The text 00zz fails at frame 1 because each
    // frame takes two digits and the second pair is bad. Difficulty 3 is reported under level,
    // since the two are judged together.
    const Case cases[] = {
        {"another version", [](Json& j) { j["format"] = 2; }, "format: version 2"},
        {"a member no field reads", [](Json& j) { j["sead"] = 1; }, "sead: no such member"},
        {"no seed", [](Json& j) { j.erase("seed"); }, "seed: missing"},
        {"a negative seed", [](Json& j) { j["seed"] = -1; }, "seed: must be"},
        {"no such difficulty", [](Json& j) { j["difficulty"] = 3; }, "level: not a level"},
        {"a level that is no level", [](Json& j) { j["level"] = "1-x"; }, "level: not a level"},
        {"a clock past the calendar", [](Json& j) { j["clock"] = "9999-06-01T00:00:00"; }, "clock:"},
        {"no frames", [](Json& j) { j["checks"] = ""; }, "checks:"},
        {"half a check", [](Json& j) { j["checks"] = "0ff"; }, "checks:"},
        {"a check not in hex", [](Json& j) { j["checks"] = "00zz"; }, "checks: not hex at frame 1"},
        {"an event before the battle", [](Json& j) { j["events"][0][0] = -1; }, "events[0]: frame -1"},
        {"an event after the battle", [](Json& j) { j["events"][5][0] = 7; },
         "events[5]: frame 7 outside 0..6"},
        {"events out of order", [](Json& j) { j["events"][2][0] = 0; }, "events[2]: frame 0 after frame 1"},
        {"an unknown event", [](Json& j) { j["events"][0][1] = "press"; }, "events[0]: no event kind"},
        {"an empty key", [](Json& j) { j["events"][0][2] = ""; }, "events[0]: text must be"},
        {"a pointer off every screen", [](Json& j) { j["events"][1][3] = 1e9; },
         "events[1]: x: out of range"},
        {"a pointer kind none makes", [](Json& j) { j["events"][1][2] = "drag"; },
         "events[1]: no pointer kind"},
        {"a short pointer event", [](Json& j) { j["events"][1].erase(5); }, "events[1]: a pointer event"},
        {"an unknown action", [](Json& j) { j["actions"] = "az"; }, "actions: no action is written 'z'"},
        {"actions after the battle", [](Json& j) { j["actions"] = "a.......a"; }, "actions: run past"},
        {"an int that is no int", [](Json& j) { j["save"][0][2] = "3x"; }, "save[0]: not a stored int: "},
        {"an int beyond an int", [](Json& j) { j["save"][0][2] = "99999999999"; },
         "save[0]: not a stored int: "},
        {"an unknown kind", [](Json& j) { j["save"][0][1] = "bool"; }, "save[0]: kind must be"},
        {"a key stored twice", [](Json& j) { j["save"][1][0] = "gold"; }, "save[1]: key gold twice"},
        {"another level's line", [](Json& j) { j["battle"] = R"({"level":"1-6","difficulty":2})"; },
         "battle:"},
        {"a line that is no line", [](Json& j) { j["battle"] = "victory"; }, "battle:"},
    };
    const Json good = Json::parse(sample().toJson());
    // Guards the table: if the unspoilt recording were refused, the cases below would prove
    // nothing about their own edits.
    ASSERT_NO_THROW(app::BattleRecording::parse(good.dump()));
    for (const auto& c : cases) {
        // A fresh copy for each case, so one edit never carries over into the next.
        Json spoilt = good;
        c.spoil(spoilt);
        try {
            app::BattleRecording::parse(spoilt.dump());
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::invalid_argument& e) {
            // With a start position of 0, rfind can match only at the beginning, so a result of 0
            // means the message starts with the reason.
            EXPECT_EQ(std::string(e.what()).rfind(c.reason, 0), 0u) << c.what << ": " << e.what();
        }
    }
    // Text that is cut short and JSON that is no object must give the same exception type as a bad
    // field. The JSON library's own parse error is not a std::invalid_argument, so letting it
    // through would fail here.
    EXPECT_THROW(app::BattleRecording::parse("{\"format\":1"), std::invalid_argument);
    EXPECT_THROW(app::BattleRecording::parse("[]"), std::invalid_argument);
}

}  // namespace
