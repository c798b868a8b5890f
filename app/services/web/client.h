#pragma once

#include <string>

#include "app/services/web/topology.h"

namespace Zorvik::Platform {

// Services, endpoints and the request runner have their first frame before whatever makes requests in its own.
inline constexpr int kWebClientRank = -100;

// The top of the web client: it knows which deployment the services on and below its object talk to.
class Client final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Client>& schema);

    // The one created last; may be empty.
    static Engine::Ref<Client> Instance() { return _instance; }

    Engine::Ref<Platform::Topology> Topology;

private:
    void WhenCreated() override { _instance = this; }

    static inline Engine::Ref<Client> _instance;
};

// One web service.
class ServiceBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Schema<ServiceBehaviour>& schema) { schema.Rank(kWebClientRank); }

    // Empty without a client above it, or without an address in the settings.
    std::string BaseUri() const { return _client && _client->Topology ? RootIn(*_client->Topology) : ""; }

protected:
    virtual std::string RootIn(const Topology& topology) const = 0;

private:
    void FirstFrame() override { _client = Owner().GetInParents<Client>(); }

    Engine::Ref<Client> _client;
};

class ContentService final : public ServiceBehaviour {
    std::string RootIn(const Topology& topology) const override { return topology.Content(); }
};

class WarehouseService final : public ServiceBehaviour {
    std::string RootIn(const Topology& topology) const override { return topology.Warehouse(); }
};

}  // namespace Zorvik::Platform
