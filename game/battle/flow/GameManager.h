#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "game/battle/flow/BattleContext.h"
#include "game/economy/BattleTakings.h"

namespace engine {
class AudioSource;
class FrameAnimator;
class GameObject;
class Image;
class Text;
class AsyncLoad;
}  // namespace engine

namespace game {

class Hero;
class Enemies;
class EnemiesDefine;
class LevelData;
class ButtonTimeCountDown;
class CameraFollow;
class RubyEat;
class ItemsDrop;
class MaterialItems;
class GameResult;
class Timer;
class BattleNotice;
class PetAnimation;
class EffectGame;
class BossLight;
class BattleImpacts;
class HitPause;
/// The controller of one battle (one run of the scene "GamePlay"): reads the
/// level, takes its enemies from the persistent pool, plays the intro,
/// releases the three turns and the boss through the section's doors,
/// decides victory and defeat, offers continues and forwards the player's
/// input to the hero.
///
/// Scene references are set by the scene builder before the first frame; all
/// of them are owned by the scene. Lives and dies with its scene.
class GameManager : public engine::Component {
  public:
    explicit GameManager(const BattleContext& context) : context_(context) {}

    /// The battle of the running scene; the newest created controller (a
    /// reloaded "GamePlay" supersedes the one it replaces). Null between battles.
    static GameManager* Instance;

    // --- state ---
    std::vector<Enemies*> enemiesTurn1, enemiesTurn2, enemiesTurn3;
    std::vector<Enemies*> listBoss;
    /// Released and not yet dead.
    std::vector<Enemies*> enemiesPlaying;
    bool hadBoss = false;
    /// Current turn: 0 before the first, then 1, 2, 3.
    int numGame = 0;
    int num_1s = 0;      // paced releases left at 1 s intervals
    int num_2s = 0;      // paced releases left at 3 s intervals
    int num_die = 0;     // releases left that a kill triggers
    int num_dieAll = 0;  // released together when the field empties
    /// Item codes of the level's scrolls (candidates of the single item drop).
    std::vector<std::string> _itemCode;
    std::vector<MaterialItems*> _materials;
    std::vector<ItemsDrop*> _itemsDrop;
    std::vector<RubyEat*> _rubies;
    int percentDropMaterial = 0;
    int levelHeroBefore = 0;
    int countWatchVideo_playAgain = 0;
    int countRuby_playAgain = 0;
    /// Prices of the 1st, 2nd and 3rd continue by ruby.
    std::array<int, 3> rubies_value{30, 60, 150};
    bool tutorialDone = false;
    bool isHeroDyingOut = false;
    bool isTestGame = false;
    /// The fireball rain has started in this battle (a continue resumes it).
    bool isAutoFire = false;
    /// Last move direction asked for: -1, 0, 1.
    int joytickArrow = 0;
    const EnemiesDefine* listEnemies = nullptr;

    // --- scene references (not owned) ---
    Hero* hero = nullptr;
    /// The pet; its rig root is what a summon places and shows.
    PetAnimation* _petAnim = nullptr;
    /// The fireball of the arena's fireball rain and the ring that marks,
    /// under the hero, where it is aimed.
    EffectGame* autoFire = nullptr;
    /// The template of the burst a boss leaves where it falls (copied at each boss's death).
    engine::GameObject* bossBurst = nullptr;
    engine::GameObject* ringTager = nullptr;
    /// [0] "TORNADO", [1] "FAST-PUNCH", [2] third skill, [3] "SUMMON", [4] AURA.
    std::array<ButtonTimeCountDown*, 5> btnTimeCountDowns{};
    /// Button pictures: [0] "FAST-PUNCH", [1]..[3] third skill variants, [4] "TORNADO", [5] "SUMMON".
    std::array<std::string, 6> spr_button{};
    engine::GameObject* doorLeft = nullptr;
    engine::GameObject* doorRight = nullptr;
    engine::GameObject* boxGameStart = nullptr;
    engine::GameObject* hand = nullptr;
    engine::FrameAnimator* pointAnimator = nullptr;
    engine::GameObject* mapTurnObj = nullptr;
    engine::GameObject* BossInfoObj = nullptr;
    engine::GameObject* warningBoss = nullptr;
    CameraFollow* cam = nullptr;
    /// The place's light, changed when the boss enters.
    BossLight* bossLight = nullptr;
    /// The sparks, bursts and dust of the blows.
    BattleImpacts* impacts = nullptr;
    /// The stop of a finishing blow.
    HitPause* hitPause = nullptr;
    engine::FrameAnimator* _animatorCamera = nullptr;
    engine::AudioSource* bgAudio = nullptr;
    engine::AudioSource* _audio = nullptr;
    engine::AudioSource* _audioClick = nullptr;
    engine::ClipPtr ui_start, _audioBossComing, _audioBgTurn1, _audioBgTurn2, _audioBgTurn3,
        _audioBgHeroDyingOut;
    engine::GameObject* popupGamePause = nullptr;
    engine::GameObject* shop = nullptr;
    engine::GameObject* tutorialGroup = nullptr;
    engine::GameObject* loadFake = nullptr;
    engine::GameObject* tipLoading = nullptr;
    engine::Image* loadingBar = nullptr;
    engine::Text* loadingStatus = nullptr;
    engine::SpriteRef spr_ruby;
    GameResult* gameResult = nullptr;
    Timer* timer = nullptr;
    /// The battle's notification popup (too few rubies, end of the tutorial).
    BattleNotice* notice = nullptr;
    /// The developer info panel's all-enemies text, when the scene has one.
    engine::Text* allEnemiesText = nullptr;

