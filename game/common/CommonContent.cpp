// Loads and checks the reward display table: the icons and names of the
// items that code gives (gold, rubies, scrolls by rarity ...).
#include "game/common/ItemDefine.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/items/ItemColor.h"

namespace game {
namespace {

const std::string displayFile = "items/ItemDefine.json";

void checkDisplay(const Common::ItemDefine& d) {
    const auto colours = static_cast<size_t>(itemColorCount);
    if (d.scrollIcons.size() != colours || d.scrollName.size() != colours)
        ContentLoader::fail(displayFile,
                            "entry scrollIcons/scrollName: field length: expected one per rarity (6)");
    for (size_t i = 0; i < d.items.size(); ++i) {
        const int type = static_cast<int>(d.items[i].type);
        if (type < 0 || type >= 9)
            ContentLoader::fail(displayFile,
                                "entry items[" + std::to_string(i) + "]: field type: not an ItemTypeUI");
    }
}

}  // namespace

void loadCommonContent(GameAssets& assets, const ContentLoader& loader) {
    loader.load(displayFile, *assets.shopItemDefine);
    checkDisplay(*assets.shopItemDefine);
}

}  // namespace game
