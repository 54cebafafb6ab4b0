#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ChestManager;
struct ChestsContext;

/// Builds the chest screen under the menu's canvas root, hidden; opening
/// it is activating the returned screen's object. Object paths:
///   Chests/TitleBar/Back                    close the screen
///   Chests/Kinds/<KIND>/Keys                keys held ("x3"); KIND is SILVER, GOLDEN, DIAMOND, LEGENDARY
///   Chests/Kinds/<KIND>/Free|KeyX1|RubyX1   the x1 openings (one shows at a time)
///   Chests/Kinds/<KIND>/KeyX10|RubyX10      the x10 openings (one shows at a time)
///   Chests/Kinds/<KIND>/CountDown           "Free after: 09:59" (not for LEGENDARY)
///   Chests/OpenX1/Panel/Items/Item0, Chests/OpenX1/Ok
///   Chests/OpenX10/Panel/Items/Item0..Item9, Chests/OpenX10/Ok
///   Chests/NotEnoughRuby/Ok
/// The menu's out-of-slot popup is built later: set `outSlot` on the screen.
ChestManager& buildChestScreen(engine::GameObject& canvasRoot, const ChestsContext& context);

}  // namespace game
