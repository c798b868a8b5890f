#pragma once

#include "app/shell/widgets/aim_interfaces.h"
#include "engine/scene/component.h"

namespace DriveModes::Golf {

// The golf mode's hold on the robot's lights. The aim light is on from its first frame until it lets go.
class GolfColorControl final : public Engine::Component, public IColorSetter {
public:
    static void Describe(Engine::Schema<GolfColorControl>& schema);

    void TakeControl();
    void ReleaseControl();
    void SetColor(Engine::Color color) override;
    void RestoreColor() override;

private:
    void FirstFrame() override { TakeControl(); }
    void WhenDestroyed() override;

    bool _hasControl = false;
};

}  // namespace DriveModes::Golf
