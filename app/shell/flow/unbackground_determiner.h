#pragma once

#include "engine/scene/component.h"

namespace ZorvikVune {

// Tells a robot that was lost while the app was away from one that was lost by accident.
class ApplicationWasJustUnbackgroundedDeterminerBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ApplicationWasJustUnbackgroundedDeterminerBehaviour>& schema);

    bool AppWasJustUnbackgrounded() const { return _appWasJustUnbackgrounded; }

private:
    void WhenFocusChanged(bool focused) override;
    Engine::Routine TimeOut();

    float _justUnbackgroundedDuration = 0.25f;
    bool _appWasJustUnbackgrounded = false;
    bool _appWasBackgrounded = false;
    Engine::RoutineHandle _timeoutJustUnbackgroundedRoutine;
};

}  // namespace ZorvikVune
