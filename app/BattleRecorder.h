#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/BattleRecording.h"
#include "app/BattleReport.h"
#include "engine/core/Connection.h"

namespace engine {
class Engine;
class PrefStore;
}  // namespace engine
namespace game {
class GameManager;
struct MenuSelection;
}  // namespace game

namespace app {

/// Records every battle of a run, window or headless: when the battle
/// scene is built it reseeds the random source with a seed of its own,
/// copies the save, then keeps every input the battle receives and a check
/// of its state after every frame until its first result (battleDecided),
/// when it is written to `folder` as "battle-NNNNNN.json"; the last `kept`
/// stay. A battle left before its result is not kept; what follows a
/// continue is not recorded (the first result decided the recording).
///
/// Given a recording (replay()), it plays the next battle from it instead:
/// the recorded seed, the recorded inputs at their frames, the devices
/// muted, nothing written, and each frame's check compared.
class BattleRecorder {
  public:
    static constexpr int kept = 20;

    /// What a replayed battle came to: its `battle` line ("" when it never
    /// came to a result) and the first frame that differs from the
    /// recording, if one does.
    struct Replayed {
        std::string line;
        std::optional<long> firstDifference;
    };

    BattleRecorder(engine::Engine& engine, engine::PrefStore& store, const game::MenuSelection& selection,
                   std::filesystem::path folder);

    /// The next battle is played from `recording`.
    void replay(BattleRecording recording);
    /// The bot took `action` (before the coming step).
    void botActed(game::BattleAction action);
    /// Called after every step.
    void endFrame();
    /// Called by a replay before every step, where a bot or a device would
    /// act: the recorded inputs of the coming step are applied.
    void beforeStep();
    /// Set once the replayed battle is over.
    const std::optional<Replayed>& replayed() const { return replayed_; }
    /// The report of the battle's last result (a continued defeat comes to
    /// another), recorded or replayed; reset when a battle begins.
    const std::optional<BattleReport>& lastBattle() const { return lastBattle_; }

  private:
    void begin();
    /// The frame's part of the recording (or of its comparison), until the
    /// battle's first result.
    void take(const game::GameManager& battle, bool decided);
    void report(const game::GameManager& battle);
    void judgeReplay();
    void compare(uint8_t check);
    void write();
    uint8_t stateCheck(const game::GameManager& battle) const;

    engine::Engine& engine_;
    engine::PrefStore& store_;
    const game::MenuSelection& selection_;
    std::filesystem::path folder_;
    engine::Connection building_, fed_;

    bool watching_ = false;  // a battle scene is on
    bool taking_ = false;    // its recording (or replay) runs: it has not come to a result yet
    bool decided_ = false;   // the battle's result showed last frame
    long frame_ = 0;
    double gameSeconds_ = 0;  // summed frame by frame: the same in every run
    std::chrono::steady_clock::time_point wallStart_;
    BattleRecording recording_;  // the one being made, or the one replayed
    std::optional<BattleRecording> source_;
    size_t nextEvent_ = 0, nextAction_ = 0;
    std::optional<long> firstDifference_;
    std::optional<Replayed> replayed_;
    std::optional<BattleReport> lastBattle_;
};

}  // namespace app
