#pragma once
// BrushPage: the full page listing every brush (`items`, one cell per brush type in
// BrushType order), opened over the painting screen by its more-brush button. Choosing a
// cell puts that brush into the brush row and makes it current (BrushPanel::
// OnMoreBrushChanged), moves the marker, closes the page and lets the ad pacer count again,
// then asks for the interstitial and hides the medium rectangle. `buttonClose` closes the
// page the same way. The marker sits on the brush manager's current brush every time the
// page is shown. A BaseUI component: the page is open while its object is active.
// Main thread only.

#include "framework/BaseUI.h"

#include <QPointer>
#include <vector>

class QAbstractButton;

namespace tintora {

class BrushPageItem;

class BrushPage : public BaseUI {
public:
    std::vector<QPointer<BrushPageItem>> items;
    QPointer<QAbstractButton> buttonClose;

    // Marks the cell of the current brush (and only it).
    void RefreshMarkers();

    void Awake() override;
    void OnEnable() override;

private:
    void Build();
    void OnCellClicked(BrushPageItem& cell);
    void OnCloseClicked();
    void Close();
};

} // namespace tintora
