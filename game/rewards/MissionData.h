#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/DataModel.h"
#include "game/rewards/Mission.h"

namespace game {

class MissionDefine;

/// Today's mission book, one record per mission in screen order (the codes
/// come with the designer file). Starts over on each new day.
class MissionData : public StateModel<MissionData> {
  public:
    /// Gift states of a record.
    static constexpr int inProgress = -1;
    static constexpr int complete = 0;
    static constexpr int claimed = 1;

    struct MissionSave {
        std::string code;
        /// Progress; held at the target once complete.
        int done = 0;
        int status = inProgress;

        /// Counts `value` while in progress against `mission`, this
        /// record's catalogue entry. Returns true when this report completed
        /// the record.
        bool addDone(const Mission& mission, int value);
        bool canReward(const Mission& mission) const;

        template <class F>
        void fields(F& f) {
            f("code", code);
            f("done", done);
            f("status", status);
        }
    };

    /// `catalogue`: the definitions the records count against.
    explicit MissionData(const MissionDefine& catalogue) : catalogue_(catalogue) {}

    std::vector<MissionSave> missions;
    /// Raised after every progress report that was counted (the menu's dots
    /// listen). Not stored.
    engine::Signal<> progressed;

    /// Every record back to done 0, in progress. Does not save.
    void initFirstTime() override;
    std::string storageKey() const override { return "MissionData"; }

    MissionSave* getMission(const std::string& code);
    /// Counts a progress report; a record completing reports "COMPLETE-ALL"
    /// by 1 ("COMPLETE-ALL" itself excepted). A code without a record or a
    /// catalogue entry is ignored; a negative value refuses with
    /// "INVALID_AMOUNT". Saves.
    void addDone(const std::string& code, int value);
    /// Claims a complete mission: status claimed, saved; returns its gift
    /// for the economy to pay. Throws GameError "FAIL" when the mission is
    /// not claimable and "NOT_EXIST" for a code without a record or
    /// catalogue entry.
    const Event::GiftSlot::Gift& claim(const std::string& code);

    /// Every record of a known mission, once, with progress 0..its target
    /// and a state of -1..1.
    std::string problem(const GameAssets& content) const override;

    template <class F>
    void fields(F& f) {
        f("missions", missions);
    }

  protected:
    bool addMissingRows(const std::string& shipped) override;

  private:
    const MissionDefine& catalogue_;
};

}  // namespace game
