#include "screens/detail/UnavailableMark.h"

#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

namespace tintora {

// Every widget made here is owned by the mark.
UnavailableMark::UnavailableMark(QWidget* parent) : QWidget(parent) {
    const Theme& t = Theme::Default();
    setObjectName(QStringLiteral("Unavailable"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* plate = new FillImage(this);
    plate->SetColor(t.surfaceVariant);
    plate->SetCornerRadius(t.cardRadius * 0.6f);
    RectTransform::Place(*plate, AnchoredRect::Stretch());
    auto* icon = new IconView(this);
    icon->SetIcon("unavailable");
    icon->SetColor(t.textSecondary);
    RectTransform::Place(*icon, AnchoredRect::Fixed({0.5f, 0.5f}, {96.f, 96.f}, {0.f, 48.f}));
    auto* caption = new TextLabel(this);
    caption->SetTerm("Picture_Unavailable");
    caption->SetFontSize(t.captionSize);
    caption->SetMinFontSize(t.captionSize * 0.7f);
    caption->SetColor(t.textSecondary);
    caption->SetAlignment(Qt::AlignCenter);
    caption->SetWordWrap(true);
    // A band under the icon, as wide as the plate: it shrinks with the cell.
    RectTransform::Place(*caption, AnchoredRect::Inset(16.f, 24.f, 16.f, 220.f));
    hide();
}

} // namespace tintora
