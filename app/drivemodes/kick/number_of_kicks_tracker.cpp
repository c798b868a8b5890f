/*
 * Keeps a running count of kicks in the preferences: it is read at creation, raised in memory by
 * the sender's kick event, and written back at destruction.
 */
#include "app/drivemodes/kick/futbol_drive_command_sender.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"

namespace DriveModes::Futbol {

// Counts, over all visits, the kicks given to the small robot, and raises an event on reaching a target.
class NumberOfKicksTrackerBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<NumberOfKicksTrackerBehaviour>& schema) {
        schema.Field("targetNumberOfKicks", &NumberOfKicksTrackerBehaviour::_targetNumberOfKicks)
            .Field("targetKickNumberMet", &NumberOfKicksTrackerBehaviour::_targetKickNumberMet)
            .Field("driveCommandSender", &NumberOfKicksTrackerBehaviour::_driveCommandSender);
    }

private:
    static constexpr char kNumberOfKicksPrefKey[] = "NumberOfKicks";

    void WhenCreated() override {
        _numberOfKicksDetected = Engine::Use<Engine::Preferences>().GetInt(kNumberOfKicksPrefKey);
        // Once a stored count has reached the target, later visits neither subscribe nor write, so
        // the event is not raised again.
        _activelyTracking = _numberOfKicksDetected < _targetNumberOfKicks;
        if (_activelyTracking) {
            _driveCommandSender->BallIsKicked.Subscribe(this, &NumberOfKicksTrackerBehaviour::CountKick);
        }
    }

    void WhenDestroyed() override {
        // The flag is not cleared when the target is met, so the final count is still saved.
        if (_activelyTracking) {
            Engine::Use<Engine::Preferences>().SetInt(kNumberOfKicksPrefKey, _numberOfKicksDetected);
        }
    }

    void CountKick() {
        const auto toy = ZorvikRam::Connection::AppToyBoxSingleton::FirstToy();
        // The count goes up only after the checks for a robot and its type have passed. Equality
        // makes the event fire once: with 8 stored and a target of 10, the second kick raises it
        // and the third just makes 11.
        if (toy && toy->ToyType() == Zorvik::Toys::ToyTypes::ZorvikVune &&
            ++_numberOfKicksDetected == _targetNumberOfKicks) {
            _targetKickNumberMet.Invoke();
        }
    }

    int _targetNumberOfKicks = 0;
    Engine::WiredEvent<> _targetKickNumberMet;
    Engine::Ref<FutbolDriveCommandSenderBehaviour> _driveCommandSender;
    bool _activelyTracking = false;
    int _numberOfKicksDetected = 0;
};

REGISTER_COMPONENT(NumberOfKicksTrackerBehaviour);

}  // namespace DriveModes::Futbol
