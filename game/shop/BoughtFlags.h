#pragma once

#include <string>

namespace engine {
class PrefStore;
}

namespace game::Shop {

/// Whether an offer was obtained before, kept in the store under "bought"
/// and the offer's name (a gem pack's kind name, an item offer's code) as
/// the integer 1: its first-time bonus applies only while the flag is
/// missing or 0.
class BoughtFlags {
  public:
    /// `store`: the preference store the flags are kept in; it must outlive
    /// the flags.
    explicit BoughtFlags(engine::PrefStore& store) : store_(store) {}

    static std::string key(const std::string& offerName);
    bool bought(const std::string& offerName) const;
    /// Sets the flag to 1; the store writes it out with the frame's changes.
    void markBought(const std::string& offerName);

  private:
    engine::PrefStore& store_;
};

}  // namespace game::Shop
