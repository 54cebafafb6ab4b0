#pragma once

#include <stdexcept>
#include <string>

namespace game {

/// An ordinary refusal of a game operation ("NOT_ENOUGHT_GOLD", "FAIL" ...).
/// Raised before the operation changes anything; screens catch it and show
/// their own notice, the console prints "error: CODE".
class GameError : public std::runtime_error {
  public:
    explicit GameError(std::string code) : std::runtime_error(code), code_(std::move(code)) {}
    const std::string& code() const { return code_; }

  private:
    std::string code_;
};

}  // namespace game
