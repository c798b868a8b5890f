#pragma once

#include <string>

#include "app/services/web/json.h"

namespace Zorvik::Platform::Warehouse {

// How the warehouse numbers the apps.
enum class AppId { Mock, Pelk, Orlumbex, Wobrin, ZorvikVune };

// A named and versioned thing that a record can tell of.
struct Artifact {
    JSON::Node ToJson() const { return JSON::Object{{"Name", Name}, {"Version", Version}}; }

    std::string Name;
    std::string Version;
};

}  // namespace Zorvik::Platform::Warehouse
