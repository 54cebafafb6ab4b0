#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

// Many batches, as many frames would give: every task of each batch runs
// exactly once, and the same few threads do all the work.
TEST(WorkerPool, RunsEveryTaskOnceOnTheSameThreadsBatchAfterBatch) {
    WorkerPool pool(4);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (int batch = 0; batch < 300; ++batch) {
        const int count = 1 + batch % 9;
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        pool.run(count, [&](int i) {
            runs[static_cast<std::size_t>(i)].fetch_add(1);
            std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << batch << " " << i;
    }
    EXPECT_LE(threads.size(), 4u);
    EXPECT_TRUE(threads.contains(std::this_thread::get_id()));
}

TEST(WorkerPool, ASingleThreadPoolRunsOnTheCaller) {
    WorkerPool pool(1);
    std::vector<std::thread::id> ran;
    pool.run(3, [&](int) { ran.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(ran, std::vector<std::thread::id>(3, std::this_thread::get_id()));
    pool.run(0, [&](int) { ran.clear(); });
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace engine
