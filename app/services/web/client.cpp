#include "app/services/web/client.h"

namespace Zorvik::Platform {

REGISTER_COMPONENT(Client);
REGISTER_COMPONENT(ContentService);
REGISTER_COMPONENT(WarehouseService);

void Client::Describe(Engine::Schema<Client>& schema) {
    schema.Field("topology", &Client::Topology);
}

}  // namespace Zorvik::Platform
