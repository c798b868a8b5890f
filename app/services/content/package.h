#pragma once

#include <optional>
#include <string>

#include "app/services/content/bundle.h"
#include "engine/core/event.h"
#include "engine/device/http.h"
#include "engine/scene/system.h"

// The content that comes with the app's package, whose files may not be plain files on a phone.
namespace ZorvikVune::AssetManagement::Package {

// Done when it returns, as the package is on the device. A file larger than the limit is an error.
Engine::Transfer Read(const std::string& path, size_t maxBytes);

// The record of the app's own bundle of that name; none, with the reason in the log, if it cannot be read.
std::optional<Zorvik::Platform::Content::Bundle> ReadBundle(const std::string& bundleName);

struct File {
    std::optional<std::string> bytes;  // None if it cannot be read, with the reason in the log, or is damaged.
    bool damaged = false;              // It does not match its digest, or is larger than any file of a bundle.
};

File ReadAsset(const Zorvik::Platform::Content::Asset& asset);

// Whether the app's own content was found missing or damaged this run, which only installing the app again mends.
class Faults final : public Engine::System {
public:
    void Report();
    bool WereFound() const { return _found; }

    // The first time in a run.
    Engine::Event<> Found;

private:
    bool _found = false;
};

}  // namespace ZorvikVune::AssetManagement::Package
