/*
 * Builds the table of sound events in two passes over the data files. The first pass enters every
 * recipe under its lower-cased key, fills in those with a sound of their own, and sets aside those
 * that borrow a sound or stop other events. The second pass resolves these once every name is
 * known, so a recipe may refer to an event of a later file.
 */
#include "engine/audio/sound_catalog.h"

#include "engine/core/text.h"
#include "engine/scene/data_files.h"

namespace Engine {
namespace {

constexpr std::string_view kEnding = ".sounds.yaml";

bool Flag(const DataNode& recipe, std::string_view key) {
    const DataNode* flag = recipe.Find(key);
    return flag && flag->Bool();
}

// As the sound maker names it when the recipe does not.
std::string CategoryOf(const DataNode& recipe, bool music, bool loop) {
    if (const DataNode* category = recipe.Find("category")) {
        return category->Text();
    }
    return music ? "music" : loop ? "ambience" : "cue";
}

}  // namespace

SoundCatalog::SoundCatalog(DataFiles& data) {
    std::vector<const DataNode*> referring;
    for (const std::string& file : data.List(kEnding)) {
        for (const DataNode& recipe : data.Document(file, kEnding).Entries()) {
            const auto [entry, added] = _entries.try_emplace(ToLower(recipe.Key()));
            if (!added) {
                recipe.Fail(fmt::format("there is already a sound event '{}'", recipe.Key()));
            }
            if (recipe.IsScalar() || recipe.Find("stop")) {
                referring.push_back(&recipe);
            } else {
                const bool music = Flag(recipe, "music");
                // Music loops even when its recipe does not say so.
                const bool loop = music || Flag(recipe, "loop");
                entry->second = {.file = fmt::format("{}/{}.wav", file, entry->first),
                                 .loop = loop,
                                 .music = music,
                                 .category = CategoryOf(recipe, music, loop)};
                // Needs the category, so it follows the assignment above. A recipe of category
                // "bed" is heard as music though its music flag may be off.
                entry->second.heardAsMusic = music || entry->second.category == "bed";
                entry->second.background = entry->second.heardAsMusic || entry->second.category == "ambience";
            }
        }
    }
    for (const DataNode* recipe : referring) {
        SoundEntry& entry = _entries[ToLower(recipe->Key())];
        if (recipe->IsMap()) {
            recipe->AllowKeys({"stop"});
            ReadStops(entry, recipe->Require("stop"));
        } else if (entry = Require(*recipe); entry.file.empty()) {
            recipe->Fail(fmt::format("'{}' has no sound of its own to lend", recipe->Text()));
        }
    }
}

const SoundEntry* SoundCatalog::Find(std::string_view name) const {
    const auto found = _entries.find(ToLower(name));
    return found == _entries.end() ? nullptr : &found->second;
}

const SoundEntry& SoundCatalog::Require(const DataNode& name) const {
    const SoundEntry* entry = Find(name.Text());
    if (!entry) {
        name.Fail(fmt::format("no .sounds.yaml file has the event '{}'", name.Text()));
    }
    return *entry;
}

// Lists may be nested; the recursion flattens them into one entry. The word "music" is taken
// before events are looked up.
void SoundCatalog::ReadStops(SoundEntry& entry, const DataNode& stop) const {
    if (stop.IsList()) {
        for (const DataNode& each : stop.Items()) {
            ReadStops(entry, each);
        }
    } else if (stop.Text() == "music") {
        entry.stopsMusic = true;
    } else {
        // The pointer stays good because a std::map does not move its entries.
        entry.stops.push_back(&Require(stop));
    }
}

}  // namespace Engine
