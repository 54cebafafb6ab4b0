#include "game/menus/missions/MissionScreen.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/menus/missions/MissionWrapper.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

const std::vector<std::string> tabNames{"Missions", "Achievements"};
// The tabs sit a fingertip below the title bar (an 88-high bar holds BACK's
// touch area) and
// the lists start where the tabs' touch areas end.
constexpr float tabsTop = 106, pageTop = 176;

/// The screen of the menu scene being shown; cleared with it.
class MissionScreenHolder : public engine::Component {
  public:
    explicit MissionScreenHolder(const MissionScreen& screen) : screen(screen) {}
    MissionScreen screen;
    static inline MissionScreenHolder* instance = nullptr;

  protected:
    void onCreate() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

/// The two pages with their tabs, filling in `screen`'s lists.
void buildPages(GameObject& root, MissionScreen& screen, const GiftScreenContext& context) {
    std::vector<GameObject*> pages;
    for (const auto& name : tabNames) {
        pages.push_back(&ui::node(root, name, {0, pageTop, 1280, 720 - pageTop}));
        pages.back()->setActive(false);
    }
    auto& tabs = ui::node(root, "Tabs", {20, tabsTop, 1240, 52});
    ItemWidgets::addTabs(tabs, tabNames, 260, [pages](int chosen) {
        for (size_t i = 0; i < pages.size(); ++i) pages[i]->setActive(static_cast<int>(i) == chosen);
    });
    auto& missions = pages[0]->addComponent<MissionWrapper>(context);
    missions.init(addQuestList(*pages[0], "List", {20, 0, 1240, 720 - pageTop}));
    screen.missions = &missions;
    auto& achievements = pages[1]->addComponent<AchievementWrapper>(context);
    achievements.init(addQuestList(*pages[1], "List", {20, 0, 1240, 720 - pageTop}));
    screen.achievements = &achievements;
    pages[0]->setActive(true);
}

}  // namespace

MissionScreen MissionScreen::build(GameObject& canvas, const GiftScreenContext& context) {
    MissionScreen screen;
    GameObject& root = ItemWidgets::addScreen(canvas, "Missions", "Missions");
    screen.root = &root;
    // The lists are made the first time the screen opens; the holder's
    // copy is the one that learns them.
    auto& holder = root.addComponent<MissionScreenHolder>(screen);
    root.buildOnFirstUse([&holder, context](GameObject& made) { buildPages(made, holder.screen, context); });
    return screen;
}

void MissionScreen::open(int page) const {
    root->setActive(true);
    root->find("Tabs/" + tabNames.at(static_cast<size_t>(page)))->getComponent<engine::Button>()->press();
}

const MissionScreen* MissionScreen::Instance() {
    return MissionScreenHolder::instance ? &MissionScreenHolder::instance->screen : nullptr;
}

}  // namespace game
