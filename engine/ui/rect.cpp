/*
 * Computes where a rectangle lies in its parent and keeps its object there. The slot, or else the
 * parent's box, is narrowed by the anchor and margins to an anchor box; the pivot picks a point in
 * that, and x and y are the offset from it. Placing either writes the position or, if something
 * else has moved the object since the last placing, reads x and y back from it. The functions at
 * the end convert between an object's space and the screen.
 */
#include "engine/ui/rect.h"

#include <map>

#include "engine/render/boxes.h"
#include "engine/render/screen.h"

namespace Engine {

REGISTER_COMPONENT(Rect);

void Anchor::Read(const DataNode& node, const Reader& reader) {
    // Each value is min x, min y, max x, max y. So top-edge, {0, 1, 1, 1}, stretches in x and
    // stays at the top in y.
    static const std::map<std::string_view, Vec4> kNamed = {
        {"top-left", {0, 1, 0, 1}},    {"top", {0.5f, 1, 0.5f, 1}},          {"top-right", {1, 1, 1, 1}},
        {"left", {0, 0.5f, 0, 0.5f}},  {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"right", {1, 0.5f, 1, 0.5f}},
        {"bottom-left", {0, 0, 0, 0}}, {"bottom", {0.5f, 0, 0.5f, 0}},       {"bottom-right", {1, 0, 1, 0}},
        {"top-edge", {0, 1, 1, 1}},    {"across", {0, 0.5f, 1, 0.5f}},       {"bottom-edge", {0, 0, 1, 0}},
        {"left-edge", {0, 0, 0, 1}},   {"down", {0.5f, 0, 0.5f, 1}},         {"right-edge", {1, 0, 1, 1}},
        {"fill", {0, 0, 1, 1}},
    };
    if (node.IsScalar() && !kNamed.contains(node.Text())) {
        node.Fail("unknown anchor '" + node.Text() + "'; expected one such as center, top-left, top-edge or fill");
    }
    const Vec4 corners = node.IsScalar() ? kNamed.at(node.Text()) : ReadData<Vec4>(node, reader);
    min = {corners.x, corners.y};
    max = {corners.z, corners.w};
}

void Margins::Read(const DataNode& node, const Reader& reader) {
    if (node.IsList() && node.Items().size() == 4) {
        // The data goes round the box while the fields go by axis: [1, 2, 3, 4] becomes low (1, 4)
        // and high (3, 2).
        const auto [left, top, right, bottom] = ReadData<std::array<float, 4>>(node, reader);
        low = {left, bottom};
        high = {right, top};
    } else {
        low = high = ReadData<Vec2>(node, reader);
    }
}

void Rect::Describe(Schema<Rect>& schema) {
    schema.Field("anchor", &Rect::_anchor)
        .Field("margin", &Rect::_margin)
        .Field("pivot", &Rect::_pivot)
        .Field("x", &Rect::_x)
        .Field("y", &Rect::_y)
        .Field("size", &Rect::_size)
        .Field("width", &Rect::_width)
        .Field("height", &Rect::_height)
        .Field("ignoreLayout", &Rect::_ignoreLayout)
        .Field("placedAt", &Rect::_placedAt)  // Not for data: without it a live object's copy would seem moved.
        .Rank(-1000);                         // Others find their object in place when they are created.
}

void Rect::SetAnchor(const Anchor& anchor) {
    _anchor = anchor;
}

void Rect::SetMargin(const Margins& margin) {
    _margin = margin;
}

// An anchor of top-left gives the pivot (0, 1), so the rectangle's own top left corner hangs at
// that of the parent.
Vec2 Rect::Pivot() const {
    return _pivot.value_or((_anchor.min + _anchor.max) / 2.0f);
}

void Rect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
}

Vec2 Rect::AnchoredPosition() const {
    // After a move from outside, x and y are out of date until the next placing, so the answer
    // comes from the object itself.
    return WasMoved() ? Owner().LocalPosition2D() - AnchorPoint(ParentBox()) : Vec2(_x, _y);
}

void Rect::SetAnchoredPosition(Vec2 position) {
    _x = position.x;
    _y = position.y;
    // Marks the object as not moved. Otherwise Place would take its present position for a wish
    // and overwrite the new x and y.
    _placedAt = Owner().LocalPosition2D();
    Place();
}

