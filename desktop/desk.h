#pragma once

#include <functional>

#include "desktop/bench/bench.h"
#include "desktop/bench/palette.h"
#include "desktop/launch.h"
#include "desktop/phone_microphone.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace Desktop {

// Live, the robots keep their own time and sound is heard. Stepped, nothing moves but by frames, and runs repeat.
enum class Pace { Live, Stepped };

// The phone, running the app, with the bench beside it: all that a window or a script handles.
class Desk : public Engine::Tracked {
public:
    // Of the whole desk, in the units of the phone's screen, with the bench beside the phone. A tall window has it
    // below.
    static const Engine::Vec2 kSize;
    // What either arrangement needs at least, on each side.
    static const Engine::Vec2 kSmallestSize;

    // Starts the app. The robots are as they were left. Throws if the profile cannot be written. If another copy of the
    // app has the profile, the phone says so, and nothing of the profile is touched.
    Desk(const Launch& launch, Pace pace);
    ~Desk() override;

    // A sixtieth of a second: first for the robots and the hands, then for the app unless it is in the background.
    void RunFrame(const std::function<void()>& draw = {});
    void AdvanceBench();

    // Fitted into a window of that size, and not yet swapped.
    void Draw(Engine::Graphics& graphics, Engine::Vec2 windowPixels);

    // A pointer in a window of that size, from its bottom left. It stays with the side on which it was pressed.
    void Point(Engine::PointerAction action, int id, Engine::Vec2 pixel, Engine::Vec2 windowPixels);

    void SetFocused(bool focused);
    void SetInBackground(bool inBackground);

    Engine::World& GetWorld() { return _world; }
    Bench& GetBench() { return _bench; }

private:
    void AllowPermissions();
    void TellStorageFull();

    Pace _pace;
    Engine::World _world;
    Palette _palette;
    Bench _bench;
    PhoneMicrophone _microphone;
    std::optional<int> _benchPointer;
};

}  // namespace Desktop
