#pragma once

#include "engine/scene/world.h"

namespace ZorvikRam {

// Passes on the notice that an iOS host gives of going to the background and coming back. Android gives none.
class IOSBackgroundListener final : public Engine::System {
public:
    static IOSBackgroundListener& Instance() { return Engine::Use<IOSBackgroundListener>(); }

    static void HandleBackgroundStateChanged(bool paused) {
        Engine::Log::Info(">>>>>>>> Background state changed to: {}", paused ? "True" : "False");
        Instance().EnterBackground.Raise(paused);
    }

    Engine::Event<bool /*paused*/> EnterBackground;
};

}  // namespace ZorvikRam
