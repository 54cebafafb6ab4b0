#pragma once

#include <string>

#include "game/economy/BattleOutcome.h"

namespace game {

class Economy;

/// What one battle has taken so far, kept by the battle while it is fought.
/// Pickups and kills add to the open part; each result settles it: the
/// economy pays that part once and it joins the battle's outcome. A
/// continue opens a new part, so a defeat, a continue and a victory pay
/// every pickup exactly once while the result shows the whole battle.
class BattleTakings {
  public:
    /// A new battle of this level and difficulty: nothing taken yet,
    /// pickups count.
    void start(const std::string& levelName, int difficulty);

    /// Pickups count only while the battle is fought: from its start to its
    /// next result, and again after a continue.
    bool collecting() const { return collecting_; }

    void addGold(int amount);
    void addRuby(int amount);
    void addExp(int amount);
    /// A material pickup: id 1..12; other ids are ignored.
    void addMaterial(int id, int amount);
    void addScroll(const std::string& code);
    void addKill();

    /// Stops counting pickups: the battle is decided and its result is on
    /// its way (a coin landing later stays where it lies).
    void stopCollecting() { collecting_ = false; }

    /// The result of this part of the battle: grades it, has the economy pay
    /// what it took and returns the whole battle's outcome for the screen.
    const BattleOutcome& settle(Economy& economy, BattleResult how, int seconds, int bestCombo);

    /// A continue: the battle goes on and pickups count again.
    void reopen() { collecting_ = true; }

    /// The whole battle up to its last result.
    const BattleOutcome& outcome() const { return settled_; }
    /// What has been taken since the last result (not yet paid).
    const BattleOutcome& open() const { return open_; }

  private:
    BattleOutcome fresh() const;

    std::string levelName_;
    int difficulty_ = 0;
    BattleOutcome open_;
    BattleOutcome settled_;
    bool collecting_ = true;
};

}  // namespace game
