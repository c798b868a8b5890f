#pragma once

#include "app/services/warehouse/profiler.h"
#include "app/services/web/endpoint.h"
#include "robot/link/toys/toy_types.h"

namespace Zorvik::Platform::Warehouse {

// Posts to a route of the warehouse.
class PublishBehaviour : public EndpointBehaviour<WarehouseService> {
    std::string Method() const override { return "POST"; }
    void Failure(const std::string& message) override;
};

// Posts the record of one robot's activation to the route of its model. Both fields are set before each call.
class BotActivationEndpoint final : public PublishBehaviour {
public:
    Toys::ToyTypes ToyType = Toys::ToyTypes::Invalid;
    Engine::Ref<ProfilerBehaviour> BotProfiler;

private:
    std::string Path() const override;
    std::optional<JSON::Node> Body() override;
};

}  // namespace Zorvik::Platform::Warehouse
