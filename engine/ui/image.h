#pragma once

#include <string>

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace Engine {

// A `sprite`, which keeps its proportions unless told to `stretch`; or a `material`; or, with neither, plain colour
// with corners of a `radius`. Only the fraction `fill` of a sprite or of the colour shows.
class Image final : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Material& GetMaterial() { return _material; }

    float FillAmount() const { return _fill; }
    void SetFillAmount(float fill) { _fill = Clamp01(fill); }

    void Draw(Painter& painter, const Box& box) override;

private:
    Sprite _sprite;
    Material _material;
    bool _stretch = false;
    float _slice = 0;
    float _radius = 0;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
};

// The name of a Material icon, such as `arrow_back`.
struct IconName {
    std::string name;

    void Read(const DataNode& node, const Reader& reader);
};

// An icon in the middle of its rectangle, as large as that unless it is given a `size`.
class Icon final : public Graphic {
public:
    static void Describe(Schema<Icon>& schema);

    Icon();

    const std::string& GetIcon() const { return _icon.name; }
    void SetIcon(std::string name) { _icon.name = std::move(name); }

    void Draw(Painter& painter, const Box& box) override;

private:
    IconName _icon;
    float _size = 0;
};

}  // namespace Engine
