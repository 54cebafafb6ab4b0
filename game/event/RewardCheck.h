#pragma once

#include <string>

#include "game/common/Item.h"
#include "game/event/GiftSlot.h"

namespace game {

class ContentLoader;
class MainItemsDefine;
struct GameAssets;

/// Checks shared by the reward designer files: every reward item must be
/// payable with the loaded item catalogue.
namespace RewardCheck {

/// The most one reward item or price may count.
constexpr int maxRewardNumber = 100000000;

/// Why `item` cannot be paid ("unknown material \"X\""), or empty.
std::string itemProblem(const MainItemsDefine& catalogue, const Common::Item& item);
/// Fails "FILE: WHERE: field FIELD: problem" when `item` cannot be paid.
void checkItem(const MainItemsDefine& catalogue, const std::string& file, const std::string& where,
               const Common::Item& item);
/// The same for a simple gift, whose kinds end at SCROLL.
void checkGift(const MainItemsDefine& catalogue, const std::string& file, const std::string& where,
               const Event::GiftSlot::Gift& gift);
/// "LIST[INDEX]" naming an entry of a designer file.
std::string entry(const std::string& list, size_t index);

}  // namespace RewardCheck

/// Loads and checks the daily, VIP, grown and video gifts (event/).
void loadGiftContent(GameAssets& assets, const ContentLoader& loader);

}  // namespace game
