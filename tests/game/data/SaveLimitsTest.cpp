// What a model operation may write: a name as long as the name field lets a
// player type, and never a save the store refuses to read back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "game/data/GameError.h"
#include "game/player/PlayerData.h"
#include "game/sound/VolumeSettings.h"
#include "tests/game/GameFixture.h"

namespace {

using SaveLimitsTest = GameFixture;

// Repeats a whole piece, which may be a character of several bytes; the `std::string(n, c)`
// constructor can repeat only a single byte.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST_F(SaveLimitsTest, ANameHoldsSixteenCharactersAndALongerOneChangesNothing) {
    auto& player = *data().playerData;
    // The limit counts characters, not bytes: sixteen two-byte characters make 32 bytes and are
    // taken, while seventeen three-byte ones are refused. The last case, about 70 MiB, must be
    // refused in the same way as a name that is one character too long.
    const struct {
        std::string name;
        bool taken;
    } cases[] = {
        {"", true},
        {repeat("a", 16), true},
        {repeat("\xC3\xA9", 16), true},  // 16 characters of two bytes each
        {repeat("a", 17), false},
        {repeat("\xE6\x9D\xB1", 17), false},
        {std::string(70u << 20, 'n'), false},
    };
    for (const auto& c : cases) {
        // Every case starts from the same known name, and the stored text is read after it, so a
        // refused name can be checked against both.
        player.setName("Before");
        const std::string stored = store().getString("PlayerData");
        if (c.taken) {
            player.setName(c.name);
            EXPECT_EQ(player.name, c.name);
            continue;
        }
        try {
            player.setName(c.name);
            // Reached only if `setName` did not throw. It records a failure without ending the
            // test.
            ADD_FAILURE() << "a name of " << c.name.size() << " bytes was taken";
        } catch (const game::GameError& e) {
            EXPECT_EQ(e.code(), "NAME_TOO_LONG");
        }
        EXPECT_EQ(player.name, "Before");
        EXPECT_EQ(store().getString("PlayerData"), stored);
    }
}

TEST_F(SaveLimitsTest, AChangeThatWouldOutgrowTheReadableSaveIsRefusedAndTheSaveStillLoads) {
    auto& player = *data().playerData;
    player.setName("Kai");
    const int gold = player.gold;
    // Another key takes all the room but a few bytes.
    const std::size_t room = engine::PrefStore::maxFileSize - store().fileSize();
    // Forty bytes are held back for the key and whatever else the store writes around the value.
    store().setString("FILLER", std::string(room - 40, 'x'));
    // Closes the rest of the gap a byte at a time, until at most two bytes are free. The longer
    // name below needs twelve more than "Kai", so it cannot fit.
    while (store().fileSize() < engine::PrefStore::maxFileSize - 2) {
        std::string more = store().getString("FILLER") + "x";
        store().setString("FILLER", std::move(more));
    }
    try {
        player.setName("Kai the Longest");
        ADD_FAILURE() << "a write past the readable size was taken";
    } catch (const game::GameError& e) {
        EXPECT_EQ(e.code(), "SAVE_TOO_LARGE");
    }
    // The refused write must also be undone in memory, or the game would show a name that the save
    // does not hold.
    EXPECT_EQ(player.name, "Kai");
    EXPECT_LE(store().fileSize(), engine::PrefStore::maxFileSize);
    // The earlier size is the store's own figure; flushing first lets the next line measure the
    // real file.
    ASSERT_TRUE(store().flush());
    EXPECT_LE(std::filesystem::file_size(store().file()), engine::PrefStore::maxFileSize);

    restart();
    EXPECT_EQ(data().playerData->name, "Kai");
    EXPECT_EQ(data().playerData->gold, gold);
    EXPECT_TRUE(store().hasKey("FILLER"));
}

// A volume is a float within 0..1; anything else stored under its key reads
// as full volume and is stored so, with one error line, and a slider or
// console cannot store one.
TEST_F(SaveLimitsTest, AStoredVolumeThatIsNotOneIsSetToFullAndNoneOutsideIsStored) {
    using game::VolumeSettings;
    // The last case is a matter of type, not range: 0 would be a valid volume as a float, but
    // stored as an int it is rejected too.
    const std::pair<const char*, std::function<void(engine::PrefStore&)>> damages[] = {
        {"NaN", [](auto& s) { s.setFloat(VolumeSettings::soundKey, std::nanf("")); }},
        {"text", [](auto& s) { s.setString(VolumeSettings::soundKey, "loud"); }},
        {"above 1", [](auto& s) { s.setFloat(VolumeSettings::soundKey, 3.5f); }},
        {"an int", [](auto& s) { s.setInt(VolumeSettings::soundKey, 0); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        damage(store());
        std::vector<std::string> errors;
        engine::Log::setSink([&](std::string_view line, bool isError) {
            if (isError) errors.emplace_back(line);
        });
        restart();
        // A few frames run while the sink is still set, so errors logged after the start itself
        // are counted as well.
        game().run(0.1);
        engine::Log::setSink(nullptr);
        EXPECT_EQ(VolumeSettings::current().sound(), 1.0f);
        EXPECT_EQ(store().formatted(VolumeSettings::soundKey), "1");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("SOUND_VOLUME is not a volume"), std::string::npos) << errors[0];
    }
    auto& volumes = VolumeSettings::current();
    volumes.setMusic(0.25f);
    // NaN is tried separately because every ordered comparison with it is false, so a check
    // written as "below 0 or above 1" would let it through. The value kept, 0.25, is exact in
    // binary and can be compared with ==.
    for (float bad : {std::nanf(""), -0.5f, 1.5f}) {
        EXPECT_THROW(volumes.setMusic(bad), game::GameError);
        EXPECT_EQ(volumes.music(), 0.25f);
    }
}

}  // namespace
