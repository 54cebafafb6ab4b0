#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/ui/Sprite.h"
#include "game/extras/DontDestroyBehaviour.h"
#include "game/menus/levels/Chapter.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class HighScore;
class NotifierSelecmap;
struct GameSave;
struct MenuSelection;

/// The level map screen: three difficulties, four pages (two per chapter,
/// ten levels each) and the level nodes that open the pre-play sheet. One
/// per menu scene. Enabling the object is opening the screen.
///
/// Page p shows chapter p / 2 + 1, levels 1-10 on even pages and 11-20 on
/// odd ones. The page and the difficulty are kept across runs under
/// "LAST-STACK-LEVEL-ID" and "LAST-DIFFICUL".
class SelectLevel : public SingletonBehaviour<SelectLevel> {
  public:
    /// The map writes the player's choice into `selection`; `records` say
    /// which levels and difficulties are open.
    SelectLevel(MenuSelection& selection, const GameSave& save, HighScore& records)
        : selection_(selection), save_(save), records_(records) {}

    static constexpr int pageCount = 4;
    static constexpr int levelsPerChapter = 20;
    static constexpr int difficultyCount = 3;
    static constexpr const char* lastStackKey = "LAST-STACK-LEVEL-ID";
    static constexpr const char* lastDifficultKey = "LAST-DIFFICUL";
    static constexpr const char* needEasyText = "You must complete \"Easy mode\" !";
    static constexpr const char* needNormalText = "You must complete \"Normal\" mode !";
    static inline const std::array<std::string, 2> titles{"CHAPTER 1", "CHAPTER 2"};

    // --- scene references (not owned) ---
    engine::GameObject* prePlay = nullptr;
    NotifierSelecmap* notiferPanel = nullptr;
    std::vector<engine::GameObject*> levelsStack;  // the four pages
    engine::GameObject* nextBtn = nullptr;
    engine::GameObject* backBtn = nullptr;
    engine::Text* titleTxt = nullptr;
    engine::Image* bgChapterImg = nullptr;
    /// Difficulty tab images, one per difficulty.
    std::vector<engine::Image*> difficultIcons;

    // --- settings ---
    std::vector<Chapter> chapters;  // map 1 first
    std::array<engine::Color, difficultyCount> difficultColors{};
    std::vector<engine::SpriteRef> chapterSprites;  // one per chapter
    /// [0] the selected difficulty's tab, [1] the others.
    std::array<engine::SpriteRef, 2> difficultSprites;

    int curLevelStack = 0;

    /// Switches to difficulty `value` (0 Easy, 1 Normal, 2 Hard) when it is
    /// unlocked for the chapter shown: Normal needs a record of level c-20
    /// on Easy, Hard one on Normal. A locked one shows the panel's message
    /// and changes nothing. Stores the difficulty in force either way.
    void setDifficul(int value);
    void nextMap();
    void prevMap();
    /// Shows page curLevelStack (and stores it); falls back to Easy when the
    /// chapter's level 1 has no record at the difficulty below.
    void setActiveMap();
    /// Selects level `level` + 1 of the chapter shown and opens the sheet;
    /// a level outside 0..19 is refused with "NOT_EXIST", changing nothing.
    void selectLevel(int level);
    void setBtn();
    void setDifficulIcon();

    /// The chapter shown on the current page, 1-based.
    int chapterNumber() const { return curLevelStack / 2 + 1; }

  protected:
    void onEnable() override;

  private:
    void select(int value);
    bool difficultyUnlocked(int value) const;
    bool hasRecord(const std::string& levelName, int difficult) const;

    MenuSelection& selection_;
    const GameSave& save_;
    HighScore& records_;
};

}  // namespace game
