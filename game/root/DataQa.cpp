/*
 * Adds console commands for number formatting, dates and stored properties. The handlers capture
 * nothing: they convert their text arguments and call static helpers or the property service,
 * which is fetched anew on each use, so registration itself needs no PropertyManager.
 */
#include "game/root/DataQa.h"

#include "game/data/CustomInt.h"
#include "game/data/DatePassHelper.h"
#include "game/services/property/PropertyManager.h"

namespace game {
namespace {

using Args = QaRegistry::Args;
using Key = Services::Property::IPropertyService::Key;

// toEnum gets no link from a name to its enum value other than the place in this list, so the
// order has to follow DateFormat. The key names below depend on Key in the same way.
const std::vector<std::string> dateFormatNames = {"ddMMyyyy", "ddMMyyyyhhmmss", "hhmmss"};
const std::vector<std::string> propertyKeyNames = {"NextShowingAdsDateTime",
                                                   "EndDiscountStarterPackageWithNoAdsDateTime", "NoAdsBool"};

// A run without a PropertyManager gives a usage error here instead of a null dereference in the
// handlers.
Services::Property::IPropertyService& property() {
    auto* manager = PropertyManager::Instance();
    if (!manager) throw QaUsageError("no PropertyManager in this run");
    return manager->PropertyService();
}

// "true"/"false" set a flag; anything else must be a date-time
// (YYYY-MM-DDTHH:MM:SS or MM/dd/yyyy HH:mm:ss joined by "T").
void setProperty(Key key, const std::string& value) {
    // The match is exact and case-sensitive, so "True" goes on to the date branch. The text alone
    // picks the Set overload; the key plays no part.
    if (value == "true" || value == "false") {
        property().Set(key, value == "true");
        return;
    }
    std::string text = value;
    // Puts the month first, as parse is given it: "2024-03-09T14:05:30" becomes "03/09/2024
    // 14:05:30". The length is tested first so that text[4] is not read from a shorter string.
    if (text.size() == 19 && text[4] == '-') {
        text = text.substr(5, 2) + "/" + text.substr(8, 2) + "/" + text.substr(0, 4) + " " + text.substr(11);
    }
    auto moment = DatePassHelper::parse(text, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
    // Quotes the value as typed, not the rearranged text.
    if (!moment) throw QaUsageError("not a bool or date-time: " + value);
    property().Set(key, *moment);
}

}  // namespace

void registerDataQa(QaRegistry& qa) {
    qa.add("CustomInt.toString", "N", [](const Args& a) {
        qa::expectArgs(a, 1);
        return CustomInt::toString(qa::toInt(a[0]));
    });
    qa.add("DatePassHelper.splitSecondToString", "SECONDS true|false", [](const Args& a) {
        qa::expectArgs(a, 2);
        return DatePassHelper::splitSecondToString(qa::toInt(a[0]), qa::toBool(a[1]));
    });
    qa.add("DatePassHelper.getSecPassed", "KEY", [](const Args& a) {
        qa::expectArgs(a, 1);
        return qa::text(DatePassHelper::getSecPassed(a[0]));
    });
    qa.add("DatePassHelper.saveNowToPref", "KEY FORMAT", [](const Args& a) {
        qa::expectArgs(a, 2);
        DatePassHelper::saveNowToPref(a[0], qa::toEnum<DatePassHelper::DateFormat>(a[1], dateFormatNames));
        return qa::ok;
    });
    qa.add("DatePassHelper.getNowString", "FORMAT", [](const Args& a) {
        qa::expectArgs(a, 1);
        return DatePassHelper::getNowString(qa::toEnum<DatePassHelper::DateFormat>(a[0], dateFormatNames));
    });
    qa.add("PropertyService.GetBool", "KEY", [](const Args& a) {
        qa::expectArgs(a, 1);
        return qa::text(property().GetBool(qa::toEnum<Key>(a[0], propertyKeyNames)));
    });
    // Prints with the same DateFormat that setProperty() hands to parse.
    qa.add("PropertyService.GetDateTime", "KEY", [](const Args& a) {
        qa::expectArgs(a, 1);
        return DatePassHelper::format(property().GetDateTime(qa::toEnum<Key>(a[0], propertyKeyNames)),
                                      DatePassHelper::DateFormat::ddMMyyyyhhmmss);
    });
    qa.add("PropertyService.Set", "KEY true|false|YYYY-MM-DDTHH:MM:SS", [](const Args& a) {
        qa::expectArgs(a, 2);
        setProperty(qa::toEnum<Key>(a[0], propertyKeyNames), a[1]);
        return qa::ok;
    });
    qa.add("PropertyService.HasKey", "KEY", [](const Args& a) {
        qa::expectArgs(a, 1);
        return qa::text(property().HasKey(qa::toEnum<Key>(a[0], propertyKeyNames)));
    });
    qa.add("PropertyService.DeleteKey", "KEY", [](const Args& a) {
        qa::expectArgs(a, 1);
        property().DeleteKey(qa::toEnum<Key>(a[0], propertyKeyNames));
        return qa::ok;
    });
}

}  // namespace game
