// Clips made in the background: handed out at once, playing when made.

#include <gtest/gtest.h>

#include <future>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The slow clip is made only once the test lets it.
std::promise<void> letSlowClipBeMade;
std::shared_future<void> slowClipMayBeMade = letSlowClipBeMade.get_future().share();

AudioClip slowClip() {
    slowClipMayBeMade.wait();
    return AudioClip("slow", 1, std::vector<float>(441, 0.5f));
}
AudioClip quickClip() {
    return AudioClip("quick", 2, std::vector<float>(882, 0.25f));
}

TEST(ClipLibrary, HandsOutAClipAtOnceAndItsSamplesArriveWhenMade) {
    ClipLibrary library({{"slow", slowClip}, {"quick", quickClip}}, ClipLibrary::Making::Background);
    const ClipPtr slow = library.find("slow");
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->name(), "slow");
    EXPECT_FALSE(slow->ready());

    // A voice asked to play it counts as playing while it is being made.
    Time time;
    NullAudioBackend backend(&time);
    const auto voice = backend.openVoice();
    backend.play(voice, slow, 1, false);
    time.advance(1);
    EXPECT_TRUE(backend.isPlaying(voice));

    letSlowClipBeMade.set_value();
    EXPECT_EQ(slow->frames(), 441u);  // waits for it
    EXPECT_TRUE(slow->ready());
    EXPECT_FLOAT_EQ(slow->samples()[0], 0.5f);
    EXPECT_EQ(library.find("quick")->channels(), 2);
    EXPECT_EQ(library.find("none"), nullptr);
    EXPECT_EQ(library.names(), (std::vector<std::string>{"slow", "quick"}));
}

TEST(ClipLibrary, ASilentLibraryMakesNothingAndKeepsTheNames) {
    static int made = 0;
    ClipLibrary library({{"counted",
                          [] {
                              ++made;
                              return quickClip();
                          }}},
                        ClipLibrary::Making::Silent);
    const ClipPtr clip = library.find("counted");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->ready());
    EXPECT_EQ(clip->name(), "counted");
    EXPECT_EQ(clip->frames(), 0u);
    EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace engine
