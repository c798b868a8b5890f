#pragma once

#include <string>
#include <string_view>

namespace Engine {

class DataNode;
struct Reader;

// The name of an event of a .sounds.yaml file, or none. As a field it makes an unknown name an error of the data.
class SoundEvent {
public:
    SoundEvent() = default;
    SoundEvent(std::string name) : _name(std::move(name)) {}
    SoundEvent(std::string_view name) : _name(name) {}
    SoundEvent(const char* name) : _name(name) {}

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const SoundEvent&) const = default;
    const std::string& Name() const { return _name; }

    void Read(const DataNode& node, const Reader& reader);

private:
    std::string _name;
};

// A sound that is played directly, at a volume of the caller's. Every event that plays one is a clip too.
using AudioClip = SoundEvent;

}  // namespace Engine
