/*
 * Takes a reward's looks from ItemDefine and its amount from the item's own number, without any
 * multiplier.
 */
#include "game/common/SlotItem.h"

#include "game/data/CustomInt.h"

namespace game::Common {

void SlotItem::Init(const Item& item, const ItemDefine& define) {
    icon = define.getIcon(item.type, item.code);
    scale = define.getScale(item.type);
    name = define.getName(item.type, item.code);
    amount = "x" + CustomInt::toString(item.number);
}

}  // namespace game::Common
