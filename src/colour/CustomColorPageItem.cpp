/*
 * Wires a palette row's edit button to open the palette editor on the palette that the row shows.
 */
#include "colour/CustomColorPageItem.h"

#include "colour/ColorPage.h"
#include "colour/NewPalettePopup.h"
#include "engine/ui/RoundButton.h"
#include "framework/UIManager.h"

namespace tintora {

void CustomColorPageItem::Build() {
    ColorPageItem::Build();
    if (buttonEdit)
        connect(buttonEdit, &QAbstractButton::clicked, this, [this] { OnEdit(); });
}

void CustomColorPageItem::OnEdit() {
    // Read at click time; a row without a palette ignores the click.
    const auto shownPack = GetColorPack();
    if (!shownPack)
        return;
    if (auto page = ColorPage::I())
        page->ClickTab(0);
    UIManager::Show(NewPalettePopup::Name, {shownPack});
}

} // namespace tintora
