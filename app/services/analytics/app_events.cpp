/*
 * Gives the app's events their properties and lets data set the fields behind them. Each DoRecord
 * adds to the object that VuneEventBehaviour::Record hands it, and the base then adds the version
 * and logs the event. A generic event may point to a group component, from which it reads the
 * group's name at the time of firing.
 */
#include "app/services/analytics/app_events.h"

#include "app/services/web/timestamp.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Platform {

REGISTER_COMPONENT(AppLaunchedAnalyticEvent);
REGISTER_COMPONENT(EmailFtueFinishedAnalyticEvent);
REGISTER_COMPONENT(GenericGroupAnalyticEvent);
REGISTER_COMPONENT(GenericAnalyticEvent);

void AppLaunchedAnalyticEvent::DoRecord(AnayliticsJsonObject& json) {
    constexpr std::string_view kLastLaunchedKey = "LastLaunchedDate";
    auto& preferences = Engine::Use<Engine::Preferences>();
    json.Set("SystemLanguage", Engine::Use<Engine::Device>().SystemLanguage());
    // On the first launch nothing is stored yet, so the property is left out rather than sent
    // empty.
    if (preferences.Has(kLastLaunchedKey)) {
        json.Set("LastLaunched", preferences.GetString(kLastLaunchedKey));
    }
    // Has to follow the read above, or the event would report this launch's own time.
    preferences.SetString(kLastLaunchedKey, Zorvik::Platform::Warehouse::Timestamp::Now());
}

void EmailFtueFinishedAnalyticEvent::Describe(Engine::Schema<EmailFtueFinishedAnalyticEvent>& schema) {
    // Fire is overloaded, so the pointer's type is what selects the version that takes a bool.
    void (EmailFtueFinishedAnalyticEvent::*fire)(bool) = &EmailFtueFinishedAnalyticEvent::Fire;
    schema.Operation("Fire", fire);
}

void EmailFtueFinishedAnalyticEvent::Fire(bool emailSubmitted) {
    // Set before firing, because DoRecord gets no argument and reads the member.
    _emailSubmitted = emailSubmitted;
    Fire();
}

void GenericGroupAnalyticEvent::Describe(Engine::Schema<GenericGroupAnalyticEvent>& schema) {
    schema.Field("featureGroupName", &GenericGroupAnalyticEvent::_featureGroupName);
}

void GenericAnalyticEvent::Describe(Engine::Schema<GenericAnalyticEvent>& schema) {
    schema.Base<VuneEventBehaviour>()
        .Field("featureName", &GenericAnalyticEvent::_featureName)
        .Field("analyticGroup", &GenericAnalyticEvent::_analyticGroup);
}

void GenericAnalyticEvent::DoRecord(AnayliticsJsonObject& json) {
    // An empty name is logged, but the event still goes out, without FeatureName.
    if (_featureName.empty()) {
        Engine::Log::Error("Firing a feature analytic event with a null or empty name");
    } else {
        json.Set("FeatureName", _featureName);
    }
    if (!_analyticGroup) {
        return;
    }
    if (_analyticGroup->FeatureGroupName().empty()) {
        Engine::Log::Error("Adding a grouped analytic feature with a null or empty group name");
    } else {
        json.Set("FeatureGroup", _analyticGroup->FeatureGroupName());
    }
}

}  // namespace ZorvikVune::Platform
