#pragma once

#include <string>
#include <utility>

#include "game/data/GameError.h"
#include "game/data/QaRegistry.h"

namespace game::test {

/// A screen's console operations, called as `call NAME ARGS…` would.
class QaCalls {
  public:
    QaRegistry registry;

    std::string call(const std::string& name, QaRegistry::Args args = {}) {
        return registry.call(name, args);
    }
    /// The code of the refusal the operation throws, or "no refusal".
    std::string refusal(const std::string& name, QaRegistry::Args args = {}) {
        try {
            call(name, std::move(args));
        } catch (const GameError& e) {
            return e.code();
        }
        return "no refusal";
    }
};

}  // namespace game::test
