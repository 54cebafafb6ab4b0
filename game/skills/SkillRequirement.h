#pragma once

#include <string>

namespace game {

class Skill;
class SkillSave;

/// What the skill tree asks before a skill can be learned.
namespace SkillRequirement {
constexpr const char* previousSkillText = "You must unlock previous skill!";
constexpr const char* lineClosedText = "You chosen another skill line!";

/// Why `save` (the record of `skill`) cannot be learned yet, in the skill
/// tree's words; empty when every condition is met.
std::string text(const SkillSave& save, const Skill& skill);
}  // namespace SkillRequirement

}  // namespace game
