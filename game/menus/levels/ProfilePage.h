#pragma once

namespace engine {
class GameObject;
}

namespace game {

class Profile;

/// Builds the profile page (hidden) under the menu's canvas root; opening
/// it is activating the returned page's object. Paths: Profile/Close, and
/// the values Profile/Panel/<Name|FirstDate|Level|Exp|Highest|Passed|Stars|
/// Kills|Combo>.
Profile& buildProfilePage(engine::GameObject& canvasRoot);

}  // namespace game
