#include "engine/render/painter.h"
#include "engine/ui/graphic.h"
#include "robot/connection/touch/joystick_behaviour.h"

namespace DriveModes {

// Shows a joystick's puck somewhere else than the joystick is, within a reach, and lets it spring back.
class PuckFollower final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PuckFollower>& schema) {
        schema.Field("joystick", &PuckFollower::_joystick).Field("reach", &PuckFollower::_reach);
    }

private:
    // The share of the way that is left which is covered in a frame.
    static constexpr float kEagerness = 0.45f;

    void AfterFrame() override {
        const Engine::Vec2 goal = Engine::ClampLength(_joystick->InputPosition() * _joystick->WheelRadius(), _reach);
        Owner().SetLocalPosition2D(Engine::Lerp(Owner().LocalPosition2D(), goal, kEagerness));
    }

    Engine::Ref<ZorvikRam::TouchSupport::JoystickBehaviour> _joystick;
    float _reach = 196;
};

// A band from its own object's origin to another object.
class ElasticBand final : public Engine::Graphic {
public:
    static void Describe(Engine::Schema<ElasticBand>& schema) {
        schema.Base<Graphic>().Field("to", &ElasticBand::_to).Field("width", &ElasticBand::_width);
    }

    void Draw(Engine::Painter& painter, const Engine::Box&) override {
        painter.DrawLine(Engine::Vec2(0), Engine::Vec2(Owner().WorldToLocal(_to->Position())), _width, GetColor());
    }

private:
    Engine::Ref<Engine::Object> _to;
    float _width = 12;
};

REGISTER_COMPONENT(PuckFollower);
REGISTER_COMPONENT(ElasticBand);

}  // namespace DriveModes
