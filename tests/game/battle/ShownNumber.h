#pragma once

#include <algorithm>

#include "game/effects/NumberRise.h"
#include "game/effects/ResourceImage.h"
#include "game/effects/Set_number_show.h"
#include "game/effects/WorldSprite.h"

/// The number a floating display's world slots show in `palette`: its
/// digits in order; -1 when none shows or a shown slot holds a picture of
/// another palette.
inline int shownNumber(const game::NumberRise& display, const game::ResourceImage::Digits& palette) {
    int value = 0;
    bool any = false;
    for (const game::WorldSprite* slot : display.digits()->NumWorld) {
        if (!slot->enabled() || !slot->sprite) continue;
        const auto it = std::find(palette.begin(), palette.end(), slot->sprite);
        if (it == palette.end()) return -1;
        value = value * 10 + static_cast<int>(it - palette.begin());
        any = true;
    }
    return any ? value : -1;
}
