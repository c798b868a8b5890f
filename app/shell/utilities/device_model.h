/*
 * Declares the one check that tells Kindle devices from others.
 */
#pragma once

namespace ZorvikVune::DeviceModelUtilities {

bool IsKindleDevice();

}  // namespace ZorvikVune::DeviceModelUtilities
