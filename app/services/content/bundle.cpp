/*
 * Translates bundle records between JSON and structs. FromJson reads the head of the record and
 * passes each manifest entry to ReadAsset; ToJson does the reverse with WriteAsset. Both
 * directions must use the same key names, or a written bundle would lose fields when it is read
 * again.
 */
#include "app/services/content/bundle.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/device/json_value.h"

namespace Zorvik::Platform::Content {
namespace {

using Engine::JsonQuoted;

Asset ReadAsset(const Engine::JsonValue& json) {
    Asset asset{.File = json["File"].Text(),
                .MD5 = json["MD5"].Text(),
                .Ref = json["Ref"].Text(),
                .Time = Warehouse::Timestamp::Parse(json["Timestamp"].Text())};
    for (const Engine::JsonValue& entry : json["Metadata"].Items()) {
        asset.Metadata.push_back({entry["Key"].Text(), entry["Value"].Text()});
    }
    return asset;
}

std::string WriteAsset(const Asset& asset) {
    std::vector<std::string> metadata;
    for (const auto& [key, value] : asset.Metadata) {
        // The value is itself JSON text, so it is quoted as a string and ReadAsset gets it back as
        // text. Doubled braces are fmt's escape for single ones.
        metadata.push_back(fmt::format(R"({{"Key": {}, "Value": {}}})", JsonQuoted(key), JsonQuoted(value)));
    }
    return fmt::format(R"(    {{"File": {}, "Metadata": [{}], "MD5": {}, "Ref": {}, "Timestamp": "{}"}})",
                       JsonQuoted(asset.File), fmt::join(metadata, ", "), JsonQuoted(asset.MD5), JsonQuoted(asset.Ref),
                       Warehouse::Timestamp::ToString(asset.Time));
}

}  // namespace

const std::string* Asset::FindMetadata(std::string_view key) const {
    // The type is qualified because the member Metadata hides its name here. The returned pointer
    // leads into that vector and is good only until the vector changes.
    const auto entry = std::ranges::find(Metadata, key, &Content::Metadata::Key);
    return entry == Metadata.end() ? nullptr : &entry->Value;
}

Bundle Bundle::FromJson(std::string_view text) {
    const auto json = Engine::JsonValue::Parse(text);
    const std::string version = json["Version"].Text();
    // An absent version gives the default Semver, so the parser never sees an empty text.
    Bundle bundle{.Name = json["Name"].Text(),
                  .Version = version.empty() ? Semver() : Semver(version),
                  .Timestamp = json["Timestamp"].Text()};
    bundle.Time = Warehouse::Timestamp::Parse(bundle.Timestamp);
    for (const Engine::JsonValue& asset : json["Manifest"]["Assets"].Items()) {
        bundle.Assets.push_back(ReadAsset(asset));
    }
    return bundle;
}

std::string Bundle::ToJson() const {
    // Sized in advance, since transform writes over existing elements and adds none.
    std::vector<std::string> assets(Assets.size());
    std::ranges::transform(Assets, assets.begin(), WriteAsset);
    // The time is written from Time, not from the Timestamp text, so changing only the text has no
    // effect on the output.
    return fmt::format(R"({{
  "Name": {},
  "Version": "{}",
  "Timestamp": "{}",
  "Manifest": {{"Assets": [
{}
  ]}}
}}
)",
                       JsonQuoted(Name), Version.ToString(), Warehouse::Timestamp::ToString(Time),
                       fmt::join(assets, ",\n"));
}

}  // namespace Zorvik::Platform::Content
