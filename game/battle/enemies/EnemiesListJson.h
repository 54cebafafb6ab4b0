#pragma once

#include "engine/core/Component.h"

namespace game {

class EnemiesDefine;

/// Developer aid: when started, writes the kind table it is given to the
/// log as "_______ " followed by its JSON. The table is not owned.
class EnemiesListJson : public engine::Component {
  public:
    const EnemiesDefine* enemiesDefine = nullptr;

  protected:
    void onStart() override;
};

}  // namespace game
