#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/services/web/semver.h"
#include "app/services/web/timestamp.h"

namespace Zorvik::Platform::Content {

// A fact about a file; the value is the text of a JSON object.
struct Metadata {
    std::string Key;
    std::string Value;
};

struct Asset {
    // The first value with the key, or null.
    const std::string* FindMetadata(std::string_view key) const;

    // Below the deploy root: it begins with the bundle's name.
    std::string File;
    std::vector<Content::Metadata> Metadata;
    std::string MD5;

    // Where it can be downloaded.
    std::string Ref;
    Warehouse::Timestamp::Instant Time = Warehouse::Timestamp::kEarliest;
};

// A set of files that are deployed together, as the content service and the app's package describe it.
struct Bundle {
    // What is missing reads as empty. Throws a std::exception if the text, a version or a time cannot be read.
    static Bundle FromJson(std::string_view text);
    std::string ToJson() const;

    std::string Name;
    Semver Version;
    std::vector<Asset> Assets;

    // The time, and its text as it was read.
    Warehouse::Timestamp::Instant Time = Warehouse::Timestamp::kEarliest;
    std::string Timestamp;
};

}  // namespace Zorvik::Platform::Content
