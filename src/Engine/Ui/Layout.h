// Components that place their object's active children, every frame. Children keep their own sizes.
#pragma once

#include "Engine/Scene/Component.h"

class Layout : public Component {
public:
    Vec2 spacing{0};
    float paddingStart = 0; ///< At the top, or at the left of a row.
    float paddingEnd = 0;
    /// Sizes the object to its children along the layout's direction, as a scroll view's content needs.
    /// Otherwise they are centred in it.
    bool fitsContent = false;

    /// Places the children now, nested layouts first.
    void Arrange();

protected:
    virtual void Place() = 0;
    /// Applies `fitsContent` for children `length` long, and returns where the first one starts.
    float Begin(int axis, float length);
    static void CenterAt(Object& child, Vec2 point);

private:
    void OnLayout() override { Arrange(); }
};

/// A row from left to right or a column from top to bottom, centred the other way.
class Stack : public Layout {
public:
    enum class Direction { Row, Column };

    Stack(Direction direction, float gap) : axis_(direction == Direction::Row ? 0 : 1) { spacing = Vec2(gap); }

private:
    void Place() override;

    int axis_;
};

/// Rows of equal cells, from the top.
class Grid : public Layout {
public:
    Grid(int columnCount, Vec2 cell, Vec2 gaps) : columns(columnCount), cellSize(cell) { spacing = gaps; }

    int columns;
    Vec2 cellSize;

private:
    void Place() override;
};
