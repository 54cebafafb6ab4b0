#pragma once

#include "game/notifiers/Notifier.h"

namespace game {

class Inventory;

/// A dot that shows while a chest can be opened without paying: a
/// "SILVER-KEY", "GOLDEN-KEY", "DIAMOND-KEY" or "LEGENDARY-KEY" is held,
/// or a free key waits. Chest openings and finished free-key countdowns
/// refresh it.
class KeyNotifier : public Notifier {
  public:
    KeyNotifier(engine::GameObject& redNote, const Inventory& inventory)
        : Notifier(redNote), inventory_(inventory) {}

  protected:
    void setUI() override;

  private:
    const Inventory& inventory_;
};

/// The one dot of a kind in the open menu, registered while it lives.
template <class T>
class SingleKeyNotifier : public KeyNotifier {
  public:
    using KeyNotifier::KeyNotifier;
    /// The notifier of the open menu, or nullptr outside it.
    static T* Instance() { return instance_; }

  protected:
    void onCreate() override {
        instance_ = static_cast<T*>(this);
        KeyNotifier::onCreate();
    }
    void onDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

  private:
    static inline T* instance_ = nullptr;
};

/// The dot of the inventory button, where the keys are kept.
class AccessoriesNotifier : public SingleKeyNotifier<AccessoriesNotifier> {
  public:
    using SingleKeyNotifier::SingleKeyNotifier;
};
/// The dot of the chests button.
class TreasureNotifier : public SingleKeyNotifier<TreasureNotifier> {
  public:
    using SingleKeyNotifier::SingleKeyNotifier;
};

/// Refreshes both key dots where they exist.
void refreshKeyNotifiers();

}  // namespace game
