#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

class DataNode;
struct Reader;
struct SpriteSource;

// A handle to a picture, or to none. Data names one as `games/brick/art/ball` (an .svg or .png below the data folder)
// or as `icon:pause` (a white Material icon). Vector art is rasterised at the size at which it is drawn.
class Sprite {
public:
    Sprite() = default;

    // Each is empty if there is no such picture.
    static Sprite Find(std::string_view name);
    static Sprite Icon(std::string_view iconName);
    static Sprite FromFile(const std::filesystem::path& file);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    // As data names it, or the file's path; "" for none.
    const std::string& Name() const;

    // In the picture's own pixels; zero for none.
    Vec2 Size() const;

    // The largest box of the picture's proportions in the middle of another.
    Box FitInto(const Box& box) const;

    const SpriteSource* Source() const { return _source.get(); }
    void Read(const DataNode& node, const Reader& reader);

private:
    explicit Sprite(std::shared_ptr<const SpriteSource> source) : _source(std::move(source)) {}

    std::shared_ptr<const SpriteSource> _source;
};

}  // namespace Engine
