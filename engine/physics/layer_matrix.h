#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// While it is enabled, only the layers that it pairs can touch. Without one all can, but for "Limbo".
class LayerMatrix final : public Component {
public:
    // The layer meets the others, and they meet it.
    struct Row {
        static void Describe(Schema<Row>& schema);

        Layer layer;
        LayerMask others;
    };

    static void Describe(Schema<LayerMatrix>& schema);

    const std::vector<Row>& Rows() const { return _meets; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::vector<Row> _meets;
};

}  // namespace Engine
