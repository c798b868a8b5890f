#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace Engine {

enum class Align { Start, Center, End };
ENUM_NAMES(Align, Start, Center, End);

// Gives each active child that has a Rect a slot, in which the child hangs by its anchor as it would in its parent.
class Layout : public Component {
public:
    static void Describe(Schema<Layout>& schema);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    // With `fit`, makes the object's Rect as long as its content.
    void Fit();
    void Arrange();

protected:
    using Items = std::vector<Rect*>;

    virtual int MainAxis() const = 0;
    virtual float ContentLength(const Items& items) const = 0;
    virtual void GiveSlots(const Items& items, const Box& room) const = 0;

    // How far the content begins from the left or the top, given the room that it leaves unused.
    float Lead(float unused) const;

private:
    void WhenDisabled() override;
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

// Rows of equal cells from the top left. The columns share the width.
class Grid final : public Layout {
public:
    static void Describe(Schema<Grid>& schema);

    int Columns() const { return _columns; }
    void SetColumns(int columns) { _columns = columns; }
    float CellHeight() const { return _cellHeight; }
    void SetCellHeight(float height) { _cellHeight = height; }

private:
    int MainAxis() const override { return 1; }
    float ContentLength(const Items& items) const override;
    void GiveSlots(const Items& items, const Box& room) const override;

    int _columns = 2;
    float _cellHeight = 100;
};

// Lays out an object and all below it now, rather than at the end of the frame.
void LayOut(Object& object);

}  // namespace Engine
