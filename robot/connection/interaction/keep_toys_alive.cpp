#include "robot/commands/v1/core.h"
#include "robot/commands/v2/api_and_shell.h"
#include "robot/connection/app_toy_box_singleton.h"

namespace ZorvikRam::ToyInteraction {

// Pings the connected robots now and then, so that they do not fall asleep.
class KeepToysAlive final : public Engine::Component {
public:
    static void Describe(Engine::Schema<KeepToysAlive>& schema) {
        schema.Field("keepAwakePingRate", &KeepToysAlive::_keepAwakePingRate);
    }

private:
    void WhenEnabled() override { _keepAlive = StartRoutine(KeepAlive()); }
    void WhenDisabled() override { _keepAlive.Stop(); }

    Engine::Routine KeepAlive() {
        while (true) {
            co_await Engine::RealSeconds(_keepAwakePingRate);
            for (const auto& toy : Connection::AppToyBoxSingleton::Instance()->Toys()) {
                Ping(*toy);
            }
        }
    }

    // The two-processor robot has neither of these pings.
    static void Ping(Zorvik::Toys::IToy& toy) {
        if (auto* firstGeneration = toy.As<Zorvik::Commands::Core::IPingCommand>()) {
            firstGeneration->Ping();
        } else if (auto* secondGeneration = toy.As<Zorvik::Commands::ApiAndShell::IPingCommand>()) {
            secondGeneration->Ping({});
        }
    }

    float _keepAwakePingRate = 170;  // Real seconds.
    Engine::RoutineHandle _keepAlive;
};

REGISTER_COMPONENT(KeepToysAlive);

}  // namespace ZorvikRam::ToyInteraction
