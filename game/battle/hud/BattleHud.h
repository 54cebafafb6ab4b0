#pragma once

#include <array>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BossInfo;
class ButtonTimeCountDown;
class GameManager;
class GamePausePopup;
class GameResult;
struct ResultContext;
class MoveController;
class Timer;
class TutorialGamePlay;
class UIHeroInfo;

/// The widgets of the battle screen built by buildBattleHud. Every pointer
/// is owned by the scene (children of the canvas root given to the builder).
struct BattleHud {
    UIHeroInfo* heroInfo = nullptr;
    Timer* timer = nullptr;
    /// [0] "TORNADO", [1] "FAST-PUNCH", [2] third skill, [3] "SUMMON", [4] AURA
    /// (the order of GameManager::btnTimeCountDowns).
    std::array<ButtonTimeCountDown*, 5> skillButtons{};
    engine::Button* btnAttack = nullptr;
    engine::Button* btnJump = nullptr;
    engine::Button* btnPause = nullptr;
    /// Own canvases of the controls, lifted above the tutorial overlay.
    engine::Canvas* joystickCanvas = nullptr;
    engine::Canvas* attackCanvas = nullptr;
    engine::Canvas* jumpCanvas = nullptr;
    std::array<engine::Canvas*, 5> skillCanvases{};
    MoveController* moveLeft = nullptr;
    MoveController* moveRight = nullptr;
    engine::GameObject* bossBar = nullptr;
    BossInfo* bossInfo = nullptr;
    engine::GameObject* warningBoss = nullptr;
    engine::GameObject* mapTurnObj = nullptr;
    engine::GameObject* hand = nullptr;
    GamePausePopup* pause = nullptr;
    GameResult* result = nullptr;
    engine::GameObject* tutorialGroup = nullptr;
    TutorialGamePlay* tutorial = nullptr;
    engine::GameObject* loadFake = nullptr;
};

/// Builds the whole battle screen under `canvasRoot` (which gets the
/// Canvas and a stretched RectTransform: the 1280x720 logical canvas,
/// letterboxed; everything is anchored to the canvas edges so taller phone
/// shapes keep it on screen) and wires `gm`'s screen references: the
/// cooldown buttons, turn indicator, turn map, boss bar, boss warning,
/// hand, pause popup, tutorial overlay, result popup, clock and loading
/// cover. The buttons and keys call gm's input operations. Call it from the
/// scene builder before the first frame, after gm's object exists.
BattleHud buildBattleHud(engine::GameObject& canvasRoot, GameManager& gm, const ResultContext& results);

// The parts, each built under `parent` and wired into `gm` where it has a
// reference for it. buildBattleHud calls them in drawing order.

/// Hit-point and experience bars with the level, and the combo counter.
UIHeroInfo& buildHeroInfo(engine::GameObject& parent);
/// The battle clock at the top centre, with its time-out picture.
Timer& buildBattleClock(engine::GameObject& parent, GameManager& gm);
/// Move control, attack, jump and the five skill buttons with their
/// cooldown overlays, locked looks and key hints; the pause button.
void buildControls(engine::GameObject& parent, GameManager& gm, BattleHud& hud);
/// Boss bar (filled by BossInfo), the turn indicator and the boss banner.
void buildTurnWidgets(engine::GameObject& parent, GameManager& gm, BattleHud& hud);
/// The pause popup with the sound and music sliders (inactive).
GamePausePopup& buildPausePopup(engine::GameObject& parent, GameManager& gm);
/// The result popup with stars, loot rows and buttons (inactive).
GameResult& buildResultPopup(engine::GameObject& parent, const ResultContext& context, GameManager* gm);
/// The tutorial overlay (active only while the first battle is not done).
TutorialGamePlay& buildTutorialOverlay(engine::GameObject& parent, GameManager& gm, const BattleHud& hud);
/// The loading cover with its tip, bar and progress text.
engine::GameObject& buildLoadingScreen(engine::GameObject& parent, GameManager& gm);

}  // namespace game
