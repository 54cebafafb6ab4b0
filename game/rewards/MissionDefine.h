#pragma once

#include <string>
#include <vector>

#include "game/rewards/Mission.h"

namespace game {

/// The daily-mission catalogue (designer data, never stored).
class MissionDefine {
  public:
    std::vector<Mission> missions;

    /// The first mission counting `code`, or nullptr.
    const Mission* getMission(const std::string& code) const;

    template <class F>
    void fields(F& f) {
        f("missions", missions);
    }
};

}  // namespace game
