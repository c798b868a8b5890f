#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DataFiles;
class DataNode;

// What an event does.
struct SoundEntry {
    std::string file;  // Below the folder of made sounds; empty for an event that only stops others.
    bool loop = false;
    bool music = false;
    std::string category;       // Of the recipe, as the sound maker reads it.
    bool heardAsMusic = false;  // Music, or a part of one that a game plays note by note.
    bool background = false;    // Heard as music, or an ambience: what makes room for the effects.
    std::vector<const SoundEntry*> stops;
    bool stopsMusic = false;
};

// The events of all .sounds.yaml files. Case does not count in their names.
class SoundCatalog {
public:
    // Throws a DataError for a name that is given twice, or that is stopped or borrowed but not given.
    explicit SoundCatalog(DataFiles& data);

    const SoundEntry* Find(std::string_view name) const;
    const SoundEntry& Require(const DataNode& name) const;
    const std::map<std::string, SoundEntry>& Entries() const { return _entries; }

private:
    void ReadStops(SoundEntry& entry, const DataNode& stop) const;

    std::map<std::string, SoundEntry> _entries;
};

}  // namespace Engine
