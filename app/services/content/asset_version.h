#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace ZorvikVune::AssetManagement {

// The version of a deployed file, such as a firmware image.
class AssetVersion {
public:
    static constexpr std::string_view kMetadataKey = "AssetVersion";
    static AssetVersion DefaultVersion() { return {}; }

    AssetVersion() = default;
    AssetVersion(int major, int minor, int revision) : _major(major), _minor(minor), _revision(revision) {}

    // A text that has not three parts is 0.0.0. Throws std::invalid_argument if one of three is no number.
    explicit AssetVersion(std::string_view text);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Revision() const { return _revision; }

    std::string ToString() const;

    bool IsGreaterThan(const AssetVersion& other) const { return *this > other; }
    bool IsGreaterThanOrEqualTo(const AssetVersion& other) const { return *this >= other; }
    auto operator<=>(const AssetVersion&) const = default;

private:
    int _major = 0;
    int _minor = 0;
    int _revision = 0;
};

}  // namespace ZorvikVune::AssetManagement
