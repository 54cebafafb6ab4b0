#include "game/common/SlotItem.h"

#include "game/data/CustomInt.h"
#include "game/root/DataHolder.h"

namespace game::Common {

void SlotItem::Init(const Item& item, const ItemDefine* itemDefine) {
    const ItemDefine& define = itemDefine ? *itemDefine : *DataHolder::Instance()->shopItemDefine;
    icon = define.getIcon(item.type, item.code);
    scale = define.getScale(item.type);
    name = define.getName(item.type, item.code);
    amount = "x" + CustomInt::toString(item.number);
}

}  // namespace game::Common