    /// The in-battle tutorial's name in the analytics.
    static constexpr const char* tutorialName = "GamePlay";

    /// What this battle has taken, counted while it is fought and paid by
    /// the economy at each result.
    BattleTakings takings;

    const BattleContext& context() const { return context_; }

    // --- battle flow ---
    void startGame();
    void checkGame(Enemies* obj);
    void instanceItem(float posX);
    void instanceMaterial(int codeMaterial, int num, float posX);
    void gameVictory();
    /// Defeat; nothing once the battle has been won.
    void gameLose();
    /// The last enemy has died: the battle is won, though its slow motion
    /// may still run.
    bool battleWon() const { return won_; }
    void continuePlay();
    /// Settles the takings and shows the result screen with the whole
    /// battle's outcome (after `timeDelay` seconds of game time).
    engine::Routine showResult(bool isWin, float timeDelay);
    void watchVideo();
    void continueRuby();
    void openShop();

    // --- input dispatch (on-screen controls, keys, the bot) ---
    void moveLeft();
    void moveRight();
    void idle();
    void jump();
    void jumpUp();
    void attackDown();
    void attackUp();
    void skillSingle();
    void skillUpgrade();
    void skillStarOrb();
    void callPetSupport();
    void aura();

    // --- the fireball rain ---
    /// Whether the boss fight of map `map`, level `level` brings the rain:
    /// the later levels of the second map.
    static bool firesAtBoss(int map, int level);
    /// Every 3 s, while the battle lasts: marks the hero's place with the
    /// ring and drops the fireball there.
    engine::Routine autoFireRepeat();
    static constexpr int fireballMap = 2;
    static constexpr int fireballFromLevel = 11;
    static constexpr float fireballEvery = 3;
    static constexpr float ringSeconds = 0.5f;

    // --- camera, sound ---
    void playCamAnimation(float _timeDelay, const std::string& _name);
    engine::Routine camAni(float timedelay, std::string _name);
    void playAudio(const engine::ClipPtr& _audioClip);
    void playAudioClick();
    void setVolumeCharacter(float _volume);
    void openPopupGamePause();
    void togglePause();
    void soundBgHeroDyingOutControl();
    void soundBgReset();
    engine::Routine delayAudioBg();

    // --- leaving ---
    void loadScene(const std::string& sceneName);
    void loadSceneHome() { loadScene("MainMenu"); }
    /// The background load started by loadScene, or nullptr before.
    engine::AsyncLoad* loading() const { return loading_; }

    /// Every enemy of the battle still waiting or on the field (the three
    /// turn lists, the bosses, the field).
    int enemiesLeft() const;
    /// The turn list of `numGame` (nullptr outside turns 1..3).
    std::vector<Enemies*>* currentTurn();

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate(float dt) override;
    void onDestroy() override;

  private:
    BattleContext context_;

    void applySceneSettings();
    engine::Routine intro();
    engine::Routine activeEnemy(float _time);
    engine::Routine warningBossRoutine();
    engine::Routine tutorialEnd();
    engine::Routine victoryRoutine();
    /// The analytics' level status of this battle: "Victory" or "Lose".
    void reportLevelStatus(const std::string& status);
    void startAutoFire();
    void stopAutoFire();
    void readLevelDataPooling();
    void buildEnemies(const std::vector<std::string>& triples, std::vector<Enemies*>& into, bool isBoss);
    void markDrops(const LevelData& level);
    void setupSkillButtons();
    void openGate(float boxX, float zoneRight);
    /// Draws a waiting enemy of `turn`, places it at `door` and brings it on the field.
    void release(std::vector<Enemies*>& turn, engine::GameObject* door);
    engine::GameObject* randomDoor();
    bool blocked() const;
    bool ready(int button) const;
    /// Button shown, input not blocked, its cooldown over.
    bool skillReady(int button) const;
    void playMusic(const engine::ClipPtr& clip);
    void readKeys();
    void handBack(std::vector<Enemies*>& list);
    void handBackAll();

    engine::AsyncLoad* loading_ = nullptr;
    bool won_ = false;
    int autoFireRoutine_ = 0;
};

}  // namespace game
