#pragma once

#include "app/services/web/json.h"

// What a session's record tells of the app and of the phone that the device profile describes.
namespace Zorvik::Platform::Warehouse {

JSON::Object DescribeApplication();
JSON::Object DescribeSystem();

}  // namespace Zorvik::Platform::Warehouse
