#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

// A listener owned by a component of the scene, as screens and players are.
struct Listener : Component {
    std::vector<int>* heard = nullptr;
    void follow(Signal<int>& signal) {
        listen(signal, [this](int value) { heard->push_back(value); });
    }
};

// Destroys an object and raises the signal in the same frame: the object is
// marked at once, freed only after the frame.
struct Destroyer : Component {
    GameObject* target = nullptr;
    Signal<int>* signal = nullptr;
    void onUpdate(float) override {
        if (!target) return;
        target->destroy();
        target = nullptr;
        (*signal)(2);
    }
};

struct SignalTest : EngineFixture, ::testing::Test {
    Signal<int> signal;
    std::vector<int> heard;

    Listener& listener(const char* name) {
        auto& l = scene.createObject(name).addComponent<Listener>();
        l.heard = &heard;
        l.follow(signal);
        return l;
    }
};

TEST_F(SignalTest, AListenerWhoseOwnerWasDestroyedIsNotCalled) {
    Listener& kept = listener("Kept");
    Listener& gone = listener("Gone");
    signal(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 1}));

    // Deaf from the moment it is marked, before the frame frees it.
    auto& destroyer = scene.createObject("Destroyer").addComponent<Destroyer>();
    destroyer.target = &gone.gameObject();
    destroyer.signal = &signal;
    steps(1);
    signal(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 2, 3}));
    kept.gameObject().destroy();
    steps(1);
    EXPECT_TRUE(signal.empty());
}

TEST_F(SignalTest, AConnectionOutlivingItsSignalIsHarmless) {
    Connection connection;
    {
        Signal<int> shortLived;
        connection = shortLived.add([this](int v) { heard.push_back(v); });
        shortLived(1);
        EXPECT_TRUE(connection.connected());
    }
    EXPECT_FALSE(connection.connected());
    connection.disconnect();  // and the destructor after it
    EXPECT_EQ(heard, (std::vector<int>{1}));

    // Likewise a component listening to a signal that went before it.
    auto signalOfAnotherLife = std::make_unique<Signal<int>>();
    Listener& l = scene.createObject("Listener").addComponent<Listener>();
    l.heard = &heard;
    l.follow(*signalOfAnotherLife);
    signalOfAnotherLife.reset();
    l.gameObject().destroy();
    steps(1);
}

TEST_F(SignalTest, TheConnectionDecidesHowLongTheListenerIsCalled) {
    Connection first = signal.add([this](int v) { heard.push_back(10 + v); });
    Connection second = signal.add([this](int v) { heard.push_back(20 + v); });
    Connection moved = std::move(first);  // a move keeps the listener
    signal(1);
    first.disconnect();                                               // the moved-from one holds nothing
    second = signal.add([this](int v) { heard.push_back(30 + v); });  // assigning over disconnects
    signal(2);
    moved.disconnect();
    signal(3);
    EXPECT_EQ(heard, (std::vector<int>{11, 21, 12, 32, 33}));
}

// Changes made by listeners during a raise.
TEST_F(SignalTest, ListenersAddedDuringARaiseWaitAndDisconnectedOnesStopAtOnce) {
    std::vector<Connection> added;
    Connection later;
    Connection adder = signal.add([&](int v) {
        heard.push_back(v);
        if (v == 1)
            for (int i = 0; i < 50; ++i)  // enough to move the list if it grew in place
                added.push_back(signal.add([this](int w) { heard.push_back(100 + w); }));
    });
    Connection self;
    self = signal.add([&](int v) {
        heard.push_back(-v);
        self.disconnect();   // disconnecting itself while it runs
        later.disconnect();  // and one not yet called in this raise
    });
    later = signal.add([this](int v) { heard.push_back(1000 + v); });
    signal(1);
    EXPECT_EQ(heard, (std::vector<int>{1, -1}));
    heard.clear();
    signal(2);
    EXPECT_EQ(heard.size(), 51u);
    EXPECT_EQ(heard.front(), 2);
    EXPECT_EQ(heard.back(), 102);
}

TEST_F(SignalTest, AListenerMayDestroyTheSignalsOwner) {
    auto owned = std::make_unique<Signal<int>>();
    Connection c = owned->add([&](int) { owned.reset(); });
    Connection d = owned->add([this](int v) { heard.push_back(v); });
    (*owned)(7);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(heard, (std::vector<int>{7}));
}

TEST_F(SignalTest, ACopyStartsWithoutListeners) {
    Connection c = signal.add([this](int v) { heard.push_back(v); });
    Signal<int> copy = signal;
    copy(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(copy.empty());
}

}  // namespace
}  // namespace engine::test
