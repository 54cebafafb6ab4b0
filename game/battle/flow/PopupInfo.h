#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace game {

class EnemyInfo;

/// The battle scene's developer info panel (developer builds, --dev): the
/// hero's damage broken down, the enemies on the field, music tests, the
/// volumes and a jump to any level. One per battle scene, reached as `ins`.
class PopupInfo : public engine::Component {
  public:
    static inline PopupInfo* ins = nullptr;
    static constexpr const char* notNumberText = "select map la so";

    // --- scene references (not owned) ---
    engine::GameObject* parrent = nullptr;
    engine::GameObject* groupHero = nullptr;
    engine::GameObject* groupEnemies = nullptr;
    engine::GameObject* groupBgMusic = nullptr;
    engine::GameObject* groupBossMusic = nullptr;
    engine::GameObject* groupAllEnemies = nullptr;
    engine::GameObject* groupLevel = nullptr;
    engine::Text* heroTxt = nullptr;
    /// Container of the enemy rows.
    engine::GameObject* parrentTf = nullptr;
    /// Makes one enemy row under the container (set by the scene builder).
    std::function<EnemyInfo&(engine::GameObject& parent)> makeEnemyRow;
    engine::GameObject* bgMusicContainer = nullptr;
    engine::GameObject* bossMusicContainer = nullptr;
    /// Makes one music-test row under a container for a named clip.
    std::function<void(engine::GameObject& parent, const std::string& name, const engine::ClipPtr& clip,
                       bool boss)>
        makeMusicRow;
    std::vector<std::pair<std::string, engine::ClipPtr>> bgMusicClips, bossMusicClips;
    engine::InputField* txtMap = nullptr;
    engine::InputField* txtLevel = nullptr;
    engine::InputField* txtNumSkill = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;
    /// The panel's own sound source (music tests play on it).
    engine::AudioSource* audioSource = nullptr;
    /// Shows a notice (the battle's notification popup); may be empty.
    std::function<void(const std::string&)> showNotification;

    /// Fills the hero tab and the enemy rows, then shows the panel.
    void onShow();
    void btnHeroTab();
    void btnEnemiesTab();
    void btnBgMusic();
    void btnBossMusic();
    void btnAllEnemies();
    void btnLevel();
    void initBgMusic();
    void initBossMusic();
    void onMusicChange();
    void onSoundChange();
    /// Jumps to the level typed in txtMap and txtLevel.
    void btnPlay();
    void resume();
    void setNumSkill();

    /// The hero tab's text for the current player and skills.
    static std::string heroInfo();

  protected:
    void onCreate() override { ins = this; }
    void onDestroy() override;

  private:
    void showGroup(engine::GameObject* group);
    void listEnemies();
};

}  // namespace game
