#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/menus/gifts/GiftScreenContext.h"
#include "game/menus/missions/QuestRow.h"

namespace game {

/// Today's missions, one row (MissionSlot) per record of the book, the
/// claimable ones on top.
class MissionWrapper : public engine::Component {
  public:
    explicit MissionWrapper(const GiftScreenContext& context) : context_(context) {}

    QuestList list;

    /// Builds the rows in `list` (made by addQuestList).
    void init(const QuestList& rows);
    void setUI();
    /// The claim button of the mission `code` (MissionSlot.reward).
    void reward(const std::string& code);

  protected:
    void onEnable() override { setUI(); }

  private:
    GiftScreenContext context_;
};

/// Every achievement, one row (AchievementSlot) per catalogue entry, with
/// the current step's target and gift, the claimable ones on top.
class AchievementWrapper : public engine::Component {
  public:
    explicit AchievementWrapper(const GiftScreenContext& context) : context_(context) {}

    QuestList list;

    void init(const QuestList& rows);
    void setUI();
    /// The claim button of the achievement `code` (AchievementSlot.reward).
    void reward(const std::string& code);

  protected:
    void onEnable() override { setUI(); }

  private:
    GiftScreenContext context_;
};

}  // namespace game
