#pragma once

#include <string>
#include <vector>

#include "game/common/ItemTypeUI.h"

namespace game {
class MainItemsDefine;
}

namespace game::Common {

/// How reward kinds are shown: a name, an icon and an icon scale per kind,
/// plus the scroll pictures and names by rarity for random scrolls. Icons
/// and names of items come from the item catalogue.
class ItemDefine {
  public:
    /// `catalogue`: where the names and icons of items are found.
    explicit ItemDefine(const MainItemsDefine& catalogue) : catalogue_(catalogue) {}

    struct Vector2 {
        float x = 1;
        float y = 1;

        template <class F>
        void fields(F& f) {
            f("x", x);
            f("y", y);
        }
    };

    struct Item {
        std::string name;
        std::string code;
        ItemTypeUI type = ItemTypeUI::GOLD;
        std::string icon;
        Vector2 scale;

        template <class F>
        void fields(F& f) {
            f("name", name);
            f("code", code);
            f("type", type);
            f("icon", icon);
            f("scale", scale);
        }
    };

    std::vector<Item> items;
    std::vector<std::string> scrollIcons;  // by rarity
    std::vector<std::string> scrollName;   // by rarity

    /// The first entry of that kind, or nullptr.
    const Item* getItem(ItemTypeUI type) const;
    /// The picture of a reward: the catalogue's icon for items, the rarity's
    /// scroll picture for a random scroll (`code` is the rarity number), the
    /// kind's own icon for gold, rubies and skips; "" for anything else.
    std::string getIcon(ItemTypeUI type, const std::string& code) const;
    /// The same choice for the name, and energy named too (its tile has a
    /// picture of its own).
    std::string getName(ItemTypeUI type, const std::string& code) const;
    /// The kind's icon scale, (1, 1) without an entry.
    Vector2 getScale(ItemTypeUI type) const;

    template <class F>
    void fields(F& f) {
        f("items", items);
        f("scrollIcons", scrollIcons);
        f("scrollName", scrollName);
    }

  private:
    const MainItemsDefine& catalogue_;

    template <class Pick>
    std::string describe(ItemTypeUI type, const std::string& code, Pick pick) const;
};

}  // namespace game::Common
