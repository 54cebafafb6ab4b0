/*
 * Exercises a scene's object tree: when objects are freed, how instantiate copies a tree, how
 * scene systems are stepped, and how components, objects and world positions are looked up. Small
 * component types leave evidence behind, such as a call count or a note written on destruction,
 * which the tests read back. Creating, copying and destroying objects outside a step takes effect
 * at once, so only the test of systems advances the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Counts its own onCreate calls, so a copy can show that the callback ran exactly once on it.
struct Health : Cloneable<Health> {
    int points = 10;
    int created = 0;
    void onCreate() override { ++created; }
};

// Derives from Component directly instead of Cloneable, which is what makes instantiate() leave it
// out.
struct NotCopyable : Component {};

struct Counter : SceneSystem {
    explicit Counter(Scene& s) : scene(s) {}
    void step(float) override { ++steps; }
    Scene& scene;
    int steps = 0;
};

struct SceneTest : EngineFixture, ::testing::Test {};

// Notes its id when it is freed.
struct FreedNote : Component {
    FreedNote(std::vector<std::string>& freed, std::string id) : freed(freed), id(std::move(id)) {}
    // Noting it in the destructor records the actual release of the component, not the onDestroy
    // callback. The vector must therefore outlive every object that carries one.
    ~FreedNote() override { freed.push_back(id); }
    std::vector<std::string>& freed;
    std::string id;
};

TEST_F(SceneTest, EachDestroyedObjectIsFreedWithItsChildrenAndNoOther) {
    std::vector<std::string> freed;
    std::vector<GameObject*> objects;
    for (const char* id : {"0", "1", "2", "3", "4"}) {
        objects.push_back(&scene.createObject(id));
        objects.back()->addComponent<FreedNote>(freed, id);
    }
    objects[2]->createChild("2a").addComponent<FreedNote>(freed, "2a");
    objects[3]->dontDestroyOnLoad();
    engine.scenes().loadScene("Test");  // 3 moves to the scene kept across loads
    EXPECT_THAT(freed, ::testing::UnorderedElementsAre("0", "1", "2", "2a", "4"));
    freed.clear();

    // The fixture's scene reference still names the scene loaded first, so new objects go through
    // the active scene.
    Scene& next = *engine.scenes().activeScene();
    std::vector<GameObject*> fresh;
    for (const char* id : {"5", "6", "7", "8"}) {
        fresh.push_back(&next.createObject(id));
        fresh.back()->addComponent<FreedNote>(freed, id);
    }
    fresh[0]->createChild("5a").addComponent<FreedNote>(freed, "5a");
    // Takes from the middle, the front and the back, plus the object kept across the load, so that
    // removing one is checked wherever it stands among its siblings. The exact match also fixes
    // the order: 5 is freed before its child's 5a.
    const std::pair<GameObject*, std::vector<std::string>> destroys[] = {{fresh[1], {"6"}},
                                                                         {fresh[0], {"5", "5a"}},
                                                                         {objects[3], {"3"}},
                                                                         {fresh[3], {"8"}},
                                                                         {fresh[2], {"7"}}};
    for (const auto& [object, expected] : destroys) {
        object->destroy();
        EXPECT_EQ(freed, expected);
        freed.clear();
    }
}

TEST_F(SceneTest, InstantiateCopiesTheTreeFromADormantTemplateScene) {
    Scene templates(engine, "Templates", /*dormant=*/true);
    auto& enemy = templates.createObject("Enemy");
    enemy.setTag("Enemy");
    enemy.transform().position = {1, 2, 0};
    auto& hp = enemy.addComponent<Health>();
    hp.points = 42;
    auto& weapon = enemy.createChild("Weapon");
    // Switched off on the template, so the copy must come out inactive too: its recorder logs
    // create but no enable.
    weapon.setActive(false);
    weapon.addComponent<Recorder>(log, "weapon");
    EXPECT_EQ(hp.created, 0);  // a dormant scene runs no callbacks
    EXPECT_TRUE(log.empty());

    auto& holder = scene.createObject("Holder");
    GameObject& copy = scene.instantiate(enemy, &holder);
    hp.points = 1;  // the copy is independent of the template

    EXPECT_EQ(copy.path(), "Holder/Enemy");
    EXPECT_EQ(copy.tag(), "Enemy");
    EXPECT_EQ(copy.transform().position, (Vec3{1, 2, 0}));
    auto* copiedHp = copy.getComponent<Health>();
    ASSERT_NE(copiedHp, &hp);
    EXPECT_EQ(copiedHp->points, 42);
    EXPECT_EQ(copiedHp->created, 1);
    auto* copiedWeapon = copy.find("Weapon");
    ASSERT_NE(copiedWeapon, nullptr);
    EXPECT_FALSE(copiedWeapon->activeSelf());
    EXPECT_EQ(copiedWeapon->getComponent<Recorder>()->label(), "weapon");
    EXPECT_THAT(take(), ElementsAre("weapon.create"));
}

