#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

class NItem;

/// The inventory screen's controller. Its class-wide refresh event tells
/// every inventory view to redraw; views add themselves when enabled and
/// remove themselves when disabled.
class InventoryManager : public engine::Component {
public:
    /// The manager of the loaded menu, or nullptr.
    static InventoryManager* Instance();

    /// Raised after every inventory change; held by the game session.
    static engine::Signal<const NItem*>& onRefresh();
    /// Raises onRefresh once with no item. Called after an equip, a sale, a
    /// slot extension and a chest opening.
    static void refresh() { onRefresh()(nullptr); }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline InventoryManager* instance = nullptr;
};

}  // namespace game
