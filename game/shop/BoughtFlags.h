#pragma once

#include <string>

namespace game::Shop {

/// Whether an offer was obtained before, kept in the store under "bought"
/// and the offer's name (a gem pack's kind name, an item offer's code): its
/// first-time bonus applies only while the flag is missing or 0.
namespace BoughtFlags {

std::string key(const std::string& offerName);
bool bought(const std::string& offerName);
/// Sets the flag to 1 and saves.
void markBought(const std::string& offerName);

}  // namespace BoughtFlags
}  // namespace game::Shop
