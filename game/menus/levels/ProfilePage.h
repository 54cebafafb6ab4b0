#pragma once

#include "engine/ui/UiRect.h"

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

/// An invisible button `Profile` over the part of the top bar `topBar` that
/// shows the player's name and level (`r`, relative to the bar), opening the
/// profile page.
void addProfileButton(engine::GameObject& topBar, engine::UiRect r, Profile& page);

}  // namespace game
