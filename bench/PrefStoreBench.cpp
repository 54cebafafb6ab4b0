// The preference store's cost to the frame: a synchronous flush (temporary
// file, sync, rename, last-good copy, folder sync) and the end-of-frame
// hand-over to the writer thread, on a store shaped like a player's save:
// about twenty keys, three of them models' JSON texts of about 10 KB.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/PrefStore.h"

namespace {

std::string modelText(std::size_t bytes) {
    std::string text = R"({"listHighScore":[)";
    for (int level = 0; text.size() < bytes; ++level) {
        text +=
            R"({"levelName":"1-)" + std::to_string(level) + R"(","time":12.5,"numStar":3,"difficult":1},)";
    }
    text.back() = ']';
    return text + "}";
}

/// A store in a fresh folder under the system's temporary folder, removed
/// when the benchmark ends.
class SaveLikeStore {
  public:
    SaveLikeStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        store_.emplace(folder_);
        for (const char* model : {"PlayerData", "Inventory", "MissionData"})
            store_->setString(model, modelText(10000));
        for (const char* key : {"SkillData", "VideoGiftData", "TutorialData", "highScore"}) {
            store_->setString(key, modelText(300));
        }
        for (int k = 0; k < 8; ++k) store_->setInt("COUNTER-" + std::to_string(k), k * 1000);
        store_->setFloat("SOUND_VOLUME", 0.8f);
        store_->setFloat("MUSIC_VOLUME", 0.6f);
        store_->setString("VIDEOGIFT", "12/20/2026");
        store_->setString("ENERGY-RESTORE", "12/20/2026 10:00:00");
        store_->flush();
    }
    ~SaveLikeStore() {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    engine::PrefStore& operator*() { return *store_; }

  private:
    std::filesystem::path folder_;
    std::optional<engine::PrefStore> store_;
};

void PrefStoreFlush(benchmark::State& state) {
    SaveLikeStore store;
    int gold = 0;
    for (auto _ : state) {
        (*store).setInt("COUNTER-0", ++gold);
        if (!(*store).flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(PrefStoreFlush)->Unit(benchmark::kMillisecond);

// Time on the calling thread only: a change and the end-of-frame hand-over.
// The writer thread keeps writing meanwhile, as it would in the game.
void PrefStoreFlushAsync(benchmark::State& state) {
    SaveLikeStore store;
    int gold = 0;
    for (auto _ : state) {
        (*store).setInt("COUNTER-0", ++gold);
        (*store).flushAsync();
    }
}
BENCHMARK(PrefStoreFlushAsync)->Unit(benchmark::kMicrosecond);

}  // namespace
