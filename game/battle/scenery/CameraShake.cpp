#include "game/battle/scenery/CameraShake.h"

#include <cmath>
#include <string>

#include "engine/anim/FrameAnimator.h"
#include "game/battle/tutorial/CameraFollow.h"

namespace game {

namespace {

struct Shake {
    float seconds;
    float amplitude;  // world units at the start
};
constexpr Shake shakes[4] = {{0.2f, 0.08f}, {0.3f, 0.16f}, {0.4f, 0.24f}, {0.6f, 0.36f}};

}  // namespace

void addCameraShakes(engine::FrameAnimator& animator, CameraFollow& follow) {
    for (int i = 0; i < 4; ++i) {
        const Shake s = shakes[i];
        animator.addState(
            "cameraVibrate" + std::to_string(i + 1),
            {.duration = s.seconds, .pose = [&follow, s](float t) {
                 // Two unrelated quick wobbles fading to rest at the state's end.
                 const float fade = s.amplitude * (1 - t / s.seconds);
                 follow.shake = {fade * std::sin(t * 71.f), fade * 0.7f * std::sin(t * 53.f + 1.3f)};
             }});
    }
}

}  // namespace game
