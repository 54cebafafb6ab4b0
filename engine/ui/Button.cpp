/*
 * Clicks a button from code, raising onClick only while usable() holds.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::press() {
    if (!usable()) return false;
    clicked();
    return true;
}

}  // namespace engine
