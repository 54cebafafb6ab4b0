#pragma once

// The CPU time of the whole process (every thread, the kernel's share
// included), for benchmarks whose work runs on worker threads: Google
// Benchmark's own CPU column counts the main thread only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace bench {

inline double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

/// Measures the process CPU of a benchmark's loop; on destruction reports
/// it per iteration as the counter "processCpuMs".
class ProcessCpuCounter {
  public:
    explicit ProcessCpuCounter(benchmark::State& state) : state_(state), start_(processCpuSeconds()) {}
    ~ProcessCpuCounter() {
        const double perIteration =
            (processCpuSeconds() - start_) / static_cast<double>(std::max<int64_t>(state_.iterations(), 1));
        state_.counters["processCpuMs"] = perIteration * 1000;
    }
    ProcessCpuCounter(const ProcessCpuCounter&) = delete;
    ProcessCpuCounter& operator=(const ProcessCpuCounter&) = delete;

  private:
    benchmark::State& state_;
    double start_;
};

}  // namespace bench
