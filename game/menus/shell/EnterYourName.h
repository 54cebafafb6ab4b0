#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class InputField;
}

namespace game {

/// The name entry shown while the player has no name. Pre-fills the field
/// with a generated "Guest" name (a click into it selects it, so typing
/// replaces it), which is also used when the field is left empty.
class EnterYourName : public engine::Component {
  public:
    explicit EnterYourName(engine::InputField* field = nullptr) : inputField(field) {}

    engine::InputField* inputField = nullptr;  // not owned
    std::string generatedName;

    /// "Guest" and five digits, each 0..8, from the game's random source.
    static std::string generateName();

    /// Stores the typed name, or the generated one for an empty field, and
    /// closes the entry.
    void onOK();

  protected:
    void onCreate() override;
};

}  // namespace game
