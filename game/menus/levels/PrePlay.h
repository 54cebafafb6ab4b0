#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "game/battle/flow/PlayPath.h"
#include "game/extras/DontDestroyBehaviour.h"
#include "game/menus/levels/LevelMapScreen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Economy;
class GameResult;
struct BattleOutcome;
struct GameAssets;
class LevelData;

/// The pre-play sheet of the selected level: what may drop, the gold and
/// experience bonus, the description, and three ways on - play (10 energy),
/// skip (a skip ticket; pays an estimate at once through the menu's result
/// popup) and a rewarded video that strengthens the hero for the next
/// battle. One per menu scene; enabling the object fills it.
class PrePlay : public SingletonBehaviour<PrePlay> {
  public:
    explicit PrePlay(const LevelMapContext& context)
        : context_(context), playPath_(context.player, context.inventory) {}

    // --- scene references (not owned) ---
    std::vector<engine::Image*> scrollIcons;
    std::vector<engine::Text*> scrollNames;
    std::vector<engine::Image*> materialIcons;
    std::vector<engine::Text*> materialNames;
    engine::Text* goldBonus = nullptr;
    engine::Text* expBonus = nullptr;
    /// Activated to load the battle scene.
    engine::GameObject* canvasLoading = nullptr;
    engine::Text* name = nullptr;
    engine::Text* des = nullptr;
    /// The level's star times and the player's record at the difficulty.
    engine::Text* starTimes = nullptr;
    engine::Text* record = nullptr;
    engine::GameObject* notEnoughtStamina = nullptr;
    engine::GameObject* notEnoughtSkip = nullptr;
    /// Says why a level not yet won at the difficulty cannot be skipped.
    engine::GameObject* skipLocked = nullptr;
    engine::GameObject* vidNotReady = nullptr;
    engine::GameObject* watchVideoBtn = nullptr;
    std::vector<engine::Text*> nameHightScoreTxts;
    std::vector<engine::Text*> timeHightScoreTxts;
    engine::GameObject* outSlotItems = nullptr;
    /// The menu's result popup, which shows what a skip paid.
    GameResult* gameResult = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Text* skipCaption = nullptr;
    std::vector<engine::GameObject*> modeTitles;  // one per difficulty

    /// The skip button's tint: as built while a skip is open, greyed and
    /// faded while the level is not won at the difficulty.
    static constexpr engine::Color skipOpenTint{255, 255, 255, 255};
    static constexpr engine::Color skipLockedTint{120, 120, 130, 160};
    static constexpr engine::Color skipOpenCaption{255, 255, 255, 255};
    static constexpr engine::Color skipLockedCaption{150, 150, 160, 255};
    static constexpr const char* skipLockedText =
        "Win this level on this difficulty first: only a won level can be skipped.";

    /// The selected level; null until a level asset was found.
    const LevelData* levelData = nullptr;
    /// What the inventory warning interrupted: "PLAY", "SKIP" or empty.
    std::string checkSlotFrom;

    /// How the last play, skip or ignore ended (for the console and tests).
    enum class Result {
        None,
        Loading,
        Skipped,
        OutOfSlots,
        NotEnoughEnergy,
        NotEnoughSkip,
        SkipLocked,
        NoLevel  // the selection names no level: nothing is charged
    };
    Result lastResult = Result::None;

    /// Fills the sheet from "GameData/LevelData/" + map + "-" + level; a
    /// missing asset leaves the previous content.
    void init();
    /// Pays 10 energy and starts the loading screen; the inventory warning
    /// first when fewer than 3 material slots are free, the energy warning
    /// (nothing spent) when energy is short.
    void play();
    /// Skips the level for a skip ticket: the economy pays the estimate and
    /// the result popup shows it. `checkSlot` false skips the inventory check. Only a
    /// level won with a star at the difficulty can be skipped (the rule of
    /// the skip button, kept for every caller).
    void onSkipClick(bool checkSlot);
    /// Goes on past the inventory warning with the interrupted action.
    void onIgnore();
    /// A rewarded video for +10 % hit points, damage and defence in the
    /// battles started before the level map is opened again.
    void watchVideo();

  protected:
    void onEnable() override;

  private:
    void startPlay(PlayPath::Outcome outcome);
    /// The selected map and level name a level of the game.
    bool selectionExists() const;
    void fillDrops();
    bool canSkip() const;
    void showSkipState();
    void payEstimate();
    /// What a skip of the selected level gives: the estimate, every
    /// material the level lists and one of its scrolls, graded by the
    /// level's record time.
    BattleOutcome skipOutcome();

    LevelMapContext context_;
    PlayPath playPath_;
};

}  // namespace game
