/*
 * Builds and refreshes a scrolling list of task rows. addQuestList makes a masked viewport with a
 * content node inside it, addRow appends a row of widgets to that content and keeps pointers to
 * them, show fills one row, and order places the rows and sizes the content. New rows are all
 * created at the top of the content, so order has to run after adding them.
 */
#include "game/menus/missions/QuestRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ReadableSizes.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;

constexpr float rowW = 1180, rowH = 104, rowGap = 10;

}  // namespace

void QuestRow::show(const std::string& text, int done, int target, const Event::GiftSlot::Gift& reward,
                    bool claimable, bool claimed) {
    detail->text = text;
    // 3 of 12 fills 0.25 of the bar. 15 of 12 is clamped to a full bar, though the count still
    // reads 15/12. A target of zero or less shows a full bar and avoids the division.
    progress->fillAmount =
        target > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(target), 0.f, 1.f) : 1;
    progressText->text = std::to_string(done) + "/" + std::to_string(target);
    gift.show(reward.asItem());
    rewardBtn->interactable = claimable;
    // Button and mark share one rectangle, so exactly one of them is active. A row that is neither
    // claimable nor claimed keeps its button visible but not interactable.
    rewardBtn->gameObject().setActive(!claimed);
    claimedMark->setActive(claimed);
}

QuestRow& QuestList::addRow(const std::string& code) {
    auto& face = ui::panel(*content, code, {0, 0, rowW, rowH}, Color{34, 40, 66, 255}).gameObject();
    QuestRow row;
    row.code = code;
    row.row = &face;
    auto& badge = ui::panel(face, "Icon", {14, 14, 76, 76}, Color{90, 120, 200, 255});
    badge.sprite = engine::builtinSprite("circle");
    badge.raycastTarget = false;
    ui::label(badge.gameObject(), "Letter", {0, 0, 76, 76}, code.substr(0, 1), 36).bold = true;
    row.detail = &ui::label(face, "Detail", {106, 8, 640, 44}, "", 24, engine::TextAnchor::MiddleLeft);
    auto& track = ui::panel(face, "Track", {106, 58, 500, 32}, Color{20, 24, 40, 255}).gameObject();
    auto& fill = ui::node(track, "Fill", {0, 0, 500, 32}).addComponent<engine::Image>();
    fill.color = Color{90, 200, 120, 255};
    // With a horizontal fill from the left, the fraction set by show is the visible share of the
    // width: 0.25 shows 125 of the 500 units.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillOrigin = engine::Image::OriginLeft;
    row.progress = &fill;
    row.progressText = &ui::label(track, "Count", {0, 0, 500, 32}, "", readable::minFontSize);
    row.gift = addRewardView(face, "Gift", {780, 4, 150, 96}, false);
    row.rewardBtn = &ui::button(face, "Reward", {960, 22, 200, 60}, "CLAIM", Color{60, 170, 90, 255});
    auto& mark = ui::label(face, "Claimed", {960, 22, 200, 60}, "CLAIMED", 24,
                           engine::TextAnchor::MiddleCenter, Color{120, 240, 150, 255});
    mark.bold = true;
    row.claimedMark = &mark.gameObject();
    // The vector holds a copy, and the returned reference is valid only until a later addRow makes
    // the vector grow.
    rows.push_back(row);
    return rows.back();
}

// Flags are matched to rows by index, so `claimable` needs an entry for each row. Only positions
// on screen change; the rows vector keeps its order.
void QuestList::order(const std::vector<bool>& claimable) {
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // With flags no, yes, no, yes the places go to rows 1, 3, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return claimable[a] && !claimable[b]; });
    for (size_t place = 0; place < order.size(); ++place)
        rows[order[place]].row->getComponent<engine::RectTransform>()->anchoredPosition.y =
            static_cast<float>(place) * (rowH + rowGap);
    auto* rect = content->getComponent<engine::RectTransform>();
    // Every row counts with its gap, so five rows give 5 * 114 = 570.
    rect->sizeDelta.y = static_cast<float>(rows.size()) * (rowH + rowGap);
    scroll->clamp();
}

QuestList addQuestList(engine::GameObject& parent, const std::string& name, engine::UiRect r) {
    auto& viewport = ui::node(parent, name, r);
    viewport.addComponent<engine::RectMask>();
    auto& back = viewport.addComponent<engine::Image>();
    back.color = Color{22, 28, 48, 235};
    QuestList list;
    // Centres the content: a viewport 1240 wide leaves 30 on each side.
    list.content = &ui::node(viewport, "Content", {(r.w - rowW) / 2, 0, rowW, r.h});
    list.scroll = &viewport.addComponent<engine::ScrollView>();
    list.scroll->viewport = viewport.getComponent<engine::RectTransform>();
    list.scroll->content = list.content->getComponent<engine::RectTransform>();
    return list;
}

}  // namespace game
