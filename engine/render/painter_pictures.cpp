/*
 * Draws sprites, icons and text as textured quads and triangles from atlas pages. Each call first
 * drops what is hidden or clipped away, then works out how many pixels the picture or glyph covers
 * and asks the atlas for an entry of about that size. If the entry has a page, the list is
 * switched to it before any vertices are added. Sprites then go out whole, in nine slices or as a
 * sector, while icons and text share AddGlyph.
 */
#include "engine/render/atlas.h"
#include "engine/render/boxes.h"
#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_source.h"

namespace Engine {
namespace {

constexpr float kMaxPicturePixels = 2048;
constexpr float kMaxGlyphPixels = 400;

// A picture is seldom on whole pixels; a small one stays crisp if it has somewhat more pixels than it covers.
constexpr float kSmallPicturePixels = 256;
constexpr float kSmallPictureSurplus = 1.25f;

float WantedPixels(float pixels, float most) {
    // 100 pixels ask for 125, while 300 stay 300.
    return Clamp(pixels < kSmallPicturePixels ? pixels * kSmallPictureSurplus : pixels, 8, most);
}

// Steps go up in half octaves, so that something that grows is rasterised a few times and not every frame.
int SteppedPixels(float wanted, float most) {
    // 100 rounds up to 2^7 = 128, and 150 to 2^7.5, about 181. The cap comes last, so the largest
    // size need not be a step.
    return RoundToInt(std::min(std::exp2(std::ceil(std::log2(wanted) * 2) / 2), most));
}

// Small glyphs show uneven spacing most, so they get the finest pen positions: quarters of a pixel
// up to 32 pixels, halves up to 96, whole ones beyond.
int OversamplingFor(float pixels) {
    if (pixels <= 32) {
        return 4;
    }
    return pixels <= 96 ? 2 : 1;
}

Box FilledShare(FillFrom from, float fill) {
    switch (from) {
        case FillFrom::Right:
            return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom:
            return {{0, 0}, {1, fill}};
        case FillFrom::Top:
            return {{0, 1 - fill}, {1, 1}};
        // The radial fills land here too, which does no harm: AddSector does not read the shown
        // box, and a full fill gives the whole box.
        default:
            return {{0, 0}, {fill, 1}};
    }
}

}  // namespace

// What the parts of one picture have in common: its rectangle on the atlas page, its ink, and the
// box that a straight fill leaves in view.
struct Painter::Picture {
    Box source;
    Vec4 ink;

    // Nothing is drawn outside it.
    Box shown;
};

void Painter::DrawSprite(const Sprite& sprite, const Box& box, const SpriteStyle& style) {
    const float fill = Clamp01(style.fill);
    if (!sprite || fill == 0 || IsHidden(style.tint) || !(box.Size().x > 0 && box.Size().y > 0) || IsClippedAway(box)) {
        return;
    }
    const SpriteSource& source = *sprite.Source();
    if (source.kind == SpriteSource::Kind::Icon) {
        // An icon is a glyph, so fill and slicing do not apply to it.
        const Box square = sprite.FitInto(box);
        AddGlyph(Fonts::kIconFace, source.icon, square.min, square.Size().x, Ink(style.tint));
        return;
    }
    // With slicing the borders set the scale, not the stretch of the box, since they are what must
    // stay crisp.
    const Vec2 zoom = (style.slice > 0 ? Vec2(style.sliceScale) : box.Size() / source.size) * PixelsPerUnitByAxis();
    const float longerSide = std::max(source.size.x, source.size.y);
    // A raster source gains nothing from being made larger than it is, so its own longer side is
    // the limit. Another kind 64 wide, shown at double size, wants 128, then 160 with the surplus,
    // and is made at 181.
    const float most = source.kind == SpriteSource::Kind::Raster ? longerSide : kMaxPicturePixels;
    const float largest = std::min(most, kMaxPicturePixels);
    const float wanted = WantedPixels(longerSide * std::max(zoom.x, zoom.y), largest);
    const Atlas::Entry& entry = _atlas.Picture(source, SteppedPixels(wanted, largest));
    if (!entry.page) {
        return;
    }
    _list.Use(DrawList::Kind::Textured, _state.clipPixels, entry.page->id);
    const Picture picture{entry.source, Ink(style.tint), PartOf(box, FilledShare(style.fillFrom, fill))};
    // A full radial fill skips the sector and can be sliced like any other picture.
    if (fill < 1 && (style.fillFrom == FillFrom::Clockwise || style.fillFrom == FillFrom::CounterClockwise)) {
        AddSector(picture, box, style.fillFrom == FillFrom::Clockwise ? fill : -fill);
    } else if (style.slice > 0) {
        // Half the box at most, so that opposite borders never cross. A slice of 12 at scale 2 is
        // 24 units, but 20 in a box 40 high.
        const float border = std::min({style.slice * style.sliceScale, box.Size().x / 2, box.Size().y / 2});
        AddSlices(picture, box, Vec2(border), style.slice / source.size);
    } else {
        AddPicturePart(picture, box, {{0, 0}, {1, 1}});
    }
}

void Painter::DrawIcon(std::string_view iconName, Vec2 center, float size, Color color) {
    if (const auto icon = Fonts::FindIcon(iconName); icon && !IsHidden(color)) {
        AddGlyph(Fonts::kIconFace, *icon, center - size / 2, size, Ink(color));
    }
}

void Painter::DrawText(std::string_view text, const Box& box, const TextStyle& style, Color color) {
    DrawText(TextLayout(text, style, box.Size()), box, color);
}

void Painter::DrawText(const TextLayout& layout, const Box& box, Color color) {
    if (IsHidden(color)) {
        return;
    }
    // The weight's number serves as the index of the face.
    const int face = static_cast<int>(layout.Style().weight);
    const float size = layout.FontSize();
    const Vec4 ink = Ink(color);
    for (size_t i = 0; i < layout.Lines().size(); ++i) {
        const TextLayout::Line& line = layout.Lines()[i];
        const Vec2 origin = layout.LineOrigin(i, box);
        // The line's box has no height of its own; growing it by the font size on every side
        // leaves room for the glyphs.
        if (IsClippedAway(Grown({origin, origin + Vec2(line.width, 0)}, Vec2(size)))) {
            continue;
        }
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            // A space needs no quad, as each glyph carries its own x.
            if (glyph.character != ' ') {
                AddGlyph(face, glyph.character, origin + Vec2(glyph.x, 0), size, ink);
            }
        }
    }
}

