#pragma once

// A seeded mutation loop for the fuzz tests: seeds come from corpus folders
// in the repository, each round mutates one of them a few times, and the
// sequence is the same on every run. A round is bounded both in count and
// in wall time, so a slow build (the sanitizers) runs fewer rounds rather
// than longer.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

/// Every regular file under `folder`, sorted by name, as one seed each.
std::vector<std::string> readCorpus(const std::filesystem::path& folder);
/// One file's bytes.
std::string readFile(const std::filesystem::path& file);

class Mutator {
  public:
    explicit Mutator(std::vector<std::string> seeds, std::uint32_t seed = 20261224);

    /// A seed changed by one to four mutations: flipped, inserted, removed
    /// or repeated bytes, a number replaced by a boundary value, a piece of
    /// another seed spliced in.
    std::string next();
    /// A uniform index below `n`.
    std::size_t below(std::size_t n);

  private:
    void mutateOnce(std::string& text);
    void replaceNumber(std::string& text);

    std::vector<std::string> seeds_;
    std::mt19937 random_;
};

/// The seconds per target a long run asks for with TW_FUZZ_SECONDS, or
/// nothing for the usual short run.
std::optional<std::chrono::milliseconds> longRun();

/// Calls `round(i)` until `maxRounds` rounds or `budget` of wall time have
/// passed; returns the number of rounds run. A long run replaces both by
/// its own time alone.
template <class Round>
int runBounded(int maxRounds, std::chrono::milliseconds budget, Round round) {
    if (const auto asked = longRun()) {
        budget = *asked;
        maxRounds = std::numeric_limits<int>::max();
    }
    const auto end = std::chrono::steady_clock::now() + budget;
    int i = 0;
    for (; i < maxRounds && std::chrono::steady_clock::now() < end; ++i) round(i);
    return i;
}

}  // namespace fuzz
