/*
 * Checks rig loading at three levels: parsing a JSON string, the cache that hands out rigs by
 * name, and the rigs kept in the source tree. The fault cases start from the shared fixture rig,
 * change one part and compare the text of the RigError that comes out. The last test reads the
 * real content and holds it to a list of clip, event and skin names, so it can fail after a
 * content edit with no change in the code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/RigCache.h"
#include "engine/anim/RigError.h"
#include "tests/engine/anim/RigFixture.h"

namespace engine::test {
namespace {

using nlohmann::json;

/// The fixture rig with one part replaced, parsed as content/rigs/x.json.
std::string broken(const std::function<void(json&)>& edit) {
    // The fixture is parsed afresh on each call, so one case's edit cannot leak into the next.
    json rig = json::parse(kTestRig);
    edit(rig);
    try {
        RigLoader::parse(rig.dump(), "content/rigs/x.json");
    } catch (const RigError& e) {
        return e.what();
    }
    // This text matches none of the expected prefixes, so a rig that loads in spite of its fault
    // fails its case and shows why.
    return "(loaded)";
}

TEST(RigLoader, FaultsAreErrorsNamingTheFileAndThePart) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        // Compared as a prefix. The "wrong type" row stops after the clip's name and leaves the
        // rest of the wording open.
        const char* message;
    };
    const Case cases[] = {
        {"clip without duration", [](json& r) { r["clips"]["once"].erase("duration"); },
         "content/rigs/x.json: clip 'once': no duration"},
        {"zero duration", [](json& r) { r["clips"]["once"]["duration"] = 0; },
         "content/rigs/x.json: clip 'once': duration must be positive"},
        {"clip keys an unknown bone", [](json& r) { r["clips"]["swing"]["bones"]["tail"] = json::object(); },
         "content/rigs/x.json: clip 'swing': unknown bone 'tail'"},
        {"shape on a missing bone", [](json& r) { r["shapes"][1]["bone"] = "leg"; },
         "content/rigs/x.json: shape 'arm': unknown bone 'leg'"},
        {"unknown parent", [](json& r) { r["bones"][1]["parent"] = "spine"; },
         "content/rigs/x.json: bone 'arm': unknown parent 'spine' (parents come first)"},
        {"event after the end",
         [](json& r) {
             // The braces build the JSON array [0.7, "late"], a time and a name. The time comes
             // back in the message with six decimals, as 0.700000.
             r["clips"]["once"]["events"].push_back({0.7, "late"});
         },
         "content/rigs/x.json: clip 'once': event 'late': time 0.700000 outside the clip"},
        {"keys going back",
         [](json& r) {
             // nlohmann turns a braced list of pairs into an object only if each pair starts with
             // a string. These start with numbers, so this stays an array of keys, the second at
             // 0.2 behind the first at 0.5.
             r["clips"]["swing"]["bones"]["arm"]["rotate"] = {{0.5, 1}, {0.2, 2}};
         },
         "content/rigs/x.json: clip 'swing': bone 'arm': times must not go back"},
        {"unknown colour", [](json& r) { r["shapes"][0]["color"] = "gold"; },
         "content/rigs/x.json: shape 'body': unknown colour 'gold'"},
        {"skin of an unknown colour", [](json& r) { r["skins"]["red"]["fur"] = "#FFFFFF"; },
         "content/rigs/x.json: skin 'red': unknown colour 'fur'"},
        {"clip of an unknown shape", [](json& r) { r["clips"]["once"]["shapes"]["tail"] = json::object(); },
         "content/rigs/x.json: clip 'once': unknown shape 'tail'"},
        {"wrong type", [](json& r) { r["clips"]["once"]["duration"] = "long"; },
         "content/rigs/x.json: clip 'once': "},
    };
    for (const auto& c : cases) EXPECT_THAT(broken(c.edit), ::testing::StartsWith(c.message)) << c.what;
}

TEST(RigLoader, MissingOrMalformedFilesNameTheFile) {
    // The inner catch checks the text and rethrows, so EXPECT_THROW still sees the exception and
    // also fails if nothing is thrown.
    EXPECT_THROW(
        {
            try {
                RigLoader::load("content/rigs/none.json");
            } catch (const RigError& e) {
                EXPECT_STREQ(e.what(), "content/rigs/none.json: cannot open the file");
                throw;
            }
        },
        RigError);
    // A bare string is valid JSON but not an object, so this fault arises past the syntax check
    // and must still name the file.
    EXPECT_THAT(broken([](json& r) { r = "not a rig"; }), ::testing::StartsWith("content/rigs/x.json: "));
    try {
        // Text cut off in mid-array fails in the JSON parser itself. It has to surface as a
        // RigError, since another exception type would escape the catch below.
        RigLoader::parse("{\"bones\": [", "content/rigs/y.json");
        ADD_FAILURE() << "truncated JSON loaded";
    } catch (const RigError& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith("content/rigs/y.json: not valid JSON"));
    }
}

TEST(RigCache, LoadsEachRigOnceAndRetriesAfterAFault) {
    RigCache cache(TW_SOURCE_DIR "/content/rigs");
    const auto hero = cache.get("hero");
    // Equal pointers show that the second call returned the same rig, not a second load of it.
    EXPECT_EQ(cache.get("hero"), hero);
    EXPECT_THROW(cache.get("missing"), RigError);
    // The second call must throw again, not return an empty entry left behind by the first.
    EXPECT_THROW(cache.get("missing"), RigError);

    // A rig read elsewhere is handed out without reading its file.
    RigCache elsewhere("no/such/folder");
    // The folder does not exist, so get can only succeed from what keep stored.
    elsewhere.keep("hero", hero);
    EXPECT_EQ(elsewhere.get("hero"), hero);
}

/// The game's behaviours wait for these clip and event names; a rig edit
/// that drops one would leave a fighter stuck.
TEST(RigContent, EveryRigLoadsWithTheClipsAndEventsTheGameUses) {
    RigCache cache(TW_SOURCE_DIR "/content/rigs");
    EXPECT_THAT(cache.loadAll(), ::testing::IsSupersetOf({"boss", "effect", "enemy", "hero", "pet"}));
    // Returns the clip's event names in their stored order. A missing clip is reported here,
    // because its empty list would otherwise satisfy the IsEmpty checks below.
    auto events = [&](const std::string& rig, const std::string& clip) {
        std::vector<std::string> names;
        const RigClip* c = cache.get(rig)->findClip(clip);
        EXPECT_NE(c, nullptr) << rig << " " << clip;
        if (c)
            for (const auto& e : c->events) names.push_back(e.name);
        return names;
    };
    // The hero's own clips and events are checked with the hero.
    using ::testing::ElementsAre;
    for (const char* rig : {"enemy", "boss"}) {
        EXPECT_THAT(events(rig, "attack"), ElementsAre("box_enable", "box_disable", "control", "done"))
            << rig;
        EXPECT_THAT(events(rig, "hit"), ElementsAre("done")) << rig;
        EXPECT_THAT(events(rig, "die"), ::testing::IsEmpty()) << rig;  // "done" would stand a corpse back up
        // The result is dropped: the call is made for the helper's check that the clip exists.
        events(rig, "idle");
        events(rig, "walk");
    }
    // Unlike ElementsAre, this accepts further events and any order.
    EXPECT_THAT(events("boss", "skill"),
                ::testing::IsSupersetOf({"skill_enable", "skill_disable", "control", "done"}));
    EXPECT_THAT(events("pet", "fly"), ElementsAre("done"));
    EXPECT_THAT(events("pet", "attack"), ::testing::IsEmpty());
    EXPECT_THAT(events("effect", "slash"), ElementsAre("effect_done"));
    EXPECT_THAT(events("effect", "impact"), ElementsAre("effect_done"));
    EXPECT_GE(cache.get("hero")->findSkin("AURA"), 0);
    EXPECT_GE(cache.get("enemy")->skinNames.size(), 4u);
}

}  // namespace
}  // namespace engine::test
