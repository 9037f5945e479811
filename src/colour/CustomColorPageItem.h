#pragma once
// CustomColorPageItem: the row of a custom palette. Its edit button shows the colour
// page's edit panel and, in the same tap, switches to the custom tab and opens the palette
// editor on the palette, so that closing the editor leaves the panel's choices (delete,
// cancel) in view. Main thread only.

#include "colour/ColorPageItem.h"

namespace tintora {

class CustomColorPageItem : public ColorPageItem {
    Q_OBJECT
public:
    void OnEdit();

protected:
    friend class ColorPageItem;
    explicit CustomColorPageItem(QWidget* parent) : ColorPageItem(parent) {}
    void Build() override;
    bool HasEditButton() const override { return true; }
};

} // namespace tintora
