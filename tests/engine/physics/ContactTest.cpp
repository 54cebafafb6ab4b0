/*
 * Tests collision contacts, from the overlap of two shapes up to the enter and exit callbacks. A
 * hero box at x = 0 and a coin circle at x = 5 start apart; tests move, resize, switch off or
 * destroy them, run a step and read the log. An entry such as Hero+coin means the object named
 * Hero began touching something tagged coin, and a minus sign marks the end. Contacts are found in
 * a step, so a change shows in the log only after the next one. The last test compares the number
 * of contacts with a pair-by-pair count over many moving shapes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "tests/engine/core/Recorder.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

struct Contacts : PhysicsFixture, ::testing::Test {
    GameObject& hero = object("Hero", "hero", 0);
    BoxCollider& heroBox = hero.addComponent<BoxCollider>(Vec2{1, 2});
    GameObject& coin = object("Coin", "coin", 5);
    CircleCollider& coinCircle = coin.addComponent<CircleCollider>(0.25f);
};

TEST_F(Contacts, BeginOncePerContactStartOnBothSidesAndEndOnSeparation) {
    steps(1);
    EXPECT_THAT(take(), IsEmpty());

    coin.transform().position.x = 0.6f;  // box edge 0.5 + radius 0.25: overlapping
    steps(3);
    // Three steps of overlap still give one entry per side.
    EXPECT_THAT(take(), ElementsAre("Hero+coin", "Coin+hero"));

    coin.transform().position.x = 0.8f;  // just apart
    steps(2);
    EXPECT_THAT(take(), ElementsAre("Hero-coin", "Coin-hero"));

    coin.transform().position.x = 0;
    steps(1);
    EXPECT_THAT(take(), ElementsAre("Hero+coin", "Coin+hero"));
}

// Each way of switching the coin's collider off and on again, with a step in
// between or within the same frame, starts a new contact; being off ends the
// old one without an exit callback.
struct Toggle {
    const char* name;
    std::function<void(Contacts&, bool on)> set;
    // GoogleTest finds this by argument lookup when it prints a parameter; without it the value
    // would be dumped as bytes.
    friend void PrintTo(const Toggle& t, std::ostream* os) { *os << t.name; }
};

class Retrigger : public Contacts, public ::testing::WithParamInterface<std::tuple<Toggle, bool>> {};

TEST_P(Retrigger, SwitchingAColliderOffAndOnStartsANewContact) {
    const auto& [toggle, stepWhileOff] = GetParam();
    coin.transform().position.x = 0;
    steps(1);
    EXPECT_THAT(take(), ElementsAre("Hero+coin", "Coin+hero"));

    toggle.set(*this, false);
    // Without this step the overlap looks the same before and after, so a begin cannot come from
    // comparing overlaps alone; the switching itself has to count.
    if (stepWhileOff) steps(1);
    EXPECT_THAT(take(), IsEmpty());
    toggle.set(*this, true);
    steps(2);
    EXPECT_THAT(take(), ElementsAre("Hero+coin", "Coin+hero"));
}

const Toggle toggles[] = {
    {"Component", [](Contacts& f, bool on) { f.coinCircle.setEnabled(on); }},
    {"Object", [](Contacts& f, bool on) { f.coin.setActive(on); }},
    {"Parent",
     [](Contacts& f, bool on) {
         // The first call, switching off, creates the parent; the call that switches on must find
         // the same one, so it is made only once.
         if (!f.coin.parent()) f.coin.setParent(&f.scene.createObject("Holder"));
         f.coin.parent()->setActive(on);
     }},
};

// Three ways times two orders make six cases, named like ComponentWithinOneFrame; GoogleTest needs
// the names unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Ways, Retrigger, ::testing::Combine(::testing::ValuesIn(toggles), ::testing::Bool()),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param).name) +
                                    (std::get<1>(p.param) ? "WithStepBetween" : "WithinOneFrame");
                         });

TEST_F(Contacts, CallbacksRunAfterTheWholeStep) {
    auto& slime = object("Slime", "enemy", 0.2f);
    slime.addComponent<BoxCollider>();
    // Hero, coin and slime now all overlap each other, which makes three pairs; the hero is in two
    // of them, hence two calls.
    coin.transform().position.x = 0;
    std::vector<size_t> seen;
    hero.getComponent<ContactProbe>()->onEnter = [&](GameObject&) { seen.push_back(world.contactCount()); };
    steps(1);
    // Three pairs begin in the step; the first callback already sees them all.
    EXPECT_THAT(seen, ElementsAre(3, 3));
}

TEST_F(Contacts, DestroyedObjectsEndContactsWithoutCallbacks) {
    coin.transform().position.x = 0;
    steps(1);
    take();
    coin.destroy();
    steps(1);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_EQ(world.contactCount(), 0u);
    EXPECT_EQ(world.colliderCount(), 1u);
}

TEST_F(Contacts, DestroyingTheOtherObjectFromACallbackDropsItsCallbacks) {
    auto& slime = object("Slime", "enemy", 0.2f);
    slime.addComponent<BoxCollider>();
    coin.transform().position.x = 0;
    // The hero collects the coin on touch: the coin must hear nothing more
    // and is gone once the contacts of the frame are delivered.
    std::string collected;
    hero.getComponent<ContactProbe>()->onEnter = [&](GameObject& other) {
        if (other.tag() != "coin") return;
        other.destroy();
        collected = other.name();  // still there until the delivery is over
    };
    steps(1);
    // Three pairs could give six entries; the three that involve the coin after the hero's call
    // are dropped, Slime+coin among them.
    EXPECT_THAT(take(), UnorderedElementsAre("Hero+coin", "Hero+enemy", "Slime+hero"));
    EXPECT_EQ(collected, "Coin");
    EXPECT_EQ(scene.find("Coin"), nullptr);
    steps(1);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Contacts, DisabledListenersAndSameObjectCollidersAreLeftOut) {
    hero.addComponent<CircleCollider>(0.5f);  // overlaps the hero's own box: no contact
    coin.getComponent<ContactProbe>()->setEnabled(false);
    coin.transform().position.x = 0;
    steps(1);
    EXPECT_THAT(take(), ElementsAre("Hero+coin", "Hero+coin"));  // one per hero collider
}

TEST_F(Contacts, ObjectsKeptAcrossScenesTouchThoseOfTheActiveScene) {
    auto& pooled = engine.scenes().persistentScene().createObject("Pooled");
    pooled.setTag("enemy");
    pooled.addComponent<BoxCollider>();
    steps(1);
    EXPECT_THAT(take(), ElementsAre("Hero+enemy"));
}

TEST_F(Contacts, NoContactBeginsWhileGameTimeIsStopped) {
    engine.time().setTimeScale(0);
    // An overlap made while time stands still is not lost; it begins with the first step after
    // time moves again.
    coin.transform().position.x = 0;
    steps(2);
    EXPECT_THAT(take(), IsEmpty());
    engine.time().setTimeScale(1);
    steps(1);
    EXPECT_THAT(take(), ElementsAre("Hero+coin", "Coin+hero"));
}

TEST_F(Contacts, ResizingABoxAtRunTimeStartsAContact) {
    coin.transform().position.x = 1.5f;
    steps(1);
    EXPECT_THAT(take(), IsEmpty());
    // Half the new width is 10, which reaches the coin at 1.5 without either object moving.
    heroBox.size = {20, 3};
    steps(1);
    EXPECT_THAT(take(), ElementsAre("Hero+coin", "Coin+hero"));
}

TEST_F(Contacts, OffsetFollowsScaleMirroringAndParents) {
    auto& rig = scene.createObject("Rig");
    rig.transform().position = {10, 1, 0};
    auto& arm = rig.createChild("Arm");
    arm.transform().scale = {2, 1, 1};
    // The arm's x scale doubles both offset and width: centre 10 + 2 = 12, spanning 11 to 13.
    auto& box = arm.addComponent<BoxCollider>(Vec2{1, 1}, Vec2{1, 0});  // centre 12, half width 1

    auto hitsArm = [&](float x) {
        auto hits = world.overlapPoint({x, 1});
        return std::find(hits.begin(), hits.end(), &box) != hits.end();
    };
    EXPECT_TRUE(hitsArm(12.9f));
    EXPECT_FALSE(hitsArm(9.5f));
    // Mirrored, it spans 7 to 9; the queries see this without a step in between.
    rig.transform().rotationY = 180;  // facing left: the box swings to x = 8
    EXPECT_TRUE(hitsArm(7.1f));
    EXPECT_FALSE(hitsArm(12));
}

// Colliders on layers that do not touch are never paired; the others keep
// theirs, and a refused layer number changes nothing.
TEST_F(Contacts, LayersThatDoNotTouchAreNeverPaired) {
    auto& pile = object("Pile", "coin", 0);
    // Pile and coin overlap fully on the same layer, so they would be a third contact if that
    // layer were allowed to touch itself.
    pile.addComponent<CircleCollider>(0.25f).setLayer(1);
    coinCircle.setLayer(1);
    coin.transform().position.x = 0;
    world.setLayersTouch(1, 1, false);
    steps(1);
    EXPECT_THAT(take(), UnorderedElementsAre("Hero+coin", "Coin+hero", "Hero+coin", "Pile+hero"));
    EXPECT_EQ(world.contactCount(), 2u);
    EXPECT_FALSE(world.layersTouch(1, 1));
    EXPECT_TRUE(world.layersTouch(0, 1));

    world.setLayersTouch(0, 1, false);  // the hero's layer and the coins' part: both contacts end
    steps(1);
    EXPECT_THAT(take(), UnorderedElementsAre("Hero-coin", "Coin-hero", "Hero-coin", "Pile-hero"));
    EXPECT_EQ(world.contactCount(), 0u);

    ErrorCapture errors;
    // 32 and -1 are out of range: each call logs one error and leaves the setting as it was.
    world.setLayersTouch(0, 32, true);
    coinCircle.setLayer(-1);
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_EQ(coinCircle.layer(), 1);
    EXPECT_FALSE(world.layersTouch(0, 32));
}

TEST(ColliderShape, OverlapAndContainment) {
    using K = ColliderShape::Kind;
    // The second pair of numbers in a shape is its half extents, or the radius for a circle.
    // Touching edges do not count as overlap. Circles of radius 1 offset by (1.4, 1.4) are about
    // 1.98 apart, under the limit of 2, while (1.5, 1.5) gives about 2.12.
    struct Case {
        const char* what;
        ColliderShape a, b;
        bool overlap;
    } cases[] = {
        {"boxes overlapping", {K::Box, {0, 0}, {1, 1}}, {K::Box, {1.5f, 1.5f}, {1, 1}}, true},
        {"boxes sharing an edge", {K::Box, {0, 0}, {1, 1}}, {K::Box, {2, 0}, {1, 1}}, false},
        {"boxes apart in y only", {K::Box, {0, 0}, {1, 1}}, {K::Box, {0, 3}, {1, 1}}, false},
        {"circles overlapping", {K::Circle, {0, 0}, {1, 1}}, {K::Circle, {1.4f, 1.4f}, {1, 1}}, true},
        {"circles apart on the diagonal",
         {K::Circle, {0, 0}, {1, 1}},
         {K::Circle, {1.5f, 1.5f}, {1, 1}},
         false},
        {"circle by a box side", {K::Box, {0, 0}, {1, 1}}, {K::Circle, {1.4f, 0}, {0.5f, 0.5f}}, true},
        {"circle off a box corner", {K::Box, {0, 0}, {1, 1}}, {K::Circle, {1.4f, 1.4f}, {0.5f, 0.5f}}, false},
        {"circle inside a box", {K::Circle, {0, 0}, {0.1f, 0.1f}}, {K::Box, {0, 0}, {5, 5}}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.what;
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap) << c.what << " (swapped)";
    }
    const ColliderShape circle{K::Circle, {0, 0}, {1, 1}};
    // The squares add up to 0.49 + 0.49 = 0.98, within the radius of 1; for 0.8 they give 1.28.
    EXPECT_TRUE(circle.contains({0.7f, 0.7f}));
    EXPECT_FALSE(circle.contains({0.8f, 0.8f}));  // inside its bounding box only
}

// The sweep starts from last step's order of left edges; colliders jumping
// past each other and switching on and off must still give every
// overlapping pair.
TEST_F(Contacts, SweepFindsExactlyThePairsABruteForceFinds) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-20, 20), y(-2, 2), size(0.1f, 3), nudge(-0.3f, 0.3f);
    std::vector<Collider*> all{&heroBox, &coinCircle};
    for (int i = 0; i < 150; ++i) {
        auto& o = scene.createObject("O" + std::to_string(i));
        o.transform().position = {x(rng), y(rng), 0};
        if (i % 2)
            all.push_back(&o.addComponent<BoxCollider>(Vec2{size(rng), size(rng)}));
        else
            all.push_back(&o.addComponent<CircleCollider>(size(rng) / 2));
    }
    for (int step = 0; step < 40; ++step) {
        // Starts at 2 to leave the hero and the coin in place. In each step about one in seven
        // jumps anywhere in -20 to 20 and the rest drift by at most 0.3, so the order of left
        // edges is partly kept and partly broken.
        for (size_t i = 2; i < all.size(); ++i) {
            auto& at = all[i]->transform().position;
            at.x = i % 7 == static_cast<size_t>(step) % 7 ? x(rng) : at.x + nudge(rng);
        }
        // Later, one switched off and another on: the count stays, the list changes.
        if (step >= 20) {
            all[2 + static_cast<size_t>(step) % 75]->setEnabled(step % 2 != 0);
            all[77 + static_cast<size_t>(step) % 75]->setEnabled(step % 2 == 0);
        }
        steps(1);
        size_t expected = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            // Starting at i + 1 counts each pair once. Each collider in the list sits on an object
            // of its own, so the rule against same-object contacts needs no place here.
            for (size_t j = i + 1; j < all.size(); ++j)
                expected +=
                    all[i]->enabled() && all[j]->enabled() && all[i]->shape().overlaps(all[j]->shape());
        }
        // Guards against a layout so sparse that the counts would agree without testing much.
        if (step == 0) {
            EXPECT_GT(expected, 50u);
        }
        ASSERT_EQ(world.contactCount(), expected) << "step " << step;
    }
}

}  // namespace
}  // namespace engine::test
