/*
 * Finds a text by comparing keys one by one, because the map's own lookup heeds case. Of keys that
 * differ only in case, the first in map order wins: "Title" before "title".
 */
#include "games/framework/local_string_table.h"

#include "engine/core/text.h"

namespace ZorvikVune::Games {

REGISTER_COMPONENT(LocalStringTable);

void LocalStringTable::Describe(Engine::Schema<LocalStringTable>& schema) {
    schema.Field("strings", &LocalStringTable::_strings);
}

std::string LocalStringTable::StringForKey(std::string_view key) const {
    for (const auto& [name, value] : _strings) {
        if (Engine::EqualsIgnoringCase(name, key)) {
            // Replaced in the copy that is returned; the stored text keeps its escapes.
            return Engine::ReplaceAll(value, R"(\\n)", "\n");
        }
    }
    return {};
}

}  // namespace ZorvikVune::Games
