#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ZorvikVune {

namespace Localization {

// A key without a text is a warning, and stands for itself.
std::string Localize(std::string_view key);

// The text with its "{0}", "{1}" and so on filled in. Texts come from a server, so they are never a format of fmt's.
std::string Localize(std::string_view key, std::initializer_list<std::string> arguments);

}  // namespace Localization

// Loads the deployed table of texts and chooses the language.
class SetLocalizationCSV final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SetLocalizationCSV>& schema);
    static std::string CsvPath();

    void SetCSV();

private:
    Engine::WiredEvent<> _onReady;
    Engine::WiredEvent<> _onFailed;
};

}  // namespace ZorvikVune
