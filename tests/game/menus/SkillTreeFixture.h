/*
 * Drives the skill window by object paths built from root and a skill's code. Taps and payments go
 * through press, results are read back from the scene, and record and skill reach the saved and
 * defined data behind it. The window helpers look up objects under root, so openTree comes before
 * them.
 */
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"
#include "tests/game/menus/MenuFixture.h"

/// The real main menu with its skill tree, opened by the Skills button.
class SkillTreeFixture : public MenuFixture {
  protected:
    static constexpr const char* root = "Canvas/SkillTree";

    void SetUp() override {
        MenuFixture::SetUp();
        player().name = "Ayla";
    }
    void openTree() {
        openMenu();
        ASSERT_TRUE(press("Canvas/Menu/Skills"));
        step();
    }
    std::string nodePath(const std::string& code) {
        return std::string(root) + "/Tree/Content/Nodes/" + code;
    }
    /// Taps a node's picture, as a player does.
    void tap(const std::string& code) { ASSERT_TRUE(press(nodePath(code) + "/Icon")); }
    // True means the button could be pressed, not that a level was bought: a refusal or a warning
    // also follows a successful press.
    bool payGold() { return press(std::string(root) + "/Detail/Gold"); }
    bool payRuby() { return press(std::string(root) + "/Detail/Ruby"); }
    std::string detail(const std::string& name) { return text(std::string(root) + "/Detail/" + name); }
    bool detailShown(const std::string& name) { return shown(std::string(root) + "/Detail/" + name); }
    bool grey(const std::string& code) {
        return object(nodePath(code) + "/Icon").getComponent<engine::Image>()->color ==
               engine::Color{77, 77, 77, 255};
    }
    // A line object is named after both ends, as in "NORMAL-ATK>ADD-ATK", predecessor first.
    bool lineLit(const std::string& from, const std::string& to) {
        return shown(std::string(root) + "/Tree/Content/Lines/Light/" + from + ">" + to);
    }
    int pipsLit() {
        int lit = 0;
        for (int i = 1; i <= 10; ++i)
            lit += shown(std::string(root) + "/Detail/Pips/Pip" + std::to_string(i) + "/Lit");
        return lit;
    }
    // Returns the live record, so a test's write changes the save itself; code must name an
    // existing skill.
    game::SkillSave& record(const std::string& code) { return *data().skillData->getASkill(code); }
    const game::Skill& skill(const std::string& code) { return *data().skillDefine->getSkill(code); }
};
