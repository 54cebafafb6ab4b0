/*
 * Follows a battle from the building of its scene to its result, frame by frame, either writing
 * down what happens or playing a stored recording back. Callbacks on scene and input start a
 * battle and collect events, while beforeStep() and endFrame() stand around each step and share
 * frame_, which endFrame() raises last. Whether source_ is set picks the branch: without it inputs
 * and checks are appended and saved, with it they are fed back and compared.
 */
#include "app/BattleRecorder.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <regex>

#include "app/LevelChoice.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PrefStore.h"
#include "game/battle/GameSave.h"
#include "game/battle/enemies/Enemies.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"
#include "game/battle/result/Timer.h"
#include "game/data/MenuSelection.h"

namespace app {
namespace {

// A replay that runs this many frames past its recording without a result never comes to one.
constexpr long overrunFrames = 3600;

// FNV-1a over the values that tell where a battle stands.
class StateHash {
  public:
    // Goes byte by byte from the lowest, so 1 is mixed in as 1, 0, 0, 0 on a machine of either
    // byte order.
    void add(uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xffu)) * 16777619u;
        }
    }
    void add(int value) { add(static_cast<uint32_t>(value)); }
    void add(float value) { add(std::bit_cast<uint32_t>(value)); }
    void add(bool value) { add(value ? 1u : 0u); }
    /// The hash folded into one byte.
    uint8_t byte() const {
        // All four bytes take part: 0x12345678 gives 0x12 ^ 0x34 ^ 0x56 ^ 0x78 = 0x08. Two
        // different states can still fold to the same byte.
        return static_cast<uint8_t>(hash_ ^ (hash_ >> 8) ^ (hash_ >> 16) ^ (hash_ >> 24));
    }

  private:
    uint32_t hash_ = 2166136261u;
};

void addPosition(StateHash& h, const engine::Component& c) {
    const auto p = c.transform().worldPosition();
    h.add(p.x);
    h.add(p.y);
}

// Recordings are numbered in the order they were made.
const std::regex recordingName("battle-([0-9]{6,9})\\.json");

std::vector<std::pair<int, std::filesystem::path>> recordingsIn(const std::filesystem::path& folder) {
    std::vector<std::pair<int, std::filesystem::path>> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::smatch m;
        const std::string name = entry.path().filename().string();
        // The pattern's limit of nine digits keeps std::stoi within an int.
        if (entry.is_regular_file(ec) && std::regex_match(name, m, recordingName))
            found.emplace_back(std::stoi(m[1].str()), entry.path());
    }
    // Pairs sort by number first, which lets write() take the highest from the back and the oldest
    // from the front.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

BattleRecorder::BattleRecorder(engine::Engine& engine, engine::PrefStore& store,
                               const game::MenuSelection& selection, std::filesystem::path folder)
    : engine_(engine), store_(store), selection_(selection), folder_(std::move(folder)) {
    building_ = engine_.scenes().sceneBuilding.add([this](const std::string& scene) {
        watching_ = taking_ = false;  // a battle left undecided is not kept
        if (scene == "GamePlay" && !replayed_) begin();
    });
    fed_ = engine_.service<engine::Input>()->fed.add([this](const engine::Input::Event& event) {
        if (taking_ && !source_) recording_.events.push_back({frame_, event});
    });
}

void BattleRecorder::replay(BattleRecording recording) {
    source_ = std::move(recording);
}

void BattleRecorder::botActed(game::BattleAction action) {
    // The last endFrame() has already raised frame_, so the action carries the number of the step
    // about to run, the one beforeStep() looks for.
    if (taking_ && !source_) recording_.actions.push_back({frame_, action});
}

void BattleRecorder::begin() {
    watching_ = taking_ = true;
    decided_ = false;
    frame_ = 0;
    gameSeconds_ = 0;
    lastBattle_.reset();
    wallStart_ = std::chrono::steady_clock::now();
    recording_ = BattleRecording{};
    recording_.level =
        LevelChoice{selection_.selectedMap, selection_.selectedlevel, selection_.difficult}.name();
    recording_.difficulty = selection_.difficult;
    if (source_) {
        // Only the recording speaks to the replayed battle.
        engine_.service<engine::Input>()->setMuted(true);
        nextEvent_ = nextAction_ = 0;
        engine_.random().seed(source_->seed);
        return;
    }
    recording_.clock = clockText(engine_.clock().now());
    // The seed is drawn from the running source and then put back into it, so the battle's random
    // numbers follow from this one stored value.
    recording_.seed = engine_.random().next();
    engine_.random().seed(recording_.seed);
    recording_.save = storedValues(store_);
}

