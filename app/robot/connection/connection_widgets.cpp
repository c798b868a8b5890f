#include "engine/ui/text.h"
#include "robot/connection/app_toy_box_singleton.h"

namespace _Vune::Scripts::Connection {

// Makes its object's text the name of the robot that is being connected, or last was.
class AttemptedToyNameLabel final : public Engine::Component {
    void AfterFrame() override {
        const auto manager = ZorvikRam::Connection::AppToyBoxSingleton::Instance();
        Owner().Require<Engine::Text>().SetText(manager->NameOfLastToyAttemptedToBeConnectedTo());
    }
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
REGISTER_COMPONENT(PercentLabel);

}  // namespace _Vune::Scripts::Connection
