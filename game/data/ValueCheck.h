#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Collects the first value that a loaded record cannot be played with,
/// named by its field path ("mainItems[3].level"). Later checks are skipped
/// once one has failed, so a check may rely on the ones before it (an index
/// checked in range before it is used).
class ValueCheck {
  public:
    /// `field` must lie in lo..hi.
    ValueCheck& range(std::string_view field, long long value, long long lo, long long hi);
    /// `field` must hold lo..hi entries.
    ValueCheck& count(std::string_view field, std::size_t size, std::size_t lo, std::size_t hi);
    /// Every entry of `field` must lie in lo..hi.
    ValueCheck& each(std::string_view field, const std::vector<int>& values, int lo, int hi);
    /// Fails with `reason` unless `ok`.
    ValueCheck& require(bool ok, std::string_view field, std::string_view reason);

    bool failed() const { return !problem_.empty(); }
    /// "FIELD: reason", or empty when every check passed.
    const std::string& problem() const { return problem_; }

  private:
    std::string problem_;
};

/// "LIST[INDEX]", or "LIST[INDEX].FIELD" with a field.
std::string fieldAt(std::string_view list, std::size_t index, std::string_view field = {});

}  // namespace game
