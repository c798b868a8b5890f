#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ZorvikVune::Games {

// Texts of a scene, found by key without regard to case: `strings: {key: value}`.
class LocalStringTable final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LocalStringTable>& schema);

    // Empty for an unknown key. Two backslashes and an n stand for a line break.
    std::string StringForKey(std::string_view key) const;

private:
    std::map<std::string, std::string> _strings;
};

}  // namespace ZorvikVune::Games
