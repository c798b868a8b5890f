#pragma once

#include <string>

#include "app/services/web/json.h"
#include "engine/scene/component.h"

namespace Zorvik::Platform::Warehouse {

// How the warehouse numbers the robots.
enum class BotId { Mock = 0, Zorvik2 = 2, DWIX = 7, DWIXPlus = 8, ZorvikVune = 17, Jexo = 21 };
ENUM_NAMES(BotId, Mock, Zorvik2, DWIX, DWIXPlus, ZorvikVune, Jexo);

// Who one robot is, and the marks of the record that reports it.
struct BotProfile {
    std::string MACAddress;
    std::string MACAddressRaw;
    std::string FcbCrc;
    int Model = -1;
    int Chassis = -1;
    BotId BotID = BotId::Mock;
    std::string SKU;
    std::string SerialNumber;
    std::string Session;
    std::string Timestamp;
    std::string ID;

    // Adds the members that tell of the robot, but for its address.
    void Record(JSON::Object& json) const {
        json.Set("FcbCrc", FcbCrc);
        json.Set("Model", Model);
        json.Set("Chassis", Chassis);
        json.Set("BotID", static_cast<int>(BotID));
        json.Set("SKU", SKU);
        json.Set("SerialNumber", SerialNumber);
    }
};

// A component that knows a robot's identity.
class ProfilerBehaviour : public Engine::Component {
public:
    virtual const BotProfile& Profile() const = 0;
};

}  // namespace Zorvik::Platform::Warehouse
