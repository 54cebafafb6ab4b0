#pragma once

#include <map>
#include <string>

namespace game {

/// Material ids 1..12 used by level data and battle drops.
class GetItemById {
  public:
    /// The table id -> material code, built on first use.
    static const std::map<int, std::string>& getInstance();
};

}  // namespace game
