#pragma once

#include <map>
#include <string>

#include "app/services/content/bundle.h"
#include "engine/device/md5.h"
#include "tests/support/loopback_server.h"

namespace Testing {

// The bytes of a bundle's files, by their paths.
using BundleFiles = std::map<std::string, std::string>;

// Puts the files on the server below /files/, and gives the bundle Core that lists them.
inline Zorvik::Platform::Content::Bundle HostBundle(LoopbackServer& server, const BundleFiles& files,
                                                    const std::string& timestamp) {
    Zorvik::Platform::Content::Bundle bundle{.Name = "Core",
                                             .Time = Zorvik::Platform::Warehouse::Timestamp::Parse(timestamp)};
    for (const auto& [file, bytes] : files) {
        server.Serve("/files/" + file, {bytes});
        bundle.Assets.push_back({.File = file, .MD5 = Engine::Md5(bytes), .Ref = server.Url("/files/" + file)});
    }
    return bundle;
}

// Makes it the bundle that the content service answers with.
inline void OfferBundle(LoopbackServer& server, const Zorvik::Platform::Content::Bundle& bundle) {
    server.Serve("/v1/bundles", {bundle.ToJson()});
}

}  // namespace Testing
