/*
 * Replays one recorded battle and turns the outcome into an exit code. replayBattle reads the
 * recording, writes its save into a temporary folder, starts a GameRun on that folder and the
 * recorded clock, hands the recording to the run's recorder and loads the battle. playOut then
 * steps the run until the recorder has a result, the step limit is reached or the window is
 * closed.
 */
#include "app/BattleReplay.h"

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <thread>

#include "app/BattleRecording.h"
#include "app/PlayLaunch.h"
#include "engine/core/Application.h"
#include "engine/store/PrefStore.h"
#include "game/data/GameAssets.h"
#include "game/data/LevelData.h"

namespace app {
namespace {

// A folder of its own for the copy of the save, removed with it.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarrowind-replay-XXXXXX").string();
        // mkdtemp fills in the X's within the string itself, so path_ is taken from pattern only
        // after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("--replay: cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void writeSave(const BattleRecording& recording, const std::filesystem::path& folder) {
    engine::PrefStore store(folder);
    putStoredValues(store, recording.save);
    // Without this check a failed write would let the battle start from a different save than the
    // recorded one.
    if (!store.flush()) throw std::runtime_error("--replay: cannot write the copy of the save");
}

// Steps the replay until its battle is over; in a window at the pace of
// real time, until the window is closed.
void playOut(GameRun& run, long limitFrames) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::Time::fixedStep));
    for (long frame = 0; frame < limitFrames && !run.recorder().replayed(); ++frame) {
        // Inputs stamped with frame N belong just before step N, so this comes ahead of the step.
        // The run call makes exactly one step, since fixedStep / fixedStep rounds to 1.
        run.recorder().beforeStep();
        run.run(engine::Time::fixedStep);
        if (!run.platform()) continue;
        if (run.engine().service<engine::Application>()->quitRequested()) return;
        // Due times advance from the previous due time, not from now, so a late frame is made up
        // by shorter sleeps.
        next += step;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

int replayBattle(const Options& options, const Frontend& frontend, std::ostream& out) {
    const std::string file = options.replay->string();
    BattleRecording recording;
    try {
        recording = BattleRecording::read(*options.replay);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("--replay " + file + ": " + e.what());
    }
    // Declared before the run so that it is destroyed after it: the run's destructor still flushes
    // its store into this folder.
    const TemporaryFolder copy;
    writeSave(recording, copy.path());
    Options replayOptions = options;
    replayOptions.dataDir = copy.path();
    replayOptions.clock = parseClockText(recording.clock);
    GameRun run(replayOptions, std::make_unique<engine::FixedClock>(*replayOptions.clock), frontend);
    const auto choice = LevelChoice::parse(recording.level, std::to_string(recording.difficulty));
    if (!run.assets().level(game::LevelData::assetPath(choice->name())))
        throw std::invalid_argument("--replay " + file + ": level: no such level: " + recording.level);
    // Taken before the recording is moved into the recorder. With 1200 checks the replay may take
    // up to 6200 steps.
    const long frames = static_cast<long>(recording.checks.size());
    run.recorder().replay(std::move(recording));
    loadBattle(run, *choice);
    // The loading screen's few frames, the battle, and its overrun.
    playOut(run, frames + 5000);
    const auto& replayed = run.recorder().replayed();
    if (!replayed) {
        out << "replay did not come to a result\n";
        return 1;
    }
    if (!replayed->line.empty()) out << replayed->line << "\n";
    // Tests whether a difference exists, not its value, so one at frame 0 also counts.
    if (!replayed->firstDifference) return 0;
    out << "replay differs from its recording at frame " << *replayed->firstDifference << "\n";
    return 1;
}

}  // namespace app
