#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games {

// Posts one sound event when it is enabled and another when it is disabled; either may be left out.
class PlaySoundOnEnable final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlaySoundOnEnable>& schema);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Engine::SoundEvent _audioEnableEventName;
    Engine::SoundEvent _audioDisableEventName;
};

}  // namespace ZorvikVune::Games
