#pragma once

#include <map>
#include <string>

#include "app/services/web/json.h"
#include "engine/device/guid.h"
#include "engine/scene/system.h"

namespace Zorvik::Platform::Warehouse {

class EventBehaviour;

inline constexpr char kNoMode[] = "00000000-0000-0000-0000-000000000000";

// The records that wait to be posted to the warehouse, by event name.
class Batch final : public Engine::System {
public:
    static Batch& Instance();

    const std::string& Session() const { return _session; }

    // A new one begins with each transition.
    const std::string& Mode() const { return _mode; }
    void BeginMode() { _mode = Engine::NewGuid(); }

    void Event(EventBehaviour& event);
    bool IsDirty() const { return !_records.empty(); }

    // Takes all records out.
    JSON::Node Snapshot();

private:
    std::string _session = Engine::NewGuid();
    std::string _mode = kNoMode;
    std::map<std::string, JSON::Array> _records;
};

}  // namespace Zorvik::Platform::Warehouse
