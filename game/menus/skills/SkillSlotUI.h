#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class SkillSave;
class SkillTreeManager;

/// One node of the skill tree: the skill's picture, which taps select it,
/// and the lines that leave it toward its successors.
class SkillSlotUI : public engine::Component {
  public:
    /// One line from this node to the node of `nextSkill`. The dark picture
    /// is always drawn; the light one covers it once both ends are learned.
    struct LineSkillUI {
        std::string nextSkill;
        engine::GameObject* dark = nullptr;
        engine::GameObject* light = nullptr;

        void show();
        void hide();
    };

    /// The catalogue code of the skill this node shows, set by the layout.
    std::string code;
    /// The node's saved record, fetched by init.
    SkillSave* skillSave = nullptr;
    /// The skill's picture: tinted grey while the skill cannot be learned.
    engine::Image* icon = nullptr;
    /// "N/10" under the picture.
    engine::Text* levelTxt = nullptr;
    /// The ring shown while the screen has this node selected.
    engine::GameObject* selected = nullptr;
    std::vector<LineSkillUI> line;
    SkillTreeManager* STM = nullptr;
    bool isLock = false;  // layout flag, read by no rule

    /// Remembers the screen and fetches the record; "NORMAL-ATK" also opens
    /// its successors (it is learned from the start). Then setUI. The basic
    /// attack's node selects itself when the screen has no selection yet.
    void init(SkillTreeManager& stm);
    /// Grey when the skill cannot be learned or upgraded; otherwise white,
    /// and a learned skill lights its lines to learned successors. Lines are
    /// never darkened again.
    void setUI();
    /// The line toward `code`, or nullptr.
    LineSkillUI* getLine(const std::string& code);
    /// The node was tapped: the screen selects its record.
    void onClick();
};

}  // namespace game
