#include "engine/core/text.h"
#include "engine/device/localization.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/strategies/proximity_connection_strategy.h"

namespace _Vune::Scripts::Connection {

// Makes its object's text the name of the robot that is being connected, or last was.
class AttemptedToyNameLabel final : public Engine::Component {
    void AfterFrame() override {
        const auto manager = ZorvikRam::Connection::AppToyBoxSingleton::Instance();
        Owner().Require<Engine::Text>().SetText(manager->NameOfLastToyAttemptedToBeConnectedTo());
    }
};

// Says which attempt at the robot this is, once the first has failed, so that a long wait shows that it goes on. It
// says so only while that attempt is under way: between two, the search is looking again.
class ConnectionAttemptLabel final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ConnectionAttemptLabel>& schema) {
        schema.Field("strategy", &ConnectionAttemptLabel::_strategy).Field("term", &ConnectionAttemptLabel::_term);
    }

private:
    void AfterFrame() override {
        using ZorvikRam::Connection::ConnectionState;
        const bool connecting = _strategy && _strategy->GetConnectionState() == ConnectionState::ConnectingToToys;
        const int attempt = connecting ? _strategy->ConnectionAttempt() : 0;
        std::string text;
        if (attempt > 1) {
            text = Engine::ReplaceAll(Engine::Use<Engine::Localization>().Localize(_term.key), "{0}",
                                      std::to_string(attempt));
            text = Engine::ReplaceAll(text, "{1}", std::to_string(_strategy->MostConnectionAttempts()));
        }
        Owner().Require<Engine::Text>().SetText(std::move(text));
    }

    Engine::Ref<ZorvikRam::Connection::ProximityConnectionStrategyBehaviour> _strategy;
    Engine::TextKey _term;
};

// Makes its object's text a percentage, for an animator or a slider to drive.
class PercentLabel final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PercentLabel>& schema) {
        schema.Field("percent", &PercentLabel::_percent).Operation("SetPercent", &PercentLabel::SetPercent);
    }

    void SetPercent(float percent) { _percent = percent; }

private:
    void AfterFrame() override { Owner().Require<Engine::Text>().SetText(fmt::format("{:.0f} %", _percent)); }

    float _percent = 0;
};

// Shows one of its object's children at a time.
class PageSwitch final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PageSwitch>& schema) { schema.Operation("Show", &PageSwitch::Show); }

    void Show(const Engine::Ref<Engine::Object>& page) {
        for (const auto& child : Owner().Children()) {
            child->SetActive(page == child.get());
        }
    }
};

REGISTER_COMPONENT(PageSwitch);
REGISTER_COMPONENT(AttemptedToyNameLabel);
REGISTER_COMPONENT(ConnectionAttemptLabel);
REGISTER_COMPONENT(PercentLabel);

}  // namespace _Vune::Scripts::Connection
