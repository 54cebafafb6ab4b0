/*
 * Looks up a rig's parts by name. Bones, shapes, skins and colours share one linear search that
 * yields a list index, or -1 when absent, while clips come from a hash map as a pointer or null.
 */
#include "engine/anim/Rig.h"

#include <algorithm>

namespace engine {
namespace {

template <class List, class Name>
int indexOf(const List& list, const std::string& name, Name nameOf) {
    // If a name occurs twice, the first entry wins.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return nameOf(e) == name; });
    return it == list.end() ? -1 : int(it - list.begin());
}

}  // namespace

int Rig::findBone(const std::string& name) const {
    // The explicit reference return type avoids copying a string for each comparison.
    return indexOf(bones, name, [](const RigBone& b) -> const std::string& { return b.name; });
}
int Rig::findShape(const std::string& name) const {
    return indexOf(shapes, name, [](const RigShape& s) -> const std::string& { return s.name; });
}
int Rig::findSkin(const std::string& name) const {
    return indexOf(skinNames, name, [](const std::string& s) -> const std::string& { return s; });
}
int Rig::findColor(const std::string& name) const {
    return indexOf(colorNames, name, [](const std::string& s) -> const std::string& { return s; });
}
// The pointer leads into this rig, so callers must keep the rig alive while using it.
const RigClip* Rig::findClip(const std::string& name) const {
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

}  // namespace engine
