#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/StoredValues.h"
#include "engine/core/Input.h"
#include "game/battle/flow/BattleAction.h"

namespace app {

/// What decides one battle, as a recording in the data folder keeps it:
/// the save and the wall clock it started from, the seed of its random
/// source, every input it received stamped with its fixed-step frame, a
/// check of its state after every frame and the line `battle` printed for it.
///
/// Frame 0 is the step that builds the battle scene; an input stamped with
/// frame N arrived before step N and is applied just before it.
struct BattleRecording {
    static constexpr int formatVersion = 1;

    /// An event from a device or a script (keys, pointer, text).
    struct TimedEvent {
        long frame = 0;
        engine::Input::Event event;
    };
    /// One of the bot's actions. The bot's actions act at once while the
    /// events wait in the input for the step, so within a frame their order
    /// against the events does not matter and they are kept apart.
    struct TimedAction {
        long frame = 0;
        game::BattleAction action = game::BattleAction::Idle;
    };

    std::string level;  // "1-5"
    int difficulty = 0;
    std::string clock;  // YYYY-MM-DDTHH:MM:SS, the wall clock at the start
    uint64_t seed = 0;
    std::vector<StoredValue> save;
    std::vector<TimedEvent> events;    // in arrival order
    std::vector<TimedAction> actions;  // in the order the bot took them
    /// One byte of state check per frame, frame 0 first.
    std::vector<uint8_t> checks;
    /// The `battle` line of the recorded battle.
    std::string line;

    std::string toJson() const;
    /// Reads a recording, checking every value; throws std::invalid_argument
    /// with a one-line reason ("inputs[3]: frame 9 after frame 12").
    static BattleRecording parse(const std::string& text);
    /// Reads the file; throws std::invalid_argument as parse() does, or
    /// when the file cannot be read.
    static BattleRecording read(const std::filesystem::path& file);
};

/// Whether two `battle` lines tell the same battle: equal but for `wallMs`.
bool sameBattleLine(const std::string& a, const std::string& b);

}  // namespace app
