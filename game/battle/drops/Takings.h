#pragma once

namespace game {

/// When a pickup the hero touches counts toward the battle's takings.
namespace Takings {

/// Only while the battle is fought. Once it is decided (a defeat at once, a
/// victory when its slow motion ends and the result shows) the result pays
/// what was counted; a coin landing on the hero afterwards stays where it
/// lies, so what the result reports is what the player gets.
bool counted();

}  // namespace Takings

}  // namespace game
