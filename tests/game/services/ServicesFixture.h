/*
 * Gives service tests a running game that has left its menu, plus short accessors to the objects
 * they inspect. Set-up and restart both leave the menu and then run the game for 0.1 s, so a test
 * body begins with the ads and analytics components started. The accessors look their object up on
 * each call and dereference it unchecked, so they belong after that point.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/player/PlayerData.h"
#include "game/services/ads/house/HouseAdsProvider.h"
#include "game/services/property/PropertyManager.h"
#include "tests/game/GameFixture.h"

/// A whole headless run with its ads and analytics started and the house
/// ads network reachable.
class ServicesFixture : public GameFixture {
  protected:
    using House = game::Services::Ads::HouseAdsProvider;
    using AdType = game::Services::Ads::AdType;

    void SetUp() override {
        GameFixture::SetUp();
        leaveMenu();
        game().run(0.1);  // the components start
    }
    // Repeats the steps of SetUp after the restart, because the new run's components also need
    // their first frames.
    void restartWithoutMenu() {
        restart();
        leaveMenu();
        game().run(0.1);
    }

    House& house() { return *game().engine().service<House>(); }
    game::AdsController& ads() { return *game::AdsController::Instance(); }
    game::AnalyticsManager& analytics() { return *game::AnalyticsManager::Instance(); }
    int ruby() { return data().playerData->ruby; }
    void setNoAds() {
        game::PropertyManager::Instance()->PropertyService().Set(
            game::Services::Property::IPropertyService::Key::NoAdsBool, true);
    }

    /// Names of the events logged so far in this run.
    std::vector<std::string> eventNames() {
        std::vector<std::string> names;
        for (const auto& e : house().events().thisRun()) names.push_back(e["name"]);
        return names;
    }
    // The names are held in a local because begin and end must come from the same vector;
    // eventNames() builds a new one per call.
    long count(const std::string& name) {
        auto names = eventNames();
        return std::count(names.begin(), names.end(), name);
    }
};
