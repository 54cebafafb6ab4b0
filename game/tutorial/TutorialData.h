#pragma once

#include <string>
#include <vector>

#include "game/data/DataModel.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

/// Which menu tutorial sequences are done. The records come with the
/// designer file in the order START, SHOP_EVENT, UPGRADE, SKILL,
/// ACESSORIES, MISSION_VIDGIFT (the order the sequences are offered in).
class TutorialData : public JsonModel<TutorialData> {
  public:
    struct Tutorial {
        TutorialManager::Type type = TutorialManager::Type::NONE;
        int status = 0;  // 0 pending, 1 done

        template <class F>
        void fields(F& f) {
            f("type", type);
            f("status", status);
        }
    };

    std::vector<Tutorial> tutorials;

    /// Every sequence pending. Does not save.
    void initFirstTime() override;
    void loadFromCloud() override {}
    std::string storageKey() const override { return "TutorialData"; }

    /// Sets the status of the first record of `type`; saves.
    void setTutorial(TutorialManager::Type type, int value);
    bool doneAllTutorial() const;
    /// Some sequence pending, not counting SKILL while the player's stored
    /// level `playerLevel` is below 2.
    bool hasTutorial(int playerLevel) const;
    /// Six records of known sequences, each pending (0) or done (1).
    std::string problem(const GameAssets& content) const override;

    template <class F>
    void fields(F& f) {
        f("tutorials", tutorials);
    }
};

}  // namespace game
