#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik::Platform {

// A semantic version. Its order is that of Semantic Versioning 2.0.0, which ignores build identifiers; equality does
// not.
class Semver {
public:
    using Identifiers = std::vector<std::string>;

    Semver() = default;
    Semver(int major, int minor, int patch, Identifiers preRelease = {}, Identifiers buildInfo = {});

    // Takes the one version in the text, passing over what has no digits: "v1.2" is 1.2.0. Throws
    // std::invalid_argument.
    explicit Semver(std::string_view text);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Patch() const { return _patch; }
    const Identifiers& PreRelease() const { return _preRelease; }
    const Identifiers& BuildInfo() const { return _buildInfo; }

    std::string ToString() const;

    // Of the three numbers only.
    int GetHashCode() const;

    bool operator==(const Semver&) const = default;
    std::weak_ordering operator<=>(const Semver& other) const;

private:
    int _major = 0;
    int _minor = 0;
    int _patch = 0;
    Identifiers _preRelease;
    Identifiers _buildInfo;
};

}  // namespace Zorvik::Platform
