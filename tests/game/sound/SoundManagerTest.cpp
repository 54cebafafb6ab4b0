/*
 * Checks which clip each sound name plays, and how loud, by reading the plays recorded by the
 * audio backend. The menu player keeps a volume in memory, which changes when it starts, refreshes
 * or hears a settings change, while the shop player goes by the stored volume at each call. Tests
 * therefore write the store either before the player starts or between calls, depending on which
 * of the two they examine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/ClipLibrary.h"
#include "engine/ui/Slider.h"
#include "game/sound/GameClips.h"
#include "game/sound/Setting.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SpecialSoundManager.h"
#include "tests/game/sound/SoundFixture.h"

namespace game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

// The order matters: the expected lists of volumes and clips below are matched position by
// position.
const char* const soundNames[] = {"ButtonClick", "PayRuby", "PayGold", "PayPurchaser",
                                  "PopUpOpen",   "Unlock",  "Back"};

class SoundManagerTest : public SoundFixture {
  protected:
    /// A menu sound player with its two sources and a clip per sound name
    /// (named after the sound), started.
    SoundManager& menuPlayer() {
        // The sources and clips are assigned before step(), because the player starts in that step
        // and applies the stored music volume to its source.
        auto& music = source("Music");
        auto& effects = source("Effects");
        auto& manager = scene->createObject("SoundManager").addComponent<SoundManager>();
        manager.bgAudioSource = &music;
        manager.audioSource = &effects;
        for (const char* name : soundNames) manager.clips[name] = clip(name);
        step();
        return manager;
    }
    std::vector<float> volumesOfEverySound(SoundManager& manager) {
        // Earlier plays are cleared first, so the result holds only this round. A sound that is
        // not played adds no entry, and a silent player gives an empty list.
        backend->clearPlays();
        for (const char* name : soundNames) manager.playAudio(name);
        std::vector<float> volumes;
        for (const auto& play : backend->plays()) volumes.push_back(play.volume);
        return volumes;
    }
};

// Only the missing entry is filled in: SOUND_VOLUME becomes 1, while the stored 0.3 for the music
// is neither overwritten nor ignored.
TEST_F(SoundManagerTest, FirstStartStoresFullVolumesAndKeepsStoredOnes) {
    store->setFloat("MUSIC_VOLUME", 0.3f);
    auto& manager = menuPlayer();
    EXPECT_FLOAT_EQ(store->getFloat("SOUND_VOLUME"), 1);
    EXPECT_FLOAT_EQ(store->getFloat("MUSIC_VOLUME"), 0.3f);
    EXPECT_FLOAT_EQ(manager.volume, 1);
    EXPECT_FLOAT_EQ(manager.bgAudioSource->volume(), 0.3f);
}

TEST_F(SoundManagerTest, TheMusicStartsAtTheStoredVolumeFromItsFirstSample) {
    struct Case {
        std::optional<float> stored;
        float heard;
    };
    // The cases are a stored zero, a stored middle value and no stored value, which counts as 1.
    // At zero the music still has to be playing, only unheard.
    for (const Case c : {Case{0.0f, 0}, Case{0.4f, 0.4f}, Case{std::nullopt, 1}}) {
        SCOPED_TRACE(c.heard);
        backend->clearPlays();
        if (c.stored)
            store->setFloat("MUSIC_VOLUME", *c.stored);
        else
            store->deleteKey("MUSIC_VOLUME");
        auto& music = source("Music");
        music.setClip(clip("musicMenu"));
        music.setLoop(true);
        auto& manager = scene->createObject("SoundManager").addComponent<SoundManager>();
        manager.bgAudioSource = &music;
        step();
        ASSERT_FALSE(backend->plays().empty());
        // The first recorded play is the one examined, so music that began at another volume and
        // was corrected afterwards would fail.
        EXPECT_THAT(backend->plays()[0], FieldsAre(::testing::_, "musicMenu", c.heard, true, false));
        EXPECT_TRUE(music.isPlaying());
        // Both objects are destroyed, and a step is run, before the next case creates its own
        // under the same names.
        manager.gameObject().destroy();
        music.gameObject().destroy();
        step();
    }
}

TEST_F(SoundManagerTest, EachSoundPlaysOnceOverTheEffectSourceAtVolumeTimesItsFactor) {
    store->setFloat("SOUND_VOLUME", 0.5f);
    auto& manager = menuPlayer();
    // With a stored volume of 0.5 the factors are 0.8 for ButtonClick (0.4), 1.3 for PopUpOpen
    // (0.65), 2 for Unlock (1.0) and 1 for the others.
    EXPECT_THAT(volumesOfEverySound(manager), ElementsAre(0.4f, 0.5f, 0.5f, 0.5f, 0.65f, 1.0f, 0.5f));
    for (const auto& play : backend->plays()) EXPECT_TRUE(play.oneShot) << play.clip;
    EXPECT_EQ(backend->plays()[5].clip, "Unlock");
}

TEST_F(SoundManagerTest, UnknownNamesAndVolumeZeroPlayNothing) {
    store->setFloat("SOUND_VOLUME", 0);
    auto& manager = menuPlayer();
    EXPECT_THAT(volumesOfEverySound(manager), IsEmpty());
    // The volume is raised so that the silence that follows can only come from the names.
    // "buttonClick" differs from a known name by its first letter alone, so matching is
    // case-sensitive.
    manager.volume = 1;
    for (const char* name : {"", "buttonClick", "Victory"}) manager.playAudio(name);
    EXPECT_THAT(backend->plays(), IsEmpty());
}

// The player read volume 1 when it started. Plain playAudio() still uses that after the store
// changes, and only the refreshing call picks up 0.25.
TEST_F(SoundManagerTest, RefreshRereadsTheStoredVolumeBeforePlaying) {
    auto& manager = menuPlayer();
    store->setFloat("SOUND_VOLUME", 0.25f);
    manager.playAudio("Back");
    manager.playAudioWithRefresh("Back");
    EXPECT_THAT(backend->plays(), ElementsAre(FieldsAre(::testing::_, "Back", 1.0f, false, true),
                                              FieldsAre(::testing::_, "Back", 0.25f, false, true)));
}

TEST_F(SoundManagerTest, SettingsSaveStoresSlidersAndUpdatesListeningPlayers) {
    store->setFloat("SOUND_VOLUME", 0.6f);
    store->setFloat("MUSIC_VOLUME", 0.7f);
    auto& manager = menuPlayer();
    auto& popup = scene->createObject("Setting");
    auto& music = popup.createChild("Music").addComponent<engine::Slider>();
    auto& sound = popup.createChild("Sound").addComponent<engine::Slider>();
    auto& setting = popup.addComponent<Setting>();
    setting.musicSlider = &music;
    setting.soundSlider = &sound;
    // The sliders have to be assigned before this step, in which the popup starts and sets them
    // from the store.
    step();
    EXPECT_FLOAT_EQ(music.value(), 0.7f);  // the stored volumes are shown
    EXPECT_FLOAT_EQ(sound.value(), 0.6f);

    // No step() follows the change, so both the store and the player must be updated within
    // setValue() itself.
    sound.setValue(0.2f);  // a slider change saves at once
    EXPECT_FLOAT_EQ(store->getFloat("SOUND_VOLUME"), 0.2f);
    EXPECT_FLOAT_EQ(manager.volume, 0.2f);
    music.setValue(0.1f);
    EXPECT_FLOAT_EQ(manager.bgAudioSource->volume(), 0.1f);

    // The store still takes 0.9, but the disabled player keeps the 0.2 it last heard.
    manager.setEnabled(false);  // a disabled player stops listening
    sound.setValue(0.9f);
    EXPECT_FLOAT_EQ(manager.volume, 0.2f);
    EXPECT_FLOAT_EQ(store->getFloat("SOUND_VOLUME"), 0.9f);
}

TEST_F(SoundManagerTest, ClipsComeFromTheLibraryByName) {
    // The library is static, so it is built once per process, and it must be provided before the
    // player starts. The player's own `clips` stay unset here, so each clip found has to come from
    // the library.
    static const auto library =
        std::make_shared<engine::ClipLibrary>(gameClips(), engine::ClipLibrary::Making::Silent);
    engine.provide<engine::ClipLibrary>(library);
    auto& manager = scene->createObject("SoundManager").addComponent<SoundManager>();
    manager.audioSource = &source("Effects");
    step();
    for (const char* name : soundNames) manager.playAudio(name);
    std::vector<std::string> clips;
    for (const auto& play : backend->plays()) clips.push_back(play.clip);
    // Library names are not simply the sound names with a small first letter: PayPurchaser plays
    // "purchase" and PopUpOpen plays "popupOpen".
    EXPECT_THAT(clips,
                ElementsAre("buttonClick", "payRuby", "payGold", "purchase", "popupOpen", "unlock", "back"));
}

class SpecialSoundManagerTest : public SoundFixture {
  protected:
    // This player is handed the session's volumes on construction and has one field per clip in
    // place of a map. No step() is run before it is used.
    SpecialSoundManager& shopPlayer() {
        auto& manager =
            scene->createObject("SpecialSoundManager").addComponent<SpecialSoundManager>(session->volumes);
        manager.audioSource = &source("Effects");
        manager.goldClip = clip("gold");
        manager.rubyClip = clip("ruby");
        manager.popupClip = clip("popup");
        manager.clickClip = clip("click");
        return manager;
    }
};

// Nine calls leave five plays. Unlock, Back and the empty name have no clip here, and the last
// PayGold is dropped at volume 0. PayPurchaser shares the click clip, and PopUpOpen plays at the
// plain 0.5 without the menu player's factor.
TEST_F(SpecialSoundManagerTest, PlaysItsFourClipsAtTheVolumeStoredAtEachCall) {
    auto& manager = shopPlayer();
    store->setFloat("SOUND_VOLUME", 0.5f);
    for (const char* name : {"PayGold", "PayRuby", "PopUpOpen", "ButtonClick", "Unlock", "Back", ""})
        manager.playAudio(name);
    store->setFloat("SOUND_VOLUME", 0.3f);
    manager.playAudio("PayPurchaser");
    store->setFloat("SOUND_VOLUME", 0);
    manager.playAudio("PayGold");
    EXPECT_THAT(backend->plays(), ElementsAre(FieldsAre(::testing::_, "gold", 0.5f, false, true),
                                              FieldsAre(::testing::_, "ruby", 0.5f, false, true),
                                              FieldsAre(::testing::_, "popup", 0.5f, false, true),
                                              FieldsAre(::testing::_, "click", 0.5f, false, true),
                                              FieldsAre(::testing::_, "click", 0.3f, false, true)));
}

}  // namespace
}  // namespace game::test
