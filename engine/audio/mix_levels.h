#pragma once

#include "engine/scene/component.h"

namespace Engine {

// How loud a scene plays its music and its effects, in dB over the made levels, while it is enabled. A game whose
// loudest moments leave the master limiter room plays a little higher, so that every game is heard as loud as the
// others.
class MixLevels final : public Component {
public:
    static void Describe(Schema<MixLevels>& schema);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    float _music = 0;
    float _effects = 0;
};

}  // namespace Engine
