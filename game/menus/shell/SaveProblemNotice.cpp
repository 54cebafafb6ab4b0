/*
 * Polls the preference store on every update and mirrors its save problem in a red strip. build()
 * assembles the strip hidden, and onUpdate() shows, rewrites or hides it. The component sits on
 * the holder, not on the panel it toggles, so its own object stays active while the strip is
 * hidden.
 */
#include "game/menus/shell/SaveProblemNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ReadableSizes.h"
#include "game/data/Prefs.h"

namespace game {

SaveProblemNotice& SaveProblemNotice::build(engine::GameObject& canvas, engine::UiRect r) {
    auto& holder = engine::ui::node(canvas, "SaveProblem", r);
    // Its own canvas above every popup: the warning matters on any screen.
    auto& layer = holder.addComponent<engine::Canvas>();
    layer.overrideSorting = true;
    layer.setSorting(0, 90);
    auto& notice = holder.addComponent<SaveProblemNotice>();
    auto& background = engine::ui::panel(holder, "Panel", {0, 0, r.w, r.h}, {150, 30, 30, 235});
    background.raycastTarget = false;  // a notice, not a wall: play goes on beneath it
    notice.panel = &background.gameObject();
    notice.message =
        &engine::ui::label(*notice.panel, "Message", {12, 0, r.w - 24, r.h}, "", readable::minFontSize);
    notice.message->raycastTarget = false;
    notice.panel->setActive(false);
    return notice;
}

void SaveProblemNotice::onUpdate(float) {
    const std::string problem = Prefs::store().saveProblem();
    // Leaves the label alone while the report is unchanged. shown_ starts empty, which matches the
    // hidden panel from build(), so nothing happens until a first problem appears.
    if (problem == shown_) return;
    shown_ = problem;
    message->text = problem.empty() ? "" : lead + problem;
    panel->setActive(!problem.empty());
}

}  // namespace game
