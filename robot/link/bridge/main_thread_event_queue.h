#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace Zorvik::Bridge {

// Carries the callbacks of the library's threads to the main thread, where they run first thing in a frame.
class MainThreadEventQueue final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MainThreadEventQueue>& schema);

    // Made on first use, and kept through scene changes. For the main thread only.
    static MainThreadEventQueue& Instance();

    // From any thread; it waits while the queue is being drained. With no queue alive the call is dropped.
    static void Enqueue(std::function<void()> call);

    Engine::Event<> AppExiting;

private:
    struct Entries;

    static std::shared_ptr<Entries> LiveEntries();

    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    // Shared, so that a thread that is about to enqueue does not depend on the component's life.
    static std::shared_ptr<Entries> _live;
};

}  // namespace Zorvik::Bridge