void Painter::AddPicturePart(const Picture& picture, const Box& part, const Box& share) {
    // A part is cropped, not squeezed: if a quarter of its width is shown, a quarter of its share
    // of the source is used. The size test also drops empty parts before anything is divided by
    // their size.
    const Box shown{glm::max(part.min, picture.shown.min), glm::min(part.max, picture.shown.max)};
    if (shown.Size().x > 0 && shown.Size().y > 0) {
        const Box shownShare{(shown.min - part.min) / part.Size(), (shown.max - part.min) / part.Size()};
        AddBox(shown, PartOf(PartOf(picture.source, share), shownShare), picture.ink);
    }
}

void Painter::AddSlices(const Picture& picture, const Box& box, Vec2 border, Vec2 borderShare) {
    // Matching cuts through the box and the source. The corners keep their size, the edges stretch
    // one way and the middle both ways.
    const std::array cuts{box.min, box.min + border, box.max - border, box.max};
    const std::array shares{Vec2(0), borderShare, 1.0f - borderShare, Vec2(1)};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            AddPicturePart(picture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                           {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
        }
    }
}

// Draws a fan from the middle of the box to its rim, starting at the top. The sign of the turns
// gives the direction, positive being clockwise.
void Painter::AddSector(const Picture& picture, const Box& box, float turns) {
    constexpr float kEighthDegrees = 45;
    const auto add = [&](Vec2 share) {
        return _list.Add(
            {ToPixels(box.min + box.Size() * share), picture.ink, picture.source.min + picture.source.Size() * share});
    };
    const auto addOnRim = [&](float degrees) {
        const Vec2 direction = DirectionOf(degrees * Sign(turns));
        // Dividing by the larger component pushes the direction out to the square's rim: straight
        // up gives the share (0.5, 1), and 45 degrees the corner (1, 1).
        return add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = std::abs(turns) * 360;
    const std::uint32_t hub = add(Vec2(0.5f));
    // Steps of 45 degrees put a vertex on each box corner passed, so no triangle cuts one off. A
    // fill of 0.3 sweeps 108 degrees, with wedges ending at 45, 90 and 108.
    for (float degrees = 0; degrees < sweep; degrees += kEighthDegrees) {
        _list.AddTriangle(hub, addOnRim(degrees), addOnRim(std::min(degrees + kEighthDegrees, sweep)));
    }
}

void Painter::AddGlyph(int face, char32_t character, Vec2 origin, float size, Vec4 ink) {
    const Vec2 pixels = PixelsPerUnitByAxis() * size;
    if (!(pixels.y >= 1)) {
        return;
    }
    const bool isInPerspective = _state.transform[3].w != 1;
    // Text that is tilted, stretched, in perspective or very large cannot be laid pixel on pixel,
    // so it uses a stepped size and is scaled to fit.
    if (isInPerspective || !IsUpright() || std::abs(pixels.x - pixels.y) > 0.1f || pixels.y > kMaxGlyphPixels) {
        const int samples = SteppedPixels(WantedPixels(std::max(pixels.x, pixels.y), kMaxGlyphPixels), kMaxGlyphPixels);
        if (const Atlas::Entry& entry = _atlas.Glyph(face, character, samples, 1, 0); entry.page) {
            // The entry's extent is in pixels of the rasterised glyph; this brings it back to
            // units.
            const float unit = size / static_cast<float>(samples);
            _list.Use(DrawList::Kind::Textured, _state.clipPixels, entry.page->id);
            AddBox({origin + entry.extent.min * unit, origin + entry.extent.max * unit}, entry.source, ink);
        }
        return;
    }

    // Upright text is rasterised for its very size and laid pixel on pixel.
    const int oversampling = OversamplingFor(pixels.y);
    const auto fineness = static_cast<float>(oversampling);
    const Vec4 place = ToPixels(origin);
    // At an oversampling of 4, a place of 10.3 snaps to 10.25. The quad then starts from pixel 10,
    // and the atlas is asked for the glyph shifted by 1 quarter, so there are no more than four
    // shifts per glyph.
    const float penX = std::round(place.x * fineness) / fineness;
    const Vec2 pen{std::floor(penX), std::round(place.y)};
    const Atlas::Entry& entry = _atlas.Glyph(face, character, RoundToInt(pixels.y * fineness), oversampling,
                                             RoundToInt((penX - pen.x) * fineness));
    if (entry.page) {
        const auto corners = CornersOf(entry.extent);
        const auto uvs = CornersOf(entry.source);
        // These corners are already in the window's pixels, so they skip the transform and take a
        // w of 1.
        const auto vertex = [&](size_t i) { return Vertex{Vec4(pen + corners[i], 0, 1), ink, uvs[i]}; };
        _list.Use(DrawList::Kind::Textured, _state.clipPixels, entry.page->id);
        _list.AddQuad({vertex(0), vertex(1), vertex(2), vertex(3)});
    }
}

}  // namespace Engine
