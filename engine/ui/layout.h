#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace Engine {

enum class Align { Start, Center, End };
ENUM_NAMES(Align, Start, Center, End);

// Gives each active child that has a Rect a slot, in which the child hangs by its anchor as it would in its parent.
class Layout : public Component, public IFitsRect {
public:
    static void Describe(Schema<Layout>& schema);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    const Margins& Padding() const { return _padding; }

    // With `fit`, makes the object's Rect as long as its content.
    void Fit() override;
    void Arrange(const Box& box);

protected:
    using Items = std::vector<Rect*>;

    virtual int MainAxis() const = 0;
    virtual float ContentLength(const Items& items) const = 0;
    virtual void GiveSlots(const Items& items, const Box& room) const = 0;

    // How far the content begins from the left or the top, given the room that it leaves unused.
    float Lead(float unused) const;

private:
    const Items& CollectItems();

    float _spacing = 0;
    Margins _padding;
    Align _align = Align::Center;
    bool _fit = false;
    Items _items;
};

// A line of slots, each as long as its child. Children that stretch along the line share what the others leave.
class LineLayout : public Layout {
private:
    float ContentLength(const Items& items) const override;
    void GiveSlots(const Items& items, const Box& room) const override;
};

// Left to right.
class Row final : public LineLayout {
    int MainAxis() const override { return 0; }
};

// Top to bottom.
class Column final : public LineLayout {
    int MainAxis() const override { return 1; }
};

// Rows of equal cells from the top left. Unless the cells are given a width, the columns share what there is.
class Grid final : public Layout {
public:
    static void Describe(Schema<Grid>& schema);

    Vec2 CellSize() const { return {_cellWidth, _cellHeight}; }
    void SetCellSize(Vec2 size);

private:
    int MainAxis() const override { return 1; }
    float ContentLength(const Items& items) const override;
    void GiveSlots(const Items& items, const Box& room) const override;

    int _columns = 2;
    float _cellWidth = 0;
    float _cellHeight = 100;
};

// Lays out an object and all below it now, rather than at the end of the frame.
void LayOut(Object& object);

}  // namespace Engine
