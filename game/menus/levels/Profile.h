#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// The player profile page: name, first play date, level and experience,
/// and the records summarised. Enabling the object fills it.
class Profile : public engine::Component {
  public:
    engine::Text* name_txt = nullptr;
    engine::Text* firstDate_txt = nullptr;
    engine::Text* level_txt = nullptr;
    engine::Text* exp_txt = nullptr;
    engine::Text* hightesPassLevel_txt = nullptr;
    engine::Text* totalLevel_txt = nullptr;
    engine::Text* totalStar_txt = nullptr;
    engine::Text* totalKill_txt = nullptr;
    engine::Text* bestCombo_txt = nullptr;

    void setUI();

    /// The last level with a record visiting difficulty 0..2, map 1..4 and
    /// level 1..15 (level innermost), as "m-l"; "---" when there is none.
    static std::string getLastedLevel();
    /// The stars of the records in the same order, up to the first level
    /// without a record.
    static int getTotalStar();

  protected:
    void onEnable() override { setUI(); }
};

}  // namespace game
