/*
 * Checks the property service as a typed layer over the preference store, where a boolean is kept
 * as an integer and a moment as the decimal text of its binary form. Tests either write through
 * the service and read the raw value, or plant a raw value and read it through the service.
 */
#include <gtest/gtest.h>

#include "engine/store/PrefStore.h"
#include "game/services/property/PropertyManager.h"
#include "tests/game/GameFixture.h"

using Key = game::Services::Property::IPropertyService::Key;

class PropertyServiceTest : public GameFixture {
  protected:
    game::Services::Property::IPropertyService& service() {
        return game::PropertyManager::Instance()->PropertyService();
    }
};

TEST_F(PropertyServiceTest, AbsentKeysReadAsFalseAndTheSmallestMoment) {
    EXPECT_FALSE(service().HasKey(Key::NoAdsBool));
    EXPECT_FALSE(service().GetBool(Key::NoAdsBool));
    // The smallest moment lies before any real date, so a comparison with the current time sees an
    // absent key as long past.
    EXPECT_EQ(service().GetDateTime(Key::NextShowingAdsDateTime), engine::DateTime::minValue());
    EXPECT_EQ(&service(), &service());  // one shared service
}

TEST_F(PropertyServiceTest, WritesAreOnDiskWhenSetReturns) {
    service().Set(Key::NoAdsBool, true);
    const auto moment = engine::DateTime::fromCivil(2027, 1, 2, 3, 4, 5);
    service().Set(Key::EndDiscountStarterPackageWithNoAdsDateTime, moment);

    // A second store opened on the same folder sees the file as it is now.
    engine::PrefStore onDisk(dataDir_);
    EXPECT_EQ(onDisk.getInt("NoAdsBool"), 1);
    EXPECT_EQ(onDisk.getString("EndDiscountStarterPackageWithNoAdsDateTime"),
              std::to_string(moment.toBinary()));

    EXPECT_TRUE(service().GetBool(Key::NoAdsBool));
    EXPECT_EQ(service().GetDateTime(Key::EndDiscountStarterPackageWithNoAdsDateTime), moment);
    // The key held true just above, so its absence now comes from the deletion.
    service().DeleteKey(Key::NoAdsBool);
    EXPECT_FALSE(service().HasKey(Key::NoAdsBool));
}

TEST_F(PropertyServiceTest, DamagedDateReadsAsNeverSet) {
    // The first text is no number at all, the second is a number that encodes no moment. Both must
    // read like an absent key and not throw.
    store().setString("NextShowingAdsDateTime", "not-a-number");
    EXPECT_EQ(service().GetDateTime(Key::NextShowingAdsDateTime), engine::DateTime::minValue());
    store().setString("NextShowingAdsDateTime", std::to_string(-1));  // kind bits 3: no moment
    EXPECT_EQ(service().GetDateTime(Key::NextShowingAdsDateTime), engine::DateTime::minValue());
}