TEST_F(SceneTest, InstantiateLeavesOutComponentsThatCannotBeCopied) {
    auto& templ = scene.createObject("T");
    templ.addComponent<NotCopyable>();
    templ.addComponent<Health>();
    ErrorCapture errors;
    GameObject& copy = scene.instantiate(templ);
    // One component is left: Health. The skipped type does not stop the rest of the copy, and the
    // transform is not counted.
    EXPECT_EQ(copy.components().size(), 1u);
    EXPECT_NE(copy.getComponent<Health>(), nullptr);
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("'T' cannot be copied")));
}

TEST_F(SceneTest, SystemsAreCreatedOnceAndSteppedAfterUpdates) {
    auto& counter = scene.system<Counter>();
    EXPECT_EQ(&scene.system<Counter>(), &counter);
    EXPECT_EQ(&counter.scene, &scene);
    int updatesSeenBySystem = -1;
    scene.createObject("O").addComponent<Recorder>(log, "o").onUpdateHook = [&](Recorder&) {
        // Reads the count before the system steps in the same frame: 0 in the first, 1 in the
        // second.
        updatesSeenBySystem = counter.steps;
    };
    steps(2);
    EXPECT_EQ(counter.steps, 2);
    EXPECT_EQ(updatesSeenBySystem, 1);
}

// Distinct component types, more of them than getComponent remembers answers for.
template <int N>
struct Part : Component {};

TEST_F(SceneTest, GetComponentAnswersRightWhenAskedForManyTypesInTurn) {
    auto& o = scene.createObject("O");
    auto& p0 = o.addComponent<Part<0>>();
    auto& p2 = o.addComponent<Part<2>>();
    auto& p4 = o.addComponent<Part<4>>();
    auto& p6 = o.addComponent<Part<6>>();
    EXPECT_EQ(o.getComponent<Part<0>>(), &p0);
    EXPECT_EQ(o.getComponent<Part<1>>(), nullptr);
    EXPECT_EQ(o.getComponent<Part<0>>(), &p0);
    // Even numbers are present and odd ones absent, so found and missing answers alternate while
    // earlier ones are pushed out and asked for again.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(o.getComponent<Part<0>>(), &p0);
        EXPECT_EQ(o.getComponent<Part<1>>(), nullptr);
        EXPECT_EQ(o.getComponent<Part<2>>(), &p2);
        EXPECT_EQ(o.getComponent<Part<3>>(), nullptr);
        EXPECT_EQ(o.getComponent<Part<4>>(), &p4);
        EXPECT_EQ(o.getComponent<Part<5>>(), nullptr);
        EXPECT_EQ(o.getComponent<Part<6>>(), &p6);
        EXPECT_EQ(o.getComponent<Part<7>>(), nullptr);
    }
    // An answer of "none" is forgotten once the component is added.
    EXPECT_EQ(o.getComponent<Part<1>>(), nullptr);
    auto& p1 = o.addComponent<Part<1>>();
    EXPECT_EQ(o.getComponent<Part<1>>(), &p1);
    // Asked for the base type, every component matches and the first one added wins.
    EXPECT_EQ(o.getComponent<Component>(), &p0);
}

TEST_F(SceneTest, WorldPositionGoesThroughParentsAndMirroring) {
    auto& root = scene.createObject("Root");
    root.transform().position = {10, 0, 0};
    // Turned by 180 degrees, the child's x counts the other way: 10 - 2 = 8, with y unchanged.
    root.transform().rotationY = 180;  // facing left
    auto& hand = root.createChild("Hand");
    hand.transform().position = {2, 1, 0};
    const Vec3 world = hand.transform().worldPosition();
    EXPECT_NEAR(world.x, 8, 1e-5);
    EXPECT_NEAR(world.y, 1, 1e-5);
    EXPECT_TRUE(hand.transform().mirrored());

    // The inverse has to undo the mirroring as well: 10 - 5 = 5 becomes the local x.
    hand.transform().setWorldPosition({5, 3, 0});
    EXPECT_NEAR(hand.transform().position.x, 5, 1e-5);
    EXPECT_NEAR(hand.transform().worldPosition().x, 5, 1e-5);
    EXPECT_NEAR(hand.transform().worldPosition().y, 3, 1e-5);
}

TEST_F(SceneTest, FindByPath) {
    auto& canvas = scene.createObject("Canvas");
    auto& play = canvas.createChild("Menu").createChild("Play");
    // A scene path starts at a root object's name, an object path at its child's.
    EXPECT_EQ(scene.find("Canvas/Menu/Play"), &play);
    EXPECT_EQ(canvas.find("Menu/Play"), &play);
    EXPECT_EQ(play.path(), "Canvas/Menu/Play");
    EXPECT_EQ(scene.find("Canvas/Nope"), nullptr);
    EXPECT_EQ(canvas.find(""), nullptr);
}

}  // namespace
}  // namespace engine::test
