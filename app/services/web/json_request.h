#pragma once

#include <optional>
#include <string>

#include "app/services/web/json.h"
#include "engine/device/http.h"

// What both ways of making a request have in common.
namespace Zorvik::Platform {

Engine::HttpRequest JsonRequest(std::string method, std::string url, const std::optional<JSON::Node>& body);

// The member "Error" of a reply with an error status; otherwise, or if it cannot be read, "Unknown error".
std::string ErrorText(const Engine::HttpReply& reply);

}  // namespace Zorvik::Platform
