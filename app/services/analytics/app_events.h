#pragma once

#include <string>

#include "app/services/analytics/vune_event.h"

namespace ZorvikVune::Platform {

// Reports a launch, with the time of the one before.
class AppLaunchedAnalyticEvent final : public VuneEventBehaviour {
    std::string EventName() const override { return "SuccessfulAppLaunch"; }
    void DoRecord(AnayliticsJsonObject& json) override;
};

// Reports the end of the first run's e-mail step. Data calls `Fire(true)` or `Fire(false)`.
class EmailFtueFinishedAnalyticEvent final : public VuneEventBehaviour {
public:
    static void Describe(Engine::Schema<EmailFtueFinishedAnalyticEvent>& schema);

    using VuneEventBehaviour::Fire;
    void Fire(bool emailSubmitted);

private:
    std::string EventName() const override { return "EmailFtueFinished"; }
    void DoRecord(AnayliticsJsonObject& json) override { json.Set("EmailSubmitted", _emailSubmitted); }

    bool _emailSubmitted = false;
};

// Names a group of features.
class GenericGroupAnalyticEvent final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GenericGroupAnalyticEvent>& schema);

    const std::string& FeatureGroupName() const { return _featureGroupName; }

private:
    std::string _featureGroupName;
};

// Reports that a feature, which data names, was used.
class GenericAnalyticEvent final : public VuneEventBehaviour {
public:
    static void Describe(Engine::Schema<GenericAnalyticEvent>& schema);

private:
    std::string EventName() const override { return "FeatureOccurred"; }
    void DoRecord(AnayliticsJsonObject& json) override;

    std::string _featureName;
    Engine::Ref<GenericGroupAnalyticEvent> _analyticGroup;
};

}  // namespace ZorvikVune::Platform
