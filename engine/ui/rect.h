#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace Engine {

// Where a rectangle hangs in its parent's, in fractions of that. On an axis where the two differ it is stretched.
// Data gives [minX, minY, maxX, maxY] or a name: center, top, bottom, left, right, top-left, top-right, bottom-left,
// bottom-right; and, stretched, fill, top-edge, bottom-edge, left-edge, right-edge, across, down.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    void Read(const DataNode& node, const Reader& reader);
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

// Room kept free inside a box. Data gives one number, [sides, top and bottom] or [left, top, right, bottom].
struct Margins {
    Vec2 low{0};   // Left and bottom.
    Vec2 high{0};  // Right and top.

    void Read(const DataNode& node, const Reader& reader);
    Box Inside(const Box& box) const { return {box.min + low, box.max - high}; }
    Vec2 Total() const { return low + high; }
};

// Gives its object a rectangle and a place in its parent's. An object that has no Rect shares its parent's rectangle.
// Whatever moves the object itself, be it code, a tween or an animator, is honoured: `x` and `y` follow.
class Rect final : public Component {
public:
    static void Describe(Schema<Rect>& schema);

    const Anchor& GetAnchor() const { return _anchor; }
    void SetAnchor(const Anchor& anchor);
    void SetMargin(const Margins& margin);

    // The object's origin, in fractions of the rectangle. Unless one is given it is the middle of the anchor.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    // Of the pivot, from the anchor; y is up.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // A stretched axis takes its size from the parent, whatever is set.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { _width = width; }
    void SetHeight(float height) { _height = height; }

    // What is set, stretched or not.
    Vec2 OwnSize() const { return {_width >= 0 ? _width : _size.x, _height >= 0 ? _height : _size.y}; }

    // Around the pivot, in the object's own space.
    Box LocalBox() const;

    // Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;

    // Layouts leave it where its anchor puts it.
    bool IgnoresLayout() const { return _ignoreLayout; }

    // The part of the parent, in the parent's space, that a layout has given it to hang in.
    void SetSlot(std::optional<Box> slot) { _slot = slot; }

    // Moves the object to where it belongs. Each frame's layout does so; this is for code that cannot wait.
    void Place();

    // The same for one who knows the parent's rectangle. Gives its own.
    Box PlaceIn(const Box& parent);
    Box LocalBoxIn(const Box& parent) const;

private:
    void WhenCreated() override { Place(); }
    Box ParentBox() const;
    Box AnchorBox(const Box& parent) const;
    Vec2 AnchorPoint(const Box& parent) const;
    bool WasMoved() const;

    Anchor _anchor;
    Margins _margin;
    std::optional<Vec2> _pivot;
    float _x = 0;
    float _y = 0;
    Vec2 _size{100};

    // Each, unless it is negative, stands in for its part of the size.
    float _width = -1;
    float _height = -1;

    bool _ignoreLayout = false;
    std::optional<Box> _slot;
    Vec2 _placedAt{0};
    const Object* _placedIn = nullptr;
};

// A component that sizes its object's Rect to its content, before each layout.
class IFitsRect {
public:
    virtual void Fit() = 0;

protected:
    ~IFitsRect() = default;
};

// The rectangle of any object of a canvas, in its own space and as upright bounds on the screen.
Box LocalBoxOf(const Object& object);
Box ScreenBoxOf(const Object& object);

// The upright bounds on the screen of a box in an object's space.
Box ToScreen(const Object& object, const Box& box);

// A point of the screen in an object's own space.
Vec2 ScreenToLocal(const Object& object, Vec2 point);

}  // namespace Engine
