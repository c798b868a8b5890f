#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace ZorvikVune::Games::Rivizaru {

// Shows how many kills have come in quick succession.
class ComboText final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ComboText>& schema);

    void AwardKill();

private:
    void EachFrame() override;

    Engine::Ref<Engine::Object> _comboText;
    Engine::Ref<Engine::Text> _comboUIText;

    int _comboCount = 0;
    float _comboTimer = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
