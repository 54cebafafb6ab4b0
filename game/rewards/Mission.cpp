/*
 * Fills the target number into task texts by plain text replacement.
 */
#include "game/rewards/Mission.h"

namespace game {

std::string replaceValue(const std::string& text, const std::string& value) {
    static const std::string placeholder = "#VALUE";
    std::string out = text;
    // The search resumes behind the inserted value, so a value containing the placeholder cannot
    // loop forever.
    for (size_t at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder, at + value.size()))
        out.replace(at, placeholder.size(), value);
    return out;
}

std::string Mission::getDetail() const {
    return replaceValue(detail, std::to_string(number));
}

}  // namespace game
