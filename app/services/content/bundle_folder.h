#pragma once

#include <functional>
#include <string>

namespace ZorvikVune::AssetManagement {

// The folder of a deployed bundle. New content is put together beside it and then takes its place, so that whatever
// fails, and whenever the app is killed, the next start has wholly the old content or wholly the new.
class BundleFolder {
public:
    explicit BundleFolder(const std::string& bundleName);

    bool Exists() const;

    // Undoes a replacement that was begun but not finished. False if that fails too.
    bool Recover();

    // Empties the folder in which new content is put together.
    bool ClearTemp();

    // `record` notes the new content in the preferences. Storing those is what finishes the replacement.
    bool ReplaceWithTemp(const std::function<void()>& record);

private:
    std::string _deployed;
    std::string _temp;
    std::string _aside;

    // Set for as long as the preferences tell of the old content while the folder may hold the new.
    std::string _replacingKey;
};

}  // namespace ZorvikVune::AssetManagement
