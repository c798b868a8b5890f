// The tasks of the connection and reconnection graphs.

#include "app/robot/connection/reconnect_to_toy_by_name.h"
#include "app/robot/firmware/firmware_flow_controller.h"
#include "app/robot/firmware/firmware_update_queue.h"
#include "engine/graph/task.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/link/toys/toy_box.h"

namespace _Vune::Scripts::Connection {

using namespace ZorvikVune::Firmware;
using Zorvik::Toys::ToyBox;
using ZorvikRam::Connection::AppToyBoxSingleton;

// Holds while an update has the robot link, which it may go on having after its screen was left.
class IsFirmwareUpdateRunningConditionTask final : public Engine::ConditionTask {
    bool Check() override { return Engine::Use<FirmwareUpdateQueue>().IsBusy(); }
};

// Hangs up on whatever earlier attempts have left behind: a robot that is still linked cannot be found again.
class ReleaseAllToysActionTask final : public Engine::ActionTask {
    void Execute() override {
        const auto manager = AppToyBoxSingleton::Instance();
        for (const auto& toy : ToyBox::Instance().Toys()) {
            if (!manager->IsToyConnected(toy->Name())) {
                ToyBox::Instance().PutAwayToy(*toy);
            }
        }
        manager->PutAwayAll();
        EndAction();
    }
};

// Holds when the connection manager looks for robots of that model.
class IsToyTypeAllowedConditionTask final : public Engine::ConditionTask {
public:
    static void Describe(Engine::Schema<IsToyTypeAllowedConditionTask>& schema) {
        schema.Field("toyType", &IsToyTypeAllowedConditionTask::_toyType);
    }

private:
    bool Check() override { return AppToyBoxSingleton::Instance()->IsToyTypeAllowed(_toyType); }

    Zorvik::Toys::ToyTypes _toyType = Zorvik::Toys::ToyTypes::Invalid;
};

// Holds when a firmware flow has run to its end.
class IsFirmwareFlowFinishedConditionTask final : public Engine::ConditionTask {
public:
    static void Describe(Engine::Schema<IsFirmwareFlowFinishedConditionTask>& schema) {
        schema.Field("flow", &IsFirmwareFlowFinishedConditionTask::_flow);
    }

private:
    bool Check() override { return _flow->UpdateState() == FirmwareUpdateFlow::Finished; }

    Engine::Ref<FirmwareFlowController> _flow;
};

// Starts an attempt to get a robot back; given no name, the one that was last connected to.
class ReconnectToToyActionTask final : public Engine::ActionTask {
public:
    static void Describe(Engine::Schema<ReconnectToToyActionTask>& schema) {
        schema.Field("strategy", &ReconnectToToyActionTask::_strategy).Field("name", &ReconnectToToyActionTask::_name);
    }

private:
    void Execute() override {
        const std::string name = _name.Get();
        _strategy->ReconnectToToy(name.empty() ? AppToyBoxSingleton::Instance()->NameOfLastToyAttemptedToBeConnectedTo()
                                               : name);
        EndAction();
    }

    Engine::Ref<ReconnectToToyByNameBehaviour> _strategy;
    Engine::Variable<std::string> _name;
};

REGISTER_TASK(IsFirmwareUpdateRunningConditionTask);
REGISTER_TASK(ReleaseAllToysActionTask);
REGISTER_TASK(IsToyTypeAllowedConditionTask);
REGISTER_TASK(IsFirmwareFlowFinishedConditionTask);
REGISTER_TASK(ReconnectToToyActionTask);

}  // namespace _Vune::Scripts::Connection