Vec2 Rect::Size() const {
    return LocalBox().Size();
}

void Rect::SetSize(Vec2 size) {
    _size = size;
    // A width or height set earlier would still win over the new size.
    _width = _height = -1;
}

Box Rect::LocalBox() const {
    // Without a stretched axis the parent's box is not looked up, and the empty one that stands in
    // for it is not read.
    const bool needsParent = _anchor.Stretches(0) || _anchor.Stretches(1);
    return LocalBoxIn(needsParent ? ParentBox() : Box{});
}

Box Rect::LocalBoxIn(const Box& parent) const {
    Vec2 size = OwnSize();
    for (const int axis : {0, 1}) {
        if (_anchor.Stretches(axis)) {
            size[axis] = std::max(0.0f, AnchorBox(parent).Size()[axis]);
        }
    }
    // The pivot is the origin of this space: 200 by 100 with the pivot (0, 1) runs from (0, -100)
    // to (200, 0).
    return {-Pivot() * size, (1.0f - Pivot()) * size};
}

std::array<Vec2, 4> Rect::WorldCorners() const {
    const Box box = LocalBox();
    const auto world = [this](float x, float y) { return Vec2(Owner().LocalToWorld({x, y, 0})); };
    return {world(box.min.x, box.min.y), world(box.min.x, box.max.y), world(box.max.x, box.max.y),
            world(box.max.x, box.min.y)};
}

void Rect::Place() {
    PlaceIn(ParentBox());
}

// The box must be in the parent's space. The one returned is in this object's own, ready to pass
// to its children.
Box Rect::PlaceIn(const Box& parent) {
    const Vec2 anchorPoint = AnchorPoint(parent);
    if (WasMoved()) {
        _x = Owner().LocalPosition().x - anchorPoint.x;
        _y = Owner().LocalPosition().y - anchorPoint.y;
    } else if (const Vec2 position = anchorPoint + Vec2(_x, _y); position != Owner().LocalPosition2D()) {
        Owner().SetLocalPosition2D(position);
    }
    // Read back from the object, not taken from the sum above, because WasMoved compares exactly.
    _placedAt = Owner().LocalPosition2D();
    _placedIn = Owner().Parent();
    return LocalBoxIn(parent);
}

// A slot together with a new parent means that x and y are kept and the object is drawn into its
// slot.
bool Rect::WasMoved() const {
    // Keeping its world pose on the way into a layout is no wish to stay out of line.
    const bool joinedLayout = _slot && _placedIn != Owner().Parent();
    return Owner().LocalPosition2D() != _placedAt && !joinedLayout;
}

Box Rect::ParentBox() const {
    return Owner().Parent() ? LocalBoxOf(*Owner().Parent()) : kScreenBox;
}

Box Rect::AnchorBox(const Box& parent) const {
    const Box room = _slot.value_or(parent);
    // Where the anchor does not stretch, min and max coincide and margins play no part. Where it
    // does, a room from 0 to 400 with margins 10 and 30 leaves 10 to 370.
    Box box{room.min + room.Size() * _anchor.min, room.min + room.Size() * _anchor.max};
    for (const int axis : {0, 1}) {
        if (_anchor.Stretches(axis)) {
            box.min[axis] += _margin.low[axis];
            box.max[axis] -= _margin.high[axis];
        }
    }
    return box;
}

Vec2 Rect::AnchorPoint(const Box& parent) const {
    const Box box = AnchorBox(parent);
    return box.min + box.Size() * Pivot();
}

Box LocalBoxOf(const Object& object) {
    const Rect* rect = object.GetInParents<Rect>();
    return rect ? rect->LocalBox() : kScreenBox;
}

Box ScreenBoxOf(const Object& object) {
    return ToScreen(object, LocalBoxOf(object));
}

// World x and y serve as screen coordinates. A turned box gets larger bounds: a square of 100 at
// 45 degrees spans about 141.
Box ToScreen(const Object& object, const Box& box) {
    Box bounds = kEmptyBox;
    for (const Vec2& corner : CornersOf(box)) {
        Include(bounds, object.LocalToWorld(Vec3(corner, 0)));
    }
    return bounds;
}

Vec2 ScreenToLocal(const Object& object, Vec2 point) {
    return object.WorldToLocal(Vec3(point, object.Position().z));
}

}  // namespace Engine
