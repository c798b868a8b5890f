/*
 * Checks who hears a Switchboard broadcast, in what order, and what happens when the list changes
 * while it is being walked. Listeners append to one shared string, and Send broadcasts, returns
 * that string and empties it, so each expectation covers a single broadcast.
 */
#include "games/framework/switchboard.h"

#include "tests/support/world_test.h"

namespace ZorvikVune::Games {
namespace {

struct Listener : Engine::Tracked {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void Hear() {
        // The letter is written before the callback runs, so it is in the text even if the
        // callback removes this listener.
        heard += letter;
        if (then) {
            then();
        }
    }
    void HearNumber(int number) { heard += std::to_string(number); }
    void HearObject(Engine::Object* object) { heard += object ? object->Name() : "none"; }

    std::string& heard;
    char letter;
    std::function<void()> then;
};

class SwitchboardTest : public Testing::WorldTest {
protected:
    std::string Send(std::string_view message, const Engine::Value& payload = {}) {
        bus.Broadcast(message, payload);
        return std::exchange(heard, {});
    }

    Switchboard& bus = Engine::CreateObject("Bus").Add<Switchboard>();
    // Declared ahead of the listeners, which hold a reference to it.
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Listener c{heard, 'c'};
};

TEST_F(SwitchboardTest, HandlersRunOnceEachInOrderWhateverTheCaseOfTheName) {
    bus.ListenFor("AddScore", {&b, &Listener::Hear});
    bus.ListenFor("addscore", {&a, &Listener::HearNumber});
    bus.ListenFor("ADDSCORE", {&b, &Listener::Hear});
    bus.ListenFor("AddScore", {&c, &Listener::HearObject});
    bus.ListenFor("Other", {&b, &Listener::Hear});
    // b is registered twice under different spellings but runs once. The number 5 is no object, so
    // HearObject gets null and writes "none".
    EXPECT_EQ(Send("aDdScOrE", 5), "b5none");

    bus.UnlistenFor("addScore", {&a, &Listener::HearNumber});
    bus.UnlistenAll({&b, &Listener::Hear});
    EXPECT_EQ(Send("AddScore", bus.Owner()) + Send("Other"), "Bus");
}

TEST_F(SwitchboardTest, ABroadcastWalksTheLiveListAndSkipsTheDead) {
    {
        Listener gone(heard, 'x');
        bus.ListenFor("Go", {&gone, &Listener::Hear});
    }
    bus.ListenFor("Go", {&a, &Listener::Hear});
    a.then = [&] {
        bus.ListenFor("Go", {&b, &Listener::Hear});
        bus.ListenFor("Go", {&c, &Listener::Hear});
    };
    // Listeners added during the walk are reached by the same walk, although the change is logged.
    EXPECT_EQ(Send("Go"), "abc");
    EXPECT_TRUE(Logged("(ListenFor) Can't change message list"));

    a.then = [&] { bus.UnlistenFor("Go", {&a, &Listener::Hear}); };
    // When a removes itself, b slides into the place just passed, so the walk goes on with c and b
    // misses this broadcast.
    EXPECT_EQ(Send("Go"), "ac");
}

}  // namespace
}  // namespace ZorvikVune::Games
