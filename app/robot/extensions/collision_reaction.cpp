/*
 * Turns the collision reports of the active robot into a scene event. ListenTo moves the
 * subscription whenever another robot becomes active, and sets up detection on the new one first.
 * OnCollision then drops reports that come too soon, or while the owner is inactive if that
 * matters.
 */
#include "robot/commands/v2/sensor.h"
#include "robot/connection/interaction/active_toy_criteria.h"

namespace _Vune::Scripts::ReactionsToRobotEvents {
namespace {

using namespace Zorvik::Commands::Sensor;

// Invokes its event when the two-processor matrix robot bumps into something. It listens for as long as it exists.
class InvokeEventOnJexoCollidedBehaviour final : public Engine::Component {
    using Self = InvokeEventOnJexoCollidedBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("activeToyCriteria", &Self::_activeToyCriteria)
            .Field("eventToInvoke", &Self::_eventToInvoke)
            .Field("minTimeBetweenCollisions", &Self::_minTimeBetweenCollisions)
            .Field("onlyTriggerIfEnabled", &Self::_onlyTriggerIfEnabled);
    }

private:
    static constexpr std::uint8_t kThreshold = 90;
    static constexpr std::uint8_t kSpeed = 130;
    static constexpr std::uint8_t kDeadTime = 1;

    void WhenCreated() override {
        // The event tells of later changes only, so the robot that is already active is taken up
        // here.
        ListenTo(_activeToyCriteria->ActiveToy());
        _activeToyCriteria->ActiveToyChanged.Subscribe(this, [this](auto&, auto& current) { ListenTo(current); });
    }

    void ListenTo(const Zorvik::Toys::ToyPtr& toy) {
        // Leaving the former robot first prevents a double subscription if the same one is passed
        // again. It also leaves _source null when the new robot is of another type.
        if (const auto former = std::exchange(_source, nullptr)) {
            former->As<ICollisionDetectedNotify>()->CollisionDetectedNotifyHandler.UnsubscribeAll(this);
        }
        if (toy && toy->ToyType() == Zorvik::Toys::ToyTypes::ZorvikJexo) {
            toy->As<IConfigureCollisionDetectionCommand>()->ConfigureCollisionDetection(kThreshold, kSpeed, kThreshold,
                                                                                        kSpeed, kDeadTime);
            _source = toy.get();
            toy->As<ICollisionDetectedNotify>()->CollisionDetectedNotifyHandler.Subscribe(this, &Self::OnCollision);
        }
    }

    void OnCollision() {
        const bool listening = !_onlyTriggerIfEnabled || Owner().IsActive();
        // With a minimum of 2 and a last collision at 10, one at 11.5 is dropped, and one at 12.5
        // invokes the event and becomes the last. Dropped collisions do not prolong the wait.
        if (listening && Engine::Time::RealNow() - _lastCollisionTime > _minTimeBetweenCollisions) {
            _eventToInvoke.Invoke();
            _lastCollisionTime = Engine::Time::RealNow();
        }
    }

    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToyCriteria;
    Engine::WiredEvent<> _eventToInvoke;
    float _minTimeBetweenCollisions = 0;  // Real seconds.
    bool _onlyTriggerIfEnabled = false;

    // Set only while subscribed, so null means that there is nothing to unsubscribe from.
    Engine::Ref<Zorvik::Toys::IToy> _source;
    double _lastCollisionTime = 0;
};

}  // namespace

REGISTER_COMPONENT(InvokeEventOnJexoCollidedBehaviour);

}  // namespace _Vune::Scripts::ReactionsToRobotEvents
