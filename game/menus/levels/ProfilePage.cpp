/*
 * Builds the hidden profile page and the top bar button that opens it. Each row pairs a fixed
 * caption with an empty value text, whose address goes into the matching Profile member; Profile
 * writes the values whenever the page is enabled.
 */
#include "game/menus/levels/ProfilePage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/LevelWidgets.h"
#include "game/art/ReadableSizes.h"
#include "game/menus/levels/Profile.h"

namespace game {

Profile& buildProfilePage(engine::GameObject& canvasRoot) {
    using namespace LevelWidgets;
    auto& panel = addModal(canvasRoot, "Profile", {720, 600});
    auto& root = *panel.parent();
    // Hidden before Profile is added, so its first fill waits until the page is opened and its
    // texts are wired.
    root.setActive(false);
    auto& profile = root.addComponent<Profile>();
    addText(panel, "Title", {0.5f, 0}, {0, 44}, {400, 50}, 36, "PROFILE").bold = true;
    // Each row names the Profile member that receives its text. The captions below are matched by
    // index, so a new row needs an entry at the same place in both arrays.
    const std::pair<const char*, engine::Text * Profile::*> rows[] = {
        {"Name", &Profile::name_txt},
        {"FirstDate", &Profile::firstDate_txt},
        {"Level", &Profile::level_txt},
        {"Exp", &Profile::exp_txt},
        {"Highest", &Profile::hightesPassLevel_txt},
        {"Passed", &Profile::totalLevel_txt},
        {"Stars", &Profile::totalStar_txt},
        {"Kills", &Profile::totalKill_txt},
        {"Combo", &Profile::bestCombo_txt}};
    const char* captions[] = {"Name",          "First played", "Level", "Experience", "Highest level",
                              "Levels passed", "Stars",        "Kills", "Best combo"};
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Rows are 50 apart: the first at 110, the ninth at 110 + 400 = 510, still inside the 600
        // high panel.
        const float y = 110.f + 50.f * static_cast<float>(i);
        auto& caption = addText(panel, std::string(rows[i].first) + "Caption", {0, 0}, {200, y}, {300, 40},
                                24, captions[i], 0xFFE08AFF);
        caption.alignment = engine::TextAnchor::MiddleLeft;
        auto& value = addText(panel, rows[i].first, {0, 0}, {500, y}, {360, 40}, 24, "");
        value.alignment = engine::TextAnchor::MiddleLeft;
        // Without this assignment the member stays null and setUI passes over it.
        profile.*(rows[i].second) = &value;
    }
    addButton(root, "Close", {0.5f, 0.5f}, {310, -250}, {readable::minTouchSize, readable::minTouchSize}, "X",
              0xC0504DFF)
        .whenClicked([&root] { root.setActive(false); });
    return profile;
}

void addProfileButton(engine::GameObject& topBar, engine::UiRect r, Profile& page) {
    auto& face = engine::ui::node(topBar, "Profile", r);
    // Alpha 0 keeps the button's face invisible over the top bar.
    face.addComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
    // Activating the page runs Profile::onEnable, so reopening it after closing reads the figures
    // anew. The page is held by reference and must outlive this button.
    face.addComponent<engine::Button>().whenClicked([&page] { page.gameObject().setActive(true); });
}

}  // namespace game
