// The hero's rig carries every clip the animation driver names, with the
// events the hero's action state depends on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Rig.h"
#include "engine/anim/RigCache.h"
#include "engine/anim/RigClip.h"
#include "game/battle/hero/HeroAnimationsControl.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Reads the hero's rig from the content folder and checks the order and times of the events in its
// clips, without running a battle. The clip names come from a HeroAnimationsControl object, so a
// name changed there without a matching clip shows up here. The tests go through clip(), events()
// and endsWithDone(), and a missing clip is reported as a failure by clip().
class HeroRig : public ::testing::Test {
  protected:
    engine::RigCache rigs{TW_SOURCE_DIR "/content/rigs"};
    game::HeroAnimationsControl names;

    const engine::RigClip& clip(const std::string& name) {
        const engine::RigClip* found = rigs.get("hero")->findClip(name);
        if (!found) ADD_FAILURE() << "no clip " << name;
        static const engine::RigClip none;
        return found ? *found : none;
    }
    std::vector<std::string> events(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : clip(name).events) out.push_back(e.name);
        return out;
    }
    /// The action ends exactly when the clip does, so the hero never waits on a held pose.
    void endsWithDone(const std::string& name) {
        const engine::RigClip& c = clip(name);
        // Stops this helper before back() is called on an empty list; the calling test goes on
        // with its next name.
        ASSERT_FALSE(c.events.empty()) << name;
        EXPECT_EQ(c.events.back().name, "done") << name;
        EXPECT_FLOAT_EQ(c.events.back().time, c.duration) << name;
    }
};

TEST_F(HeroRig, IdleAndWalkingOnlyMarkTheHeroFree) {
    EXPECT_THAT(events(names.idle), ElementsAre("start"));
    EXPECT_FLOAT_EQ(clip(names.idle).events.front().time, 0);
    EXPECT_TRUE(clip(names.idle).loop);
    EXPECT_TRUE(events(names.move).empty());
}

TEST_F(HeroRig, EveryPunchOpensAndClosesTheAttackBoxBeforeItEnds) {
    for (const std::string* name :
         {&names.punch1, &names.punch2, &names.punch3, &names.punchCombo, &names.sortRotation}) {
        const std::vector<std::string> e = events(*name);
        // Keeps the index size() - 2 below from wrapping round. With three events, index 1 is the
        // closing of the box and index 2 is "done".
        ASSERT_GE(e.size(), 3u) << *name;
        EXPECT_EQ(e.front(), "box_enable") << *name;
        EXPECT_EQ(e[e.size() - 2], "box_disable") << *name << ": the box is shut before the next action";
        endsWithDone(*name);
    }
}

TEST_F(HeroRig, ActionsEndWithDoneAndDeathNever) {
    for (const std::string* name : {&names.skill1, &names.skill2, &names.skill3, &names.skill4, &names.aura,
                                    &names.jump, &names.hit, &names.start, &names.longRotation})
        endsWithDone(*name);
    EXPECT_THAT(events(names.dead), Not(Contains("done"))) << "a dead hero must not stand up again";
}

TEST_F(HeroRig, TheJumpLandsAndTheSpinOutlastsItsSound) {
    EXPECT_THAT(events(names.jump), ElementsAre("cant_move", "can_move", "box_land", "done"));
    EXPECT_THAT(events(names.longRotation), ElementsAre("rotation_start", "rotation_end", "done"));
    // The spin starts its sound 0.1 s in, so the clip must last at least 3.7 s or the sound would
    // run on past it.
    EXPECT_GE(clip(names.longRotation).duration, 0.1f + 3.6f) << "the spin sound runs 3.6 s from 0.1 s";
    EXPECT_GE(clip(names.skill4).duration, 1.2f) << "the orb's camera shake comes 1.2 s in";
}

}  // namespace
