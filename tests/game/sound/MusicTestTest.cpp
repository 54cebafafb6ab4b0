/*
 * Tests one row of a music preview list: listening to a clip, then choosing it. The row works on
 * two audio sources, the background music and a shared preview, and on a pointer to the clip used
 * for the boss's arrival. onShow() fills the row and must come first, listen() plays the clip with
 * the background muted, and setup() stops the preview and puts the clip to use.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/sound/MusicTest.h"
#include "tests/game/sound/SoundFixture.h"

namespace game::test {
namespace {

class MusicPreview : public SoundFixture {
  protected:
    MusicPreview() {
        bg.setClip(menuMusic);
        bg.setLoop(true);
        bg.setVolume(0.8f);
        bg.play();
        row.nameLabel = &row.gameObject().addComponent<engine::Text>();
        row.bgAudioSource = &bg;
        // The row gets the address of the fixture's own pointer, so setup() can replace the boss
        // clip and the test sees the change here.
        row.audioBossComing = &bossComing;
    }
    engine::ClipPtr menuMusic = clip("menu"), bossMusic = clip("boss"), turnMusic = clip("turn");
    engine::ClipPtr bossComing = clip("oldBoss");
    // These references come from the scene made by the base class constructor, which has finished
    // before the members are initialised.
    engine::AudioSource& bg = source("Background");
    engine::AudioSource& preview = source("Preview");
    MusicTest& row = scene->createObject("Row").addComponent<MusicTest>();
};

TEST_F(MusicPreview, ListenPlaysTheClipWithTheBackgroundMuted) {
    row.onShow("Turn theme", &preview, turnMusic, false);
    EXPECT_EQ(row.nameLabel->text, "Turn theme");
    row.listen();
    EXPECT_TRUE(preview.isPlaying());
    EXPECT_EQ(preview.clip(), turnMusic);
    EXPECT_FLOAT_EQ(bg.volume(), 0);
}

TEST_F(MusicPreview, SetupMakesAnOrdinaryClipTheBackgroundMusic) {
    row.onShow("Turn theme", &preview, turnMusic, false);
    row.listen();
    row.setup();
    EXPECT_FALSE(preview.isPlaying());
    EXPECT_EQ(bg.clip(), turnMusic);
    EXPECT_TRUE(bg.isPlaying());
    EXPECT_FLOAT_EQ(bg.volume(), 1);
    // The background's new clip must be the last play the backend recorded, so it really started
    // again and was not just assigned.
    EXPECT_EQ(backend->plays().back().clip, "turn");
    EXPECT_EQ(bossComing->name(), "oldBoss");
}

TEST_F(MusicPreview, SetupMakesTheBossClipTheBossArrivalMusic) {
    row.onShow("Boss theme", &preview, bossMusic, true);
    row.listen();
    row.setup();
    EXPECT_EQ(bossComing, bossMusic);
    EXPECT_FALSE(preview.isPlaying());
    EXPECT_EQ(bg.clip(), menuMusic);  // the background keeps its music, back at full volume
    EXPECT_FLOAT_EQ(bg.volume(), 1);
}

}  // namespace
}  // namespace game::test
