#pragma once

#include <string>

#include "app/services/warehouse/routes.h"
#include "app/services/web/http.h"
#include "app/services/web/signups.h"

namespace Zorvik::Platform::Warehouse {

// Hears what became of a batch.
class PublishHandler : public ResponseHandler {
public:
    virtual void Success() = 0;
    void BadRequest(const std::string& error) override = 0;
    void InternalServerError(const std::string& error) override = 0;

private:
    void Success(int, const std::string&) final { Success(); }
};

// Records the start of the session, and posts the batch now and then. A batch that does not arrive is lost.
class Collector final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Collector>& schema);

    void Publish();

    Engine::Ref<Platform::Topology> Topology;

private:
    void WhenEnabled() override;
    void FirstFrame() override;
    void EachFrame() override;

    std::string _endpoint = kMockIngressRoute;
    Engine::Ref<PublishHandler> _handler;
    Engine::Ref<Signups::SignupsService> _signupsService;
    int _flushIntervalSeconds = 30;
    Engine::Time::WallTime _lastPublished = Engine::Time::Wall();
};

}  // namespace Zorvik::Platform::Warehouse
