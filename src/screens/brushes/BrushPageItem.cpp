/*
 * Builds one card of the brush page and paints its background itself, while child widgets show the
 * icon, name, ring and badge text. Init fills in the brush and resets the card to unselected
 * without a badge, so SetSelected belongs after it. Selection is kept in the ring's hidden flag,
 * and the badge's flag also decides whether paintEvent draws the pill behind its text.
 */
#include "screens/brushes/BrushPageItem.h"
#include "screens/brushes/BrushNameTerm.h"

#include "colour/SelectionRing.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace tintora {

namespace {
// Shared by the ring and the painted card, so that their corners match.
constexpr float kRadius = 36.f;
}

BrushPageItem::BrushPageItem(QWidget* parent) : FocusableButton(parent) {
    setCursor(Qt::PointingHandCursor);
    const Theme& t = Theme::Default();
    // Children are owned by the button and take no pointer input.
    imgIcon = new FillImage(this);
    imgIcon->SetPreserveAspect(true);
    RectTransform::Place(*imgIcon, AnchoredRect::Inset(28.f, 76.f, 28.f, 20.f));
    textName = new TextLabel(this);
    textName->SetFontSize(t.captionSize);
    textName->SetWeight(QFont::DemiBold);
    textName->SetAlignment(Qt::AlignCenter);
    textName->SetColor(t.textPrimary);
    RectTransform::Place(*textName, AnchoredRect::BottomBand(12.f, 56.f, 8.f));
    // Created after the icon and the name, so the ring is drawn above them when shown.
    selectedObject = new SelectionRing(this, false, kRadius);
    RectTransform::Place(*selectedObject, AnchoredRect::Stretch());
    auto* badge = new TextLabel(this);
    badge->SetTerm("Brush_AdBadge");
    badge->SetFontSize(26.f);
    badge->SetWeight(QFont::Bold);
    badge->SetAlignment(Qt::AlignCenter);
    badge->SetColor(t.onAccent);
    RectTransform::Place(*badge, AnchoredRect::Fixed({1.f, 1.f}, {72.f, 44.f}, {-16.f, -16.f}));
    adsObject = badge;
    for (QWidget* w : {static_cast<QWidget*>(imgIcon.data()), static_cast<QWidget*>(textName.data()),
                       selectedObject.data(), adsObject.data()})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden here as well as in Init, so a card that has no brush yet shows neither mark.
    selectedObject->hide();
    adsObject->hide();
}

// Keeps the address of the configuration, not a copy. The label gets a term to localise, while the
// accessible name is the configured name as it stands.
void BrushPageItem::Init(const BrushConfig& value) {
    config = &value;
    type = value.type;
    imgIcon->SetSprite(value.bigIcon);
    textName->SetTerm(BrushNameTerm(value.name));
    setAccessibleName(QString::fromStdString(value.name));
    selectedObject->hide();
    adsObject->hide();
}

void BrushPageItem::SetSelected(bool isSelected) {
    selectedObject->setVisible(isSelected);
}

// The ring's own flag stays true to the selection even while the page is closed, when isVisible
// would be false.
bool BrushPageItem::IsSelected() const {
    return !selectedObject->isHidden();
}

// Qt paints a parent before its children, so the card and the pill end up beneath the icon, the
// name and the badge text.
void BrushPageItem::paintEvent(QPaintEvent*) {
    const Theme& t = Theme::Default();
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = kRadius * ppu;
    // The outline is centred on the path, so half its width falls outside. The inset of 1 px makes
    // room for that: at 1 pixel per unit the pen is 2 px wide and reaches exactly to the widget's
    // edge.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(area, r, r);
    // The pressed state shows as a different fill.
    const Color fill = isDown() ? t.surfaceVariant : t.surface;
    p.fillPath(path, QColor::fromRgbF(fill.r, fill.g, fill.b));
    p.setPen(QPen(QColor::fromRgbF(t.divider.r, t.divider.g, t.divider.b), std::max<qreal>(1.0, 2.0 * ppu)));
    p.drawPath(path);
    if (!adsObject->isHidden()) {
        // geometry() is in the parent's coordinates, which are the ones this painter uses. Half
        // the height as radius gives fully round ends.
        const QRectF badge = adsObject->geometry();
        QPainterPath pill;
        pill.addRoundedRect(badge, badge.height() / 2, badge.height() / 2);
        p.fillPath(pill, QColor::fromRgbF(t.accent.r, t.accent.g, t.accent.b));
    }
}

} // namespace tintora
