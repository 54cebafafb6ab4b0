#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/DataModel.h"
#include "game/rewards/Achievement.h"

namespace game {

class AchievementDefine;

/// The lifetime achievement book, one record per achievement (the codes
/// come with the designer file). Progress is never reset.
class AchievementData : public StateModel<AchievementData> {
  public:
    static constexpr int fresh = -1;
    static constexpr int reached = 0;
    static constexpr int claimed = 1;

    /// Each operation takes the record's catalogue entry.
    struct AchievementSave {
        std::string code;
        /// Number of claimed steps.
        int curStep = 0;
        /// Cumulative progress.
        int done = 0;
        int status = fresh;

        void addDone(const Achievement& achievement, int value);
        bool canReward(const Achievement& achievement) const;
        /// Moves to the next step and returns the gift of the step claimed;
        /// stays claimable when done already reaches the next target.
        Event::GiftSlot::Gift claim(const Achievement& achievement);
        /// Target of the current step.
        int getCurNumber(const Achievement& achievement) const;
        /// The catalogue gift with the current step's amount.
        Event::GiftSlot::Gift getCurGift(const Achievement& achievement) const;
        /// detail with the current target (plus 1 for "REACH-LEVEL", whose
        /// levels are stored zero-based).
        std::string getCurDetail(const Achievement& achievement) const;
        float getCurProcessFloat(const Achievement& achievement) const;
        /// "done/target".
        std::string getCurProcessString(const Achievement& achievement) const;

        template <class F>
        void fields(F& f) {
            f("code", code);
            f("curStep", curStep);
            f("done", done);
            f("status", status);
        }
    };

    /// `catalogue`: the definitions the records count against.
    explicit AchievementData(const AchievementDefine& catalogue) : catalogue_(catalogue) {}

    std::vector<AchievementSave> achievements;
    /// Raised after every progress report that was counted (the menu's dots
    /// listen). Not stored.
    engine::Signal<> progressed;

    /// Every record at step 0, nothing done. Does not save.
    void initFirstTime() override;
    std::string storageKey() const override { return "AchievementData"; }

    AchievementSave* getAchievementSave(const std::string& code);
    /// Counts a progress report on the record of `code` (none, or no
    /// catalogue entry: ignored); a negative value refuses with
    /// "INVALID_AMOUNT". Progress holds at the int range. Saves.
    void addDone(const std::string& code, int value);
    /// Claims the current step of `achievement` and returns its gift for
    /// the economy to pay. Throws GameError "FAIL" when it is not claimable,
    /// "NOT_EXIST" without a record. Saves.
    Event::GiftSlot::Gift claim(const Achievement& achievement);

    /// Every record of a known achievement, once, with progress not
    /// negative, a state of -1..1 and a step whose target and gift fit.
    std::string problem(const GameAssets& content) const override;

    template <class F>
    void fields(F& f) {
        f("achievements", achievements);
    }

  protected:
    bool addMissingRows(const std::string& shipped) override;

  private:
    const AchievementDefine& catalogue_;
};

}  // namespace game
