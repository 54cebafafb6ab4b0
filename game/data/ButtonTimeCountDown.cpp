#include "game/data/ButtonTimeCountDown.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void ButtonTimeCountDown::onEnable() {
    // Only the first enable resets, so a later one leaves a running cooldown alone.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    timeCount = time;  // no cooldown running
    if (img) img->fillAmount = 0;
    if (txt) txt->text.clear();
}

void ButtonTimeCountDown::onUpdate(float dt) {
    if (timeCount >= time) return;
    timeCount += dt;
    const float remaining = time - timeCount;
    ratio = remaining / time;
    // The text shows tenths of a second: it is written again only when
    // the shown tenth changes.
    const float shown = std::round(remaining * 10) / 10;
    if (shown != timeShow) {
        timeShow = shown;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(shown));
        if (txt) txt->text = buf;
    }
    if (ratio > 1) ratio = 1;
    if (ratio < 0) {
        ratio = 0;
        if (txt) txt->text.clear();
    }
    if (img) img->fillAmount = ratio;
}

}  // namespace game
