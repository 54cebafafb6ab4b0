#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/inventory/ItemWidgets.h"

namespace game {

class CrafItem;

/// The crafting screen's list of owned items. In scroll mode one cell per
/// owned scroll (its picture and the piece it crafts), and the first is
/// selected, or the panel shows its empty state; tapping a scroll selects
/// it. In material mode one cell per material stack with its count; tapping
/// does nothing. Each redraw first drops emptied material stacks. Redraws
/// when enabled and on every refresh of its panel. The cells stand in rows
/// of a scrolled view, as tall as the rows the listed items fill; a hint
/// shows while some of them lie beyond the view.
class ScrollList : public engine::Component {
  public:
    enum class Mode { Scrolls, Materials };

    /// Where the cells stand: `columns` to a row, rows `rowStep` apart in the
    /// content of `view`.
    struct Rows {
        engine::ScrollView* view = nullptr;
        int columns = 1;
        float rowStep = 0;
        engine::GameObject* moreHint = nullptr;
    };

    ScrollList(CrafItem& panel, std::vector<ItemWidgets::ItemCell> cells, Rows rows)
        : panel_(panel), cells_(std::move(cells)), rows_(rows) {}

    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    void redraw();
    void tap(size_t index);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    /// Fits the scrolled content to the first `used` cells.
    void fitRows(size_t used);
    CrafItem& panel_;
    std::vector<ItemWidgets::ItemCell> cells_;
    Rows rows_;
    std::vector<std::string> keys_;  // the scrolls listed, in cell order
    Mode mode_ = Mode::Scrolls;
    engine::Connection refreshListener_;  // to the panel's onRefresh while enabled
};

}  // namespace game
