/*
 * Sizes an object tree from the leaves up, then places it from the root down. In the first pass
 * components set their Rects' sizes from their content; in the second each active layout gives its
 * children slots, and each child's Rect moves into its own and returns the box for the level
 * below. The order matters, since slots are computed from the sizes that fitting has left. Layout
 * gathers the items and takes off the padding, while its subclasses measure the content and divide
 * the room.
 */
#include "engine/ui/layout.h"

namespace Engine {
namespace {

bool TakesSlot(const Rect* rect) {
    return rect && rect->Owner().IsActiveSelf() && !rect->IgnoresLayout();
}

Layout* ActiveLayout(const Object& object) {
    Layout* layout = object.Get<Layout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

// Sizes that depend on content are settled from the leaves up.
void FitAll(Object& object) {
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) {
            FitAll(*child);
        }
    }
    for (const auto& component : object.Components()) {
        if (auto* fitting = dynamic_cast<IFitsRect*>(component.get()); fitting && component->IsEnabled()) {
            fitting->Fit();
        }
    }
}

void PlaceChildren(Object& object, const Box& box) {
    if (object.ChildCount() == 0) {
        return;
    }
    Layout* layout = ActiveLayout(object);
    if (layout) {
        layout->Arrange(box);
    }
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        Rect* rect = child->Get<Rect>();
        if (rect && !(layout && TakesSlot(rect))) {
            // A slot from an earlier pass would outlive its layout being disabled, or the child
            // starting to ignore it. Clearing it lets the child hang in the whole parent again.
            rect->SetSlot(std::nullopt);
        }
        // A child without a Rect passes its parent's box on unchanged.
        PlaceChildren(*child, rect ? rect->PlaceIn(box) : box);
    }
}

}  // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("spacing", &Layout::_spacing)
        .Field("padding", &Layout::_padding)
        .Field("align", &Layout::_align)
        .Field("fit", &Layout::_fit);
}

// Starts from the size already set, because SetSize replaces both axes and only the main one may
// change. A Row of three 50 wide items with spacing 10 and padding 5 on each side becomes 150 + 20
// + 10 = 180 wide.
void Layout::Fit() {
    Rect* rect = _fit ? Owner().Get<Rect>() : nullptr;
    if (!rect) {
        return;
    }
    Vec2 size = rect->OwnSize();
    size[MainAxis()] = ContentLength(CollectItems()) + _padding.Total()[MainAxis()];
    rect->SetSize(size);
}

void Layout::Arrange(const Box& box) {
    GiveSlots(CollectItems(), _padding.Inside(box));
}

float Layout::Lead(float unused) const {
    return _align == Align::Start ? 0 : _align == Align::Center ? unused / 2 : unused;
}

// Refills one member vector, so the result holds only until the next call.
const Layout::Items& Layout::CollectItems() {
    _items.clear();
    for (const auto& child : Owner().Children()) {
        if (Rect* rect = child->Get<Rect>(); TakesSlot(rect)) {
            _items.push_back(rect);
        }
    }
    return _items;
}

float LineLayout::ContentLength(const Items& items) const {
    // The empty case comes first because size() is unsigned and would wrap round at minus one.
    // Stretched items add no length below, but their gaps count.
    float length = items.empty() ? 0 : Spacing() * static_cast<float>(items.size() - 1);
    for (const Rect* item : items) {
        length += item->GetAnchor().Stretches(MainAxis()) ? 0 : item->OwnSize()[MainAxis()];
    }
    return length;
}

// In a row 300 wide with spacing 10, one item of 100 and two stretched ones need 120. The 180 left
// makes 90 for each sharer, and the slots start at 0, 110 and 210.
void LineLayout::GiveSlots(const Items& items, const Box& room) const {
    const int axis = MainAxis();
    const auto stretches = [axis](const Rect* item) { return item->GetAnchor().Stretches(axis); };
    const auto sharers = static_cast<float>(std::count_if(items.begin(), items.end(), stretches));
    const float unused = room.Size()[axis] - ContentLength(items);

    float along = sharers > 0 ? 0 : Lead(unused);
    for (Rect* item : items) {
        const float length = stretches(item) ? std::max(0.0f, unused / sharers) : item->OwnSize()[axis];
        Box slot = room;
        // Y points up, so a column counts down from the top of the room. Across the line the slot
        // keeps the room's full extent.
        slot.min[axis] = axis == 0 ? room.min.x + along : room.max.y - along - length;
        slot.max[axis] = slot.min[axis] + length;
        item->SetSlot(slot);
        along += length + Spacing();
    }
}

void Grid::Describe(Schema<Grid>& schema) {
    schema.Base<Layout>()
        .Field("columns", &Grid::_columns)
        .Field("cellWidth", &Grid::_cellWidth)
        .Field("cellHeight", &Grid::_cellHeight);
}

void Grid::SetCellSize(Vec2 size) {
    _cellWidth = size.x;
    _cellHeight = size.y;
}

float Grid::ContentLength(const Items& items) const {
    const float rows = std::ceil(static_cast<float>(items.size()) / static_cast<float>(std::max(1, _columns)));
    // Five items in two columns make three rows: with cells 100 high and spacing 10 that is 3 *
    // 110 - 10 = 320. Without items the sum would be minus one gap, hence the floor of zero.
    return std::max(0.0f, rows * (_cellHeight + Spacing()) - Spacing());
}

void Grid::GiveSlots(const Items& items, const Box& room) const {
    const int columns = std::max(1, _columns);
    const float gaps = Spacing() * static_cast<float>(columns - 1);
    const Vec2 cell{_cellWidth > 0 ? _cellWidth : (room.Size().x - gaps) / static_cast<float>(columns), _cellHeight};
    const Vec2 unused = room.Size() - Vec2(cell.x * static_cast<float>(columns) + gaps, ContentLength(items));
    // The lower left corner of the top left cell. When the columns share the width nothing is left
    // over in x, so the alignment then shows only in y.
    const Vec2 first{room.min.x + Lead(unused.x), room.max.y - Lead(unused.y) - cell.y};

    int index = 0;
    for (Rect* item : items) {
        // With three columns, index 5 lands in column 2 and one row down.
        const Vec2 corner = first + (cell + Spacing()) * Vec2(index % columns, -(index / columns));
        item->SetSlot(Box{corner, corner + cell});
        ++index;
    }
}

void LayOut(Object& object) {
    FitAll(object);
    if (Rect* rect = object.Get<Rect>()) {
        rect->Place();
    }
    PlaceChildren(object, LocalBoxOf(object));
}

}  // namespace Engine
