#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The quit prompt opened by the back key: asks for a rating until the
/// player has rated, then only says goodbye.
class QuitApp : public engine::Component {
  public:
    static constexpr const char* rateMessage = "Have fun?If you like our game, please rate us";
    static constexpr const char* quitMessage = "See you again !";

    engine::Text* message = nullptr;
    std::vector<engine::GameObject*> rateObjects;
    std::vector<engine::GameObject*> quitObjects;

    /// Shows the rate objects until the player has rated, then the quit ones.
    void refresh();
    /// Ends the application.
    void quitApp();

  protected:
    void onEnable() override;
};

}  // namespace game
