#pragma once

#include <string>
#include <utility>

#include "app/services/web/json.h"
#include "app/services/web/semver.h"

namespace Zorvik::Platform::Warehouse {

// How the warehouse numbers the apps.
enum class AppId { Mock, Pelk, Orlumbex, Wobrin, ZorvikVune };

// A piece of software, as a record names it.
struct Artifact {
    Artifact(std::string name, std::string version) : Name(std::move(name)), Version(std::move(version)) {}
    Artifact(std::string name, const Semver& version) : Artifact(std::move(name), version.ToString()) {}

    JSON::Object ToJson() const { return {{"Name", Name}, {"Version", Version}}; }

    std::string Name;
    std::string Version;
};

}  // namespace Zorvik::Platform::Warehouse
