#pragma once

#include "game/notifiers/Notifier.h"

namespace game {

class GiftClaims;
class ItemUpgrade;
struct CounterEvents;

/// A menu dot that re-evaluates after every claim, every counted mission or
/// achievement report and every change of gold, rubies or the player's
/// stats (which follow level gains and equipping): the changes that can make
/// something claimable or affordable while the menu is open.
class WatchingNotifier : public Notifier {
  public:
    WatchingNotifier(engine::GameObject& redNote, GiftClaims& claims, CounterEvents& counters)
        : Notifier(redNote), claims(claims), counters(counters) {}

  protected:
    void onCreate() override;
    /// The number of things claimable or doable behind the button.
    virtual int count() const = 0;
    void setUI() final;

    GiftClaims& claims;
    CounterEvents& counters;
};

/// A calendar day is claimable.
class DailyGiftNotifier : public WatchingNotifier {
    using WatchingNotifier::WatchingNotifier;
    int count() const override;
};

/// A level-growth gift is claimable.
class GrownGiftNotifier : public WatchingNotifier {
    using WatchingNotifier::WatchingNotifier;
    int count() const override;
};

/// The current VIP tier's gift is claimable.
class VipGiftNotifier : public WatchingNotifier {
    using WatchingNotifier::WatchingNotifier;
    int count() const override;
};

/// Any gift of the event screen is claimable: daily, growth or VIP.
class EventNotifier : public WatchingNotifier {
    using WatchingNotifier::WatchingNotifier;
    int count() const override;
};

/// A video step is claimable.
class VidGiftNotifier : public WatchingNotifier {
    using WatchingNotifier::WatchingNotifier;
    int count() const override;
};

/// The claimable missions and achievements.
class MissionNotifer : public WatchingNotifier {
    using WatchingNotifier::WatchingNotifier;
    int count() const override;
};

/// The worn armour, gloves, shoes and trousers that can be upgraded now
/// with gold or rubies (rings and amulets are not counted).
class UpgradeNotifier : public WatchingNotifier {
  public:
    UpgradeNotifier(engine::GameObject& redNote, GiftClaims& claims, CounterEvents& counters,
                    const ItemUpgrade& upgrade)
        : WatchingNotifier(redNote, claims, counters), upgrade_(upgrade) {}

  private:
    int count() const override;

    const ItemUpgrade& upgrade_;
};

}  // namespace game
