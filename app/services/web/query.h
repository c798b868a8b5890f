#pragma once

#include <string>
#include <string_view>

#include "engine/device/uri.h"

namespace Zorvik::Platform {

// The parameters of a request, in the order in which they were first set.
class Query {
public:
    Query() = default;

    // Throws std::invalid_argument.
    explicit Query(std::string_view text);

    Query& Set(const std::string& key, std::string value);
    std::string ToString() const { return Engine::Uri::Encode(_entries); }

private:
    Engine::Uri::Fields _entries;
};

// The address of a route below a service's root; empty if the root is.
std::string RequestUrl(const std::string& root, const std::string& route, const Query& query = {});

}  // namespace Zorvik::Platform
