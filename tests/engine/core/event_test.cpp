/*
 * Raises an event whose handlers belong to listeners, and checks which calls are made and in what
 * order. Each listener keeps the values it heard in one vector, so a single comparison shows the
 * order and the number of calls. The harder cases change the subscriptions, the owners or the
 * event itself from inside a handler.
 */
#include "engine/core/event.h"

#include "tests/support/world_test.h"

namespace Engine {
namespace {

struct Listener : Tracked {
    void Hear(int value) { heard.push_back(value); }
    void HearNothing() { heard.push_back(0); }

    std::vector<int> heard;
};

using Events = Testing::WorldTest;
using testing::ElementsAre;

TEST_F(Events, SubscriptionsAreCountedAndRemovedByIdentity) {
    Event<int> event;
    Listener listener;
    // There is no such subscription yet, so this must have no effect.
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::HearNothing);
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise(1);
    // One of the two equal subscriptions goes, the later one: the second raise gives 2, 0 and not
    // 0, 2.
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Raise(2);
    EXPECT_THAT(listener.heard, ElementsAre(1, 0, 1, 2, 0));
}

TEST_F(Events, ARaiseWalksTheListAsItStoodButSkipsTheDead) {
    auto event = std::make_unique<Event<int>>();
    Listener removed;
    Listener added;
    auto dying = std::make_unique<Listener>();
    // This handler destroys even the event that is being raised, yet the raise must still reach
    // the third handler, which was unsubscribed meanwhile.
    event->Subscribe(&removed, [&] {
        event->Unsubscribe(&removed, &Listener::Hear);
        event->Subscribe(&added, &Listener::Hear);
        dying.reset();
        event.reset();
    });
    event->Subscribe(dying.get(), [] { ADD_FAILURE() << "a dead owner was called"; });
    event->Subscribe(&removed, &Listener::Hear);
    event->Raise(7);
    EXPECT_THAT(removed.heard, ElementsAre(7));
    EXPECT_THAT(added.heard, ElementsAre());
}

TEST_F(Events, AThrowingHandlerIsReportedAndTheRestRun) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, [] { throw std::runtime_error("broken"); });
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise(3);
    EXPECT_THAT(listener.heard, ElementsAre(3));
    EXPECT_THAT(std::exchange(exceptions, {}), ElementsAre(testing::EndsWith("Listener: broken")));
}

}  // namespace
}  // namespace Engine
