#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace game {

class GameManager;

/// The start box between the sections: the hero touching it starts the
/// next turn. Only an object named "boxGameStart" acts.
class BoxGameStart : public engine::Component, public engine::ContactListener {
  public:
    GameManager* _gameManager = nullptr;

    void onTriggerEnter(engine::GameObject& other) override;
};

}  // namespace game
