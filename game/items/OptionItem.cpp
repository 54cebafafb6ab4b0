/*
 * Turns one equipment bonus into the whole number for calculations and the texts for display.
 * Every amount starts from valueAt; getValue cuts off the fraction, while the texts keep it. The
 * old, new and bonus strings differ only in the amount they pass to signedText, and the two
 * description methods wrap those strings in wording for the target.
 */
#include "game/items/OptionItem.h"

#include <charconv>

#include "engine/core/Saturate.h"

namespace game {
namespace {

// A float's shortest decimal text: 10 stays "10", 2.5 stays "2.5".
std::string floatText(float v) {
    char buffer[32];
    // to_chars writes no terminating null, so the string has to be cut at result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

int OptionItem::getValue(int curLevel) const {
    return engine::saturatingTrunc(valueAt(curLevel));
}

std::string OptionItem::getTypeString() const {
    switch (increTarget) {
        case IncreaTarget::DEF:
            return "Defense";
        case IncreaTarget::ATK:
            return "Attack";
        case IncreaTarget::HP:
            return "Hp";
        case IncreaTarget::SPEED:
            return "Speed";
        case IncreaTarget::CRITDAMAGE:
            return "Crit Damage";
        default:
            return "";
    }
}

std::string OptionItem::signedText(float amount) const {
    switch (type) {
        case TypeBonus::PERCENT:
            return "+" + floatText(amount) + "%";
        case TypeBonus::ADD:
            return "+" + floatText(amount);
    }
    // Reached only when type holds a number that is neither member.
    return "";
}

std::string OptionItem::getOldString(int curLevel) const {
    return signedText(valueAt(curLevel));
}
std::string OptionItem::getNewString(int curLevel) const {
    return signedText(valueAt(curLevel + 1));
}
std::string OptionItem::getBonusString(int curLevel) const {
    // With value 10 and 2.5 per level, level 3 gives 17.5 - 10, shown as +7.5.
    return signedText(valueAt(curLevel) - value);
}
std::string OptionItem::getOpDes(int curLevel) const {
    return getOldString(curLevel) + " " + getTypeString();
}

std::string OptionItem::getOpDesRichText(int curLevel) const {
    const char* lead = nullptr;
    switch (increTarget) {
        case IncreaTarget::DEF:
            lead = "Additional defense <color=white>";
            break;
        case IncreaTarget::ATK:
            lead = "Additional attack <color=white>";
            break;
        case IncreaTarget::HP:
            lead = "Additional max HP <color=white>";
            break;
        case IncreaTarget::SPEED:
            lead = "Additional speed <color=white>";
            break;
        // Shows a single total, where the other targets show the base and the upgrades' share
        // apart. Returning here and in the default case keeps lead from being null below.
        case IncreaTarget::CRITDAMAGE:
            return "Increase <color=#28FF00FF>" + getOldString(curLevel) + "</color> crit damage";
        default:
            return "";
    }
    return lead + getOldString(0) + "</color> <color=#28FF00FF>(" + getBonusString(curLevel) + ")</color>";
}

}  // namespace game
