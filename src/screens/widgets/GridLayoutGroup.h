#pragma once
// GridLayoutGroup: a container that places its visible child widgets in a grid, in the
// order they were added: `columns` equal columns across its width, rows of `cellHeight`
// from the top, `spacing` between cells and `padding` around them (layout units). Columns
// are anchored as fractions of the width, so a laid-out grid follows width changes without
// laying out again. It lays out when children come, go, show or hide (once per event-loop
// turn) or when Relayout is called; while disabled it leaves the children where they are.
// OnLayout reports the height the grid needs.
//
// With `minCellWidth` set, the columns follow the grid's width instead: as many as fit cells
// at least that wide (up to `maxColumns`), each `cellAspect` times its width high plus
// `cellExtraHeight` (a caption under a square picture); a width change that changes either
// lays the grid out again. Main thread only.

#include "engine/core/Event.h"

#include <QWidget>

namespace tintora {

class GridLayoutGroup : public QWidget {
    Q_OBJECT
public:
    explicit GridLayoutGroup(QWidget* parent = nullptr);

    int columns = 2;
    float cellHeight = 400.f;
    float spacing = 24.f;
    float padding = 0.f;

    float minCellWidth = 0.f; // 0: the fixed `columns` and `cellHeight` above
    int maxColumns = 6;
    float cellAspect = 1.f;
    float cellExtraHeight = 0.f;

    bool IsLayoutEnabled() const { return layoutEnabled; }
    void SetLayoutEnabled(bool value);

    // Places the children now; returns the height they need.
    float Relayout();
    // The height `count` cells need.
    float HeightFor(int count) const;

    Event<float> OnLayout;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RequestLayout();
    // Columns and cell height for the current width (adaptive grids); true when they changed.
    bool FitToWidth();

    bool layoutEnabled = true;
    bool requested = false;
};

} // namespace tintora