void BattleRecorder::endFrame() {
    if (!watching_) return;
    const game::GameManager* battle = game::GameManager::Instance;
    if (!battle) {
        watching_ = taking_ = false;
        return;
    }
    // Frame 0 adds no time: a result on frame 3 has the steps of frames 1, 2 and 3 behind it.
    if (frame_ > 0) gameSeconds_ += engine_.time().deltaTime();
    // A continued defeat comes to a result again: each result is reported.
    const bool decided = battleDecided(*battle, store_);
    // Must come before take(), which writes or judges recording_.line as soon as the battle is
    // decided; report() fills that line only while taking_ holds.
    if (decided && !decided_) report(*battle);
    decided_ = decided;
    if (taking_) take(*battle, decided);
    ++frame_;
}

void BattleRecorder::take(const game::GameManager& battle, bool decided) {
    const uint8_t check = stateCheck(battle);
    if (source_)
        compare(check);
    else
        recording_.checks.push_back(check);
    if (decided) {
        taking_ = false;
        if (source_)
            judgeReplay();
        else
            write();
    } else if (source_ && frame_ > static_cast<long>(source_->checks.size()) + overrunFrames) {
        // With 1000 checks this is reached at frame 4601. By then compare() has counted frame 1000
        // as a difference at the latest, so firstDifference_ is set.
        taking_ = false;
        replayed_ = Replayed{"", firstDifference_};
    }
}

void BattleRecorder::compare(uint8_t check) {
    const auto& checks = source_->checks;
    const bool same =
        frame_ < static_cast<long>(checks.size()) && checks[static_cast<size_t>(frame_)] == check;
    if (!same && !firstDifference_) firstDifference_ = frame_;
}

void BattleRecorder::beforeStep() {
    if (!taking_ || !source_) return;
    auto& input = *engine_.service<engine::Input>();
    const auto& events = source_->events;
    // The cursors only move forward, which relies on both lists being in frame order. Entries for
    // an earlier frame are played too, so they cannot hold up those behind them.
    for (; nextEvent_ < events.size() && events[nextEvent_].frame <= frame_; ++nextEvent_)
        input.replay(events[nextEvent_].event);
    const auto& actions = source_->actions;
    for (; nextAction_ < actions.size() && actions[nextAction_].frame <= frame_; ++nextAction_)
        if (game::GameManager::Instance)
            game::perform(*game::GameManager::Instance, actions[nextAction_].action);
}

uint8_t BattleRecorder::stateCheck(const game::GameManager& battle) const {
    // What is hashed, and in which order, is part of what a recording means: after a change here,
    // stored checks no longer match.
    StateHash h;
    // The battle's flags are the last battle's until its first update.
    if (frame_ > 0) {
        h.add(battle.context().save.gamePasue);
        h.add(battle.context().save.endGame);
    }
    h.add(battle.timer ? battle.timer->timeCount : -1);
    h.add(battle.takings.open().gold);
    h.add(battle.takings.open().kills);
    if (battle.hero) {
        addPosition(h, *battle.hero);
        h.add(battle.hero->HP);
    }
    for (const game::Enemies* enemy : battle.enemiesPlaying) {
        h.add(enemy->gameObject().activeInHierarchy());
        addPosition(h, *enemy);
        h.add(enemy->HP);
    }
    return h.byte();
}

void BattleRecorder::report(const game::GameManager& battle) {
    BattleReport report = BattleReport::of(battle, recording_.level, recording_.difficulty);
    report.gameSeconds = gameSeconds_;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    // After the first result taking_ is off, so a continued battle updates lastBattle_ but leaves
    // the recorded line alone.
    if (taking_) recording_.line = report.json();
    lastBattle_ = report;
}

// A replay that ends early, or tells another battle with every check equal,
// differs at its last frame.
void BattleRecorder::judgeReplay() {
    // Checks are numbered from 0: with 1000 of them, the result has to come on frame 999.
    const bool ended = frame_ + 1 == static_cast<long>(source_->checks.size());
    if ((!ended || !sameBattleLine(recording_.line, source_->line)) && !firstDifference_)
        firstDifference_ = frame_;
    replayed_ = Replayed{recording_.line, firstDifference_};
}

void BattleRecorder::write() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    auto existing = recordingsIn(folder_);
    // One above the highest number, not the count, since older files get removed: with 5 to 24
    // left the next is 25.
    const int number = existing.empty() ? 1 : existing.back().first + 1;
    char name[32];
    std::snprintf(name, sizeof name, "battle-%06d.json", number);
    engine::AtomicFile::Failure failure;
    if (!engine::AtomicFile::replace(folder_ / name, recording_.toJson(), failure)) {
        engine::Log::error("cannot keep the battle's recording: " + failure.text);
        return;
    }
    existing.emplace_back(number, folder_ / name);
    // With 21 files only i = 0 passes, as 0 + 20 < 21, so the oldest goes. Subtracting kept from
    // the size instead would wrap around when there are fewer files.
    for (size_t i = 0; i + kept < existing.size(); ++i) std::filesystem::remove(existing[i].second, ec);
}

}  // namespace app
