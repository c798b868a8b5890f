#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Zorvik::Platform {

// One deployment of the web services: their root addresses, as the settings file gives them. Each may be empty.
class Topology : public Engine::Component {
public:
    const std::string& Name() const { return _name; }
    std::string Content() const;
    std::string Warehouse() const;
    std::string Signups() const;
    std::string Feedback() const;

protected:
    // The last two are prefixes of the settings' names.
    Topology(std::string name, std::string contentDeployment, std::string deployment);

private:
    std::string _name;
    std::string _contentDeployment;
    std::string _deployment;
};

}  // namespace Zorvik::Platform
