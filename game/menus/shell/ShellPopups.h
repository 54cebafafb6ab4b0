#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LevelUpPopup;
class NotificationPopup;
class OutOfSlotItem;
class RateUs;

/// The menu's popups, built hidden under the canvas root in the order they
/// stack (later ones draw over earlier ones). Object paths from the root:
///   EnterName/Panel/Name, EnterName/Panel/Ok
///   Notification/Panel/Ok        OutOfSlot/Panel/Ok
///   RateUs/Panel/Box/Rate, RateUs/Panel/Box/Later
///   QuitGame/Panel/Rate, QuitGame/Panel/Quit, QuitGame/Panel/Cancel
///   Settings/Panel/Music, Settings/Panel/Sound, Settings/Panel/Close
///   Bonus3Ruby/Panel/Ok
struct ShellPopups {
    engine::GameObject* enterName = nullptr;
    NotificationPopup* notification = nullptr;
    OutOfSlotItem* outOfSlot = nullptr;
    RateUs* rateUs = nullptr;
    engine::GameObject* quitGame = nullptr;
    engine::GameObject* settings = nullptr;
    engine::GameObject* bonus3Ruby = nullptr;

    static ShellPopups build(engine::GameObject& canvasRoot);
};

/// The level-up popup (hidden) under `canvas`, whose object path from it is
/// LevelUp/Group/Panel/Ok.
LevelUpPopup& buildLevelUpPopup(engine::GameObject& canvas);

/// The notice box under `canvasRoot`, built hidden: Notification/Panel with
/// its Content, Value, Image and Ok. The menu and the battle show the same one.
NotificationPopup& buildNotificationPopup(engine::GameObject& canvasRoot);

}  // namespace game
