/*
 * Draws an image from the first source that is set, in the order material, sprite, plain colour,
 * and an icon by its name. Both fit themselves into the box that they are handed at each draw, and
 * keep no layout of their own.
 */
#include "engine/ui/image.h"

#include "engine/ui/theme.h"

namespace Engine {
namespace {

// Cuts the hidden fraction off the side opposite `from`: a width of 200 filled 0.25 from the left
// loses 150 at its right and keeps 50.
Box FilledPart(Box box, float fill, FillFrom from) {
    const int axis = from == FillFrom::Bottom || from == FillFrom::Top ? 1 : 0;
    const float hidden = box.Size()[axis] * (1 - fill);
    if (from == FillFrom::Right || from == FillFrom::Top) {
        box.min[axis] += hidden;
    } else {
        box.max[axis] -= hidden;
    }
    return box;
}

}  // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Icon);

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("material", &Image::_material)
        .Field("stretch", &Image::_stretch)
        .Field("slice", &Image::_slice)
        .Field("radius", &Image::_radius)
        .Field("fill", &Image::_fill)
        .Field("fillFrom", &Image::_fillFrom)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::Draw(Painter& painter, const Box& box) {
    // Clamped again because the schema fills the field without going through SetFillAmount.
    const float fill = Clamp01(_fill);
    if (_material) {
        painter.DrawMaterial(_material, box, GetColor());
    } else if (_sprite) {
        // A sliced sprite takes the whole box, like a stretched one.
        const Box place = _stretch || _slice > 0 ? box : _sprite.FitInto(box);
        painter.DrawSprite(_sprite, place, {.tint = GetColor(), .slice = _slice, .fill = fill, .fillFrom = _fillFrom});
    } else if (fill > 0) {
        const Box part = FilledPart(box, fill, _fillFrom);
        // The radius is held to half the shorter side: 30 on a part of 50 by 20 becomes 10.
        painter.DrawBox(part, {GetColor(), std::nullopt, std::min({_radius, part.Size().x / 2, part.Size().y / 2})});
    }
}

void IconName::Read(const DataNode& node, const Reader&) {
    name = node.Text();
    // Checks names that are read from data; SetIcon does not pass through here.
    if (!Sprite::Icon(name)) {
        node.Fail("there is no icon '" + name + "'");
    }
}

void Icon::Describe(Schema<Icon>& schema) {
    schema.Base<Graphic>().Field("icon", &Icon::_icon).Field("size", &Icon::_size).Operation("SetIcon", &Icon::SetIcon);
}

Icon::Icon() {
    SetColor(ThemeTextColor());
}

void Icon::Draw(Painter& painter, const Box& box) {
    if (!_icon.name.empty()) {
        // A size of 0 or less means the box's shorter side.
        painter.DrawIcon(_icon.name, box.Center(), _size > 0 ? _size : std::min(box.Size().x, box.Size().y),
                         GetColor());
    }
}

}  // namespace Engine
