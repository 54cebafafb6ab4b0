#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// The character library: the name and description of the skill chosen
/// from its list. Starts on the basic attack.
class CharacterLibary : public engine::Component {
  public:
    engine::Text* nameTxt = nullptr;
    engine::Text* desTxt = nullptr;

    /// Shows the catalogue entry's name and description.
    void onClickSkill(const std::string& code);

  protected:
    void onStart() override { onClickSkill("NORMAL-ATK"); }
};

}  // namespace game
