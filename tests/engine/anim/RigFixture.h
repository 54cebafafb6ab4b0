/*
 * Supplies the JSON text of a small rig and a helper that parses it, shared by the animation
 * tests. Those tests rely on its exact contents: the loader tests edit it by clip name and by
 * index, the pose tests use index 1 for the arm, and the drawing tests count vertices from the
 * body shape being first.
 */
#pragma once

#include <string>

#include "engine/anim/RigLoader.h"

namespace engine::test {

/// A two-bone rig with one looping and one single-shot clip, small enough
/// to read next to the tests that use it.
inline const char* const kTestRig = R"({
  "scale": 0.01,
  "palette": {"main": "#4080C0", "accent": "#E0E0E0"},
  "skins": {"red": {"main": "#FF0000"}},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "at": [0, 10]}
  ],
  "shapes": [
    {"name": "body", "bone": "root", "type": "ellipse", "at": [0, 20], "size": [10, 20], "color": "main"},
    {"name": "arm", "bone": "arm", "type": "capsule", "length": 30, "size": [4, 3], "color": "accent"}
  ],
  "clips": {
    "swing": {"duration": 1, "loop": true, "events": [[0, "start"], [0.5, "mid"], [1, "end"]],
              "bones": {"arm": {"rotate": [[0, 0], [1, 90]], "translate": [[0, 0, 0], [0.5, 10, -4], [1, 0, 0]]}}},
    "once": {"duration": 0.5, "events": [[0.25, "box_enable"], [0.5, "done"]],
             "bones": {"arm": {"rotate": [[0, 0], [0.5, 40]], "scale": [[0, 1, 1], [0.5, 2, 1]]}},
             "shapes": {"arm": {"visible": [[0, true], [0.3, false]]}}},
    "ease": {"duration": 1, "curve": "smooth", "bones": {"arm": {"rotate": [[0, 0], [1, 100], [1, 100, "stepped"]]}}},
    "steps": {"duration": 1, "curve": "stepped", "bones": {"arm": {"rotate": [[0, 0], [0.5, 50], [1, 80]]}}}
  }
})";

// Every call parses the text afresh. The path only names the source; the JSON comes from the
// constant above.
inline std::shared_ptr<const Rig> testRig() {
    return RigLoader::parse(kTestRig, "content/rigs/test.json");
}

}  // namespace engine::test
