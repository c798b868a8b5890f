#pragma once

#include <string>

// What the platform says of the app's package and of the device.
namespace ZorvikPlatformUtils {

std::string GetAppVersionString();

// The package's version code.
std::string GetAppBundleVersion();

// Android does not answer these three.
inline std::string GetGLVersion() {
    return {};
}

inline int GetDeviceMemoryInMB() {
    return 0;
}

inline int GetNumOfCPUCores() {
    return 0;
}

}  // namespace ZorvikPlatformUtils
