/*
 * Lays out what loot rows share: a fixed-size root centred on its parent and a wrapping name
 * label.
 */
#include "game/battle/drops/LootCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::LootCell {

engine::GameObject& create(engine::GameObject& parent, const std::string& name) {
    auto& row = parent.createChild(name);
    row.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 0}, size);
    return row;
}

engine::Text& addName(engine::GameObject& row) {
    auto& child = row.createChild("Name");
    // The centre sits half the label's height above the foot, so the label covers 62 to 116 of the
    // cell's 116 units.
    child.addComponent<engine::RectTransform>().place({0.5f, 1.f}, {0, -27}, {size.x, 54});
    auto& label = child.addComponent<engine::Text>();
    label.fontSize = 22;
    label.wrap = true;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

}  // namespace game::LootCell
