#pragma once

#include <map>
#include <string>

namespace game {

/// Scroll ids 1..30 used by level data: id = 1 + 5 x slot + colour, slots in
/// the order ARMOR, SHOE, RING, AMULET, PANTS, GLOVER and colours GREEN to
/// RED. There are no WHITE scrolls.
class GetScrollItemById {
  public:
    /// The table id -> scroll code, built on first use.
    static const std::map<int, std::string>& getInstance();
};

}  // namespace game
