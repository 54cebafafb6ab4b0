#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/RenderFrame.h"
#include "game/economy/BattleOutcome.h"
#include "game/extras/DontDestroyBehaviour.h"

namespace engine {
class AudioSource;
class FrameAnimator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class GiftClaims;
class HighScore;
class PlayerData;
class TutorialData;
class VolumeSettings;
struct GameSave;
struct GameServices;
struct MenuSelection;

/// What the result screen reads and where its buttons lead.
struct ResultContext {
    PlayerData& player;
    HighScore& records;
    const TutorialData& tutorial;
    MenuSelection& selection;
    GameSave& save;
    GameServices& services;
    const VolumeSettings& volumes;
    /// Pays the end-of-battle gift.
    GiftClaims& gifts;
};

/// The result popup: shows what a battle (or a skip ticket) paid, its stars
/// and the level record, and offers the next steps. It pays nothing itself:
/// the economy has paid the outcome before it is shown. One per scene (the
/// battle, and the main menu for the skip reward).
class GameResult : public SingletonBehaviour<GameResult> {
  public:
    explicit GameResult(const ResultContext& context) : context_(context) {}

    /// One loot row: a material (index 0..11 and count) or an item code.
    struct LootRow {
        int material = -1;
        int count = 0;
        std::string itemCode;
    };
    /// Builds a loot row's widgets under the row container. Set by the
    /// screen builder; without one the rows are only listed in `rows`.
    using RowMaker = std::function<void(engine::GameObject& parent, const LootRow& row)>;

    // --- scene references (not owned) ---
    engine::GameObject* popup = nullptr;
    engine::GameObject* groupWin = nullptr;
    engine::GameObject* groupLose = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtRecord = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Text* txtRuby = nullptr;
    engine::Text* txtExp = nullptr;
    engine::Text* txtBonus = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Image* levelSlider = nullptr;
    /// States "oneStar", "twoStar", "threeStar".
    engine::FrameAnimator* starAnimator = nullptr;
    engine::GameObject* _secondStarGold = nullptr;
    engine::GameObject* _thirdStarGold = nullptr;
    engine::GameObject* scrollParrent = nullptr;
    RowMaker child;      // material rows
    RowMaker childItem;  // item rows
    engine::AudioSource* _audio = nullptr;
    engine::ClipPtr audio_victory, audio_defeat;
    engine::AudioSource* _audioClick = nullptr;
    engine::AudioSource* _audioBG = nullptr;
    engine::GameObject* giftGroup = nullptr;
    engine::Image* img_btnGift = nullptr;
    engine::Image* btnWatchVideo = nullptr;
    engine::Image* btnRuby = nullptr;
    engine::Text* txtButtonRuby = nullptr;
    /// The battle controller; null in the main menu.
    GameManager* _gameManager = nullptr;
    engine::GameObject* panelTutorial = nullptr;
    engine::Text* txtTutorial = nullptr;
    engine::GameObject* btnNextWin = nullptr;
    engine::GameObject* btnRateWin = nullptr;
    /// States "openUpgrade", "closeUpgrade".
    engine::FrameAnimator* groupUpgrade = nullptr;
    engine::GameObject* groupUpgradeObj = nullptr;

    // --- state ---
    int timeRemaining = 0;  // this battle's time, seconds
    int timeRecord = 0;     // the record shown, seconds
    int numStar = 0;
    int goldBonus = 0;          // the star bonus, paid with the rest of the outcome
    std::vector<LootRow> rows;  // the rows listed by the last showing
    bool canMove = true;
    /// How far one drag slides the loot rows (canvas pixels).
    float slideStep = 106;
    bool canGetGift = true;
    bool can_click = false;
    int countTutorial = 0;
    bool stateUpgrade = false;

    static constexpr const char* storeUrl = "market://details?id=app.quelmark.tarrowind";

    /// Shows an outcome the economy has paid: a whole battle (every part
    /// of it across continues) or a skip ticket's reward.
    void show(const BattleOutcome& outcome);
    /// The outcome shown last.
    const BattleOutcome& outcome() const { return outcome_; }
    void checklevelUp();
    /// The next step of the result screen's explanation.
    void showTutorial();
    void setColorButtonGift();

    void btnNext();
    /// In the battle: back to the menu. In the menu (after a skip) the
    /// result closes and the level map it was opened from shows again.
    void btnLoadSceneHome();
    void btnRateUs();
    void btnGift();
    void btnUpgrade();
    void btnSkillTree();
    void btnItemUpgrade();
    void dragLeft();
    void dragRight();

  private:
    void listLoot();
    void showVictory();
    void showDefeat();
    void writeTexts();
    void leave(const std::string& scene);
    void slide(float dx);
    void playClick();
    bool menuTutorialPending() const;

    /// A button picture shown as built while it can be used and darkened
    /// to half once it cannot; the built colour is read at the first showing.
    struct ButtonLook {
        std::optional<engine::Color> built;
        void show(engine::Image* image, bool usable);
    };
    ButtonLook videoLook_, rubyLook_, giftLook_;

    ResultContext context_;
    BattleOutcome outcome_;
};

}  // namespace game
