#include "app/services/warehouse/session_description.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"

// The warehouse expects every member, so what the device does not tell is sent as 0 or "Unknown".
namespace Zorvik::Platform::Warehouse {
namespace {

constexpr char kUnknown[] = "Unknown";

// What any OpenGL ES 3.0 device has.
JSON::Object DescribeGraphics() {
    const JSON::Object device{{"ID", 0},       {"Name", kUnknown},          {"Type", "OpenGLES3"}, {"Vendor", kUnknown},
                              {"VendorID", 0}, {"Version", "OpenGL ES 3.0"}};
    return {{"MemorySize", 0},
            {"MultiThreaded", false},
            {"ShaderLevel", 30},
            {"UsesReversedZBuffer", false},
            {"Device", device}};
}

JSON::Object DescribeSupport(const Engine::DeviceProfile& profile) {
    JSON::Object supports{{"Gyroscope", profile.gyroscope}};
    for (const char* feature : {"2DArrayTextures", "3DTextures", "Accelerometer", "Audio", "ImageEffects", "Instancing",
                                "RawShadowDepthSampling", "RenderToCubemap", "Shadows", "Vibration"}) {
        supports.Set(feature, true);
    }
    for (const char* feature :
         {"ComputeShaders", "CubemapArrayTextures", "LocationService", "MotionVectors", "SparseTextures"}) {
        supports.Set(feature, false);
    }
    return supports;
}

}  // namespace

JSON::Object DescribeApplication() {
    const auto& device = Engine::Use<Engine::Device>();
    return {{"BundleID", "com.zorvik.vune"},
            {"Company", "Zorvik"},
            {"InstallerName", ""},
            {"InstallMode", kUnknown},
            {"Internet", kUnknown},
            {"InEditor", device.GetPlatform() == Engine::Platform::Editor},
            {"Platform", Engine::EnumName(device.GetPlatform())},
            {"Language", device.SystemLanguage()},
            {"EngineVersion", device.AppVersion()},
            {"Version", device.AppVersion()}};
}

JSON::Object DescribeSystem() {
    const Engine::DeviceProfile& profile = Engine::Use<Engine::Device>().Profile();
    const std::string family = Engine::EnumName(profile.platform);
    const bool isAndroid = profile.platform == Engine::Platform::Android;
    const std::string system = isAndroid ? fmt::format("{} API-{}", family, profile.apiLevel) : family;
    const char* type = profile.platform == Engine::Platform::Editor ? "Desktop" : "Handheld";
    return {
        {"MemorySize", 0},
        {"CopyTextureSupport", "Basic"},
        {"MaxTextureSize", 2048},
        {"NPOTSupport", "Full"},
        {"Device", JSON::Object{{"Type", type}, {"Model", profile.model}}},
        {"OperatingSystem", JSON::Object{{"Family", family}, {"Name", system}}},
        {"Processor", JSON::Object{{"Type", profile.is64Bit ? "64-bit" : "32-bit"}, {"Count", 0}, {"Frequency", 0}}},
        {"Graphics", DescribeGraphics()},
        {"Supports", DescribeSupport(profile)}};
}

}  // namespace Zorvik::Platform::Warehouse
