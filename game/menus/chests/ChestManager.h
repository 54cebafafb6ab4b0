#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/chests/ChestDraw.h"
#include "game/chests/ChestType.h"
#include "game/extras/DontDestroyBehaviour.h"
#include "game/menus/chests/ItemSlotWhenOpenChest.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ChestCountDown;
class ChestOpening;
class Inventory;
class MainItemsDefine;
class OutOfSlotItem;
struct ChestsData;

/// What the chest screen is built with: the inventory it reads the keys
/// from, the chest kinds, the economy's chest openings, the catalogue that
/// names the drawn items, and the menu tutorial's running flag (a key
/// opening waits for it).
struct ChestsContext {
    Inventory& inventory;
    const ChestsData& chests;
    ChestOpening& opening;
    const MainItemsDefine& items;
    const bool& isTutorialing;
};

/// The chest screen, one per menu scene: per kind the keys held, the
/// buttons that can open it now (free, with a key or for rubies, one or ten
/// at a time), the free-key countdowns; the result panels of one and of ten
/// chests. Every opening goes through ChestOpening; a refusal shows the
/// out-of-slot popup or the not-enough-ruby panel and changes nothing.
/// Enabling the object is opening the screen.
class ChestManager : public SingletonBehaviour<ChestManager> {
  public:
    explicit ChestManager(const ChestsContext& context);

    /// The buttons and labels of one kind; the legendary kind has no free
    /// button and no countdown (null).
    struct KindRow {
        engine::Text* keyNumber = nullptr;
        engine::GameObject* freeX1Btn = nullptr;
        engine::GameObject* rubyX1Btn = nullptr;
        engine::GameObject* useKeyX1Btn = nullptr;
        engine::GameObject* rubyX10Btn = nullptr;
        engine::GameObject* useKeyX10Btn = nullptr;
        engine::Text* countDown = nullptr;
    };

    // --- scene references (not owned), set by the builder ---
    std::array<KindRow, Chests::kindCount> rows;
    engine::GameObject* openChest = nullptr;  // the x1 result panel
    ItemSlotWhenOpenChest x1Item;
    engine::GameObject* openx10Chest = nullptr;  // the x10 result panel
    std::array<ItemSlotWhenOpenChest, Chests::tenfold> x10Items;
    /// The chest pictured on each result panel, its box and its lid.
    std::vector<engine::Image*> bodyImages, upImages;
    engine::GameObject* notEnoughtRuby = nullptr;
    OutOfSlotItem* outSlot = nullptr;
    ChestCountDown* ccd = nullptr;
    /// The code of the last refused opening, empty after one that opened.
    std::string refusal;
    /// What the last opening gave, in the order drawn.
    std::vector<ChestItem> lastOpened;

    /// Key labels, button visibility and countdown labels from the inventory.
    void setUI();
    void setChestImage(ChestType type);
    void useX1Key(ChestType type);
    void buyX1Key(ChestType type);
    void freex1(ChestType type);
    void usex10Key(ChestType type);
    void buyx10Key(ChestType type);

  protected:
    void onEnable() override;

  private:
    /// Opens with `pay`, then shows what it gave on the x1 or x10 panel.
    void open(ChestType type, int count, const std::function<std::vector<ChestItem>()>& pay);
    void refused(const std::string& code, int count);
    engine::Routine lift(engine::GameObject& panel);

    ChestsContext context_;
    int liftRoutine_ = 0;
    std::map<engine::GameObject*, engine::Vec2> lidRest_;  // each panel's closed lid
};

}  // namespace game
