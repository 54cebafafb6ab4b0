#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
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

/// The result popup: pays what the battle collected, grades a victory with
/// stars by its time, keeps the level record and offers the next steps.
/// One per scene (the battle, and the main menu for the skip reward).
///
/// A defeat, a continue and a later victory show the result twice in one
/// battle; each showing pays only what the earlier ones of this battle have
/// not paid yet, so the takings are paid exactly once.
class GameResult : public SingletonBehaviour<GameResult> {
  public:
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
    int goldBonus = 0;  // shown only; never added to the gold
    /// Item codes of the item pickups collected this battle (or the skip reward's).
    std::vector<std::string> itemEat;
    std::vector<LootRow> rows;  // the rows listed by the last showing
    bool canMove = true;
    /// How far one drag slides the loot rows (canvas pixels).
    float slideStep = 106;
    bool canGetGift = true;
    bool can_click = false;
    int countTutorial = 0;
    bool stateUpgrade = false;

    static constexpr const char* storeUrl = "market://details?id=app.quelmark.tarrowind";

    /// Waits `timeDelay` seconds of game time, sets the time scale to 1 and
    /// shows the result (victory 3 s, defeat 2 s).
    void showStartCoroutine(bool isWin, float timeDelay);
    void show(bool isWin, float timeDelay) { showStartCoroutine(isWin, timeDelay); }
    /// Shows and pays the result at once.
    void show(bool isWin);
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

    /// Stars for a winning time: < 120 s three, < 210 s two, else one.
    static int starsFor(int seconds);
    /// The star bonus shown for 0..3 stars: 0, 50, 150, 500.
    static int bonusFor(int stars);

  private:
    /// What earlier showings of this battle already paid.
    struct Paid {
        int coin = 0;
        int ruby = 0;
        std::array<int, 12> materials{};
        size_t items = 0;
    };

    engine::Routine showRoutine(bool isWin, float timeDelay);
    void payTakings();
    void listLoot();
    void showVictory();
    void showDefeat();
    void writeRecord(bool isWin);
    void writeTexts();
    void leave(const std::string& scene);
    void slide(float dx);
    void playClick();

    Paid paid_;
};

}  // namespace game
