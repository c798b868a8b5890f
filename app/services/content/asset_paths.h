#pragma once

#include <array>
#include <string>
#include <string_view>

// Where content lies: in the app's package, deployed in the profile, and while it is being put together.
namespace ZorvikVune::AssetManagement::AssetPaths {

inline constexpr std::array kBundleNames = {"Core"};

std::string RootPrebundlePath();
std::string RootDeployPath();
std::string RootTempPath();

// A path that begins with "/" stays as it is.
std::string GetPrebundlePath(std::string_view relativePath);
std::string GetDeployPath(std::string_view relativePath);
std::string GetTempPath(std::string_view relativePath);

std::string GetPrebundledBundlePath(std::string_view bundleName);
std::string PathToUrl(const std::string& path);

}  // namespace ZorvikVune::AssetManagement::AssetPaths
