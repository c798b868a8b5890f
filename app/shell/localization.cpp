/*
 * Loads the table of texts from the deployed file, picks a language and looks texts up by key.
 * SetCSV drives the loading: it reads the file, imports it, sets the language, tells listeners of
 * the change and then raises one of its two events. Lookups go to the engine's shared
 * localization, which the import fills.
 */
#include "app/shell/localization.h"

#include "app/services/content/asset_paths.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/localization.h"
#include "engine/scene/world.h"

namespace ZorvikVune {
namespace {

constexpr std::string_view kRelativePath = "Core/Localization/langs.csv";

std::string LocaleProperty(std::string_view name) {
    const auto value = Engine::Use<Engine::Device>().SystemProperty(name);
    if (!value) {
        Engine::Log::Error("Error getting system property: {} exists only on Android", name);
    }
    // Off Android this gives "en_US", which matches neither special case in DeviceLanguage, so the
    // system's language is used there.
    return value.value_or("en_US");
}

std::string DeviceLanguage() {
    std::string locale = LocaleProperty("persist.sys.locale");
    // A property can exist and be empty; the product's locale is tried then.
    if (locale.empty()) {
        locale = LocaleProperty("ro.product.locale");
    }
    // These two locales are named here by hand; for others the device's own name for its language
    // serves.
    if (Engine::Contains(locale, "zh-Hant")) {
        return "Chinese (Traditional)";
    }
    return Engine::Contains(locale, "pl") ? "Polish" : Engine::Use<Engine::Device>().SystemLanguage();
}

bool SetUpLocalization(const std::string& csv) {
    auto& localization = Engine::Use<Engine::Localization>();
    try {
        localization.Import(Engine::ReplaceAll(csv, "\r\n", "\n"), kRelativePath);
    } catch (const Engine::DataError& fault) {
        Engine::Log::Error("{}", fault.what());
        return false;
    }
    // A language that the table lacks is not set, and loading still succeeds.
    if (const std::string language = DeviceLanguage(); localization.HasLanguage(language)) {
        localization.SetLanguage(language);
    }
    // Raised after the language is set, so that listeners who fetch their texts again get the
    // right one.
    localization.Changed.Raise();
    Engine::Log::Info("Localization ready with {} sources", Engine::Localization::kSourceCount);
    return true;
}

}  // namespace

std::string Localization::Localize(std::string_view key) {
    return Engine::Use<Engine::Localization>().Localize(key);
}

std::string Localization::Localize(std::string_view key, std::initializer_list<std::string> arguments) {
    std::string text = Localize(key);
    for (int index = 0; const std::string& argument : arguments) {
        // The doubled braces yield single ones, so index 0 looks for "{0}". "{0} of {1}" with "3"
        // and "5" becomes "3 of {1}", then "3 of 5".
        text = Engine::ReplaceAll(text, fmt::format("{{{}}}", index++), argument);
    }
    return text;
}

REGISTER_COMPONENT(SetLocalizationCSV);

void SetLocalizationCSV::Describe(Engine::Schema<SetLocalizationCSV>& schema) {
    schema.Field("onReady", &SetLocalizationCSV::_onReady)
        .Field("onFailed", &SetLocalizationCSV::_onFailed)
        .Operation("SetCSV", &SetLocalizationCSV::SetCSV);
}

std::string SetLocalizationCSV::CsvPath() {
    return AssetManagement::AssetPaths::GetDeployPath(kRelativePath);
}

void SetLocalizationCSV::SetCSV() {
    // A file that cannot be read and an empty one end alike, in _onFailed.
    const std::string csv = Engine::Use<Engine::Files>().Read(CsvPath()).value_or("");
    if (!csv.empty() && SetUpLocalization(csv)) {
        _onReady.Invoke();
    } else {
        Engine::Log::Error("Failed to set csv!");
        _onFailed.Invoke();
    }
}

}  // namespace ZorvikVune
