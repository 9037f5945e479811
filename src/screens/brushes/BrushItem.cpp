/*
 * Builds a brush-row button out of a plate, an icon and a name label, and ties it to one brush.
 * Init has to run before SetUsed, which activates whatever `type` holds. The plate's visibility is
 * itself the used state, so IsUsed reads it back and no separate flag can drift from it.
 */
#include "screens/brushes/BrushItem.h"
#include "screens/brushes/BrushNameTerm.h"

#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "painting/BrushManager.h"

namespace tintora {

BrushItem::BrushItem(QWidget* parent) : FocusableButton(parent) {
    setCursor(Qt::PointingHandCursor);
    const Theme& t = Theme::Default();
    // Children are owned by the button; none takes the pointer, so the whole cell is the button.
    auto* plate = new FillImage(this);
    plate->SetColor(t.accentSoft);
    plate->SetCornerRadius(44.f);
    RectTransform::Place(*plate, AnchoredRect::Fixed({0.5f, 1.f}, {136.f, 136.f}, {0.f, -4.f}));
    plate->hide();
    check = plate;
    // Created after the plate, so it is drawn over it. Both share a centre 72 units below the top
    // edge: 4 + 136 / 2 and 16 + 112 / 2.
    icon = new FillImage(this);
    icon->SetPreserveAspect(true);
    RectTransform::Place(*icon, AnchoredRect::Fixed({0.5f, 1.f}, {112.f, 112.f}, {0.f, -16.f}));
    textName = new TextLabel(this);
    textName->SetFontSize(t.captionSize * 0.85f);
    textName->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    textName->SetColor(t.textSecondary);
    // The cell's whole width: a long name shrinks to fit a narrow cell.
    RectTransform::Place(*textName, AnchoredRect::BottomBand(4.f, 44.f));
    for (QWidget* w : {static_cast<QWidget*>(plate), static_cast<QWidget*>(icon.data()),
                       static_cast<QWidget*>(textName.data())})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BrushItem::Init(const BrushConfig& value) {
    config = &value;
    type = value.type;
    icon->SetSprite(value.icon);
    textName->SetTerm(BrushNameTerm(value.name));
    setAccessibleName(QString::fromStdString(value.name));
    brushInfo = BrushManager::I().GetBrushInfo(type);
}

void BrushItem::SetUsed(bool isUsed) {
    if (check)
        check->setVisible(isUsed);
    // The name takes the accent colour together with the plate, so both marks change in one call.
    textName->SetColor(isUsed ? Theme::Default().accent : Theme::Default().textSecondary);
    BrushManager::I().SetBrushActive(type);
}

// Tests the plate's own hidden flag, not isVisible, which would be false whenever the row around
// it is hidden.
bool BrushItem::IsUsed() const {
    return check && !check->isHidden();
}

// Left empty so that the button draws no face; the child widgets paint the cell.
void BrushItem::paintEvent(QPaintEvent*) {}

} // namespace tintora
