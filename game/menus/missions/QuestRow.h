#pragma once

#include <string>
#include <vector>

#include "game/event/GiftSlot.h"
#include "game/menus/gifts/RewardView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

/// One row of the mission or achievement list: the task, its progress bar
/// and count, its gift and the claim button or the claimed mark.
struct QuestRow {
    std::string code;
    engine::GameObject* row = nullptr;
    engine::Text* detail = nullptr;
    engine::Image* progress = nullptr;
    engine::Text* progressText = nullptr;
    RewardView gift;
    engine::Button* rewardBtn = nullptr;
    engine::GameObject* claimedMark = nullptr;

    /// Shows the task's figures; `claimable` lights the button, `claimed`
    /// shows the mark in its place.
    void show(const std::string& text, int done, int target, const Event::GiftSlot::Gift& reward,
              bool claimable, bool claimed);
};

/// A scrolling list `name` in `r` under `parent`; rows go into its content.
struct QuestList {
    engine::GameObject* content = nullptr;
    engine::ScrollView* scroll = nullptr;
    std::vector<QuestRow> rows;

    /// A new row for `code` at the end of the list.
    QuestRow& addRow(const std::string& code);
    /// Lays the rows out top down: the claimable ones first, each group in
    /// book order.
    void order(const std::vector<bool>& claimable);
};

QuestList addQuestList(engine::GameObject& parent, const std::string& name, engine::UiRect r);

}  // namespace game
