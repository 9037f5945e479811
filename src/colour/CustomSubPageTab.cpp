/*
 * Draws a tab header as a bare text label on a clickable button, switching the label between white
 * and black with the selection.
 */
#include "colour/CustomSubPageTab.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

namespace tintora {

CustomSubPageTab::CustomSubPageTab(QWidget* parent, const QString& title) : FocusableButton(parent) {
    setCursor(Qt::PointingHandCursor);
    text = new TextLabel(this);
    // Lets presses on the text reach the button underneath.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->SetText(title);
    text->SetFontSize(Theme::Default().captionSize + 4.f);
    text->SetMinFontSize(24.f);
    text->SetWeight(QFont::DemiBold);
    AnchoredRect r = AnchoredRect::Stretch();
    r.sizeDelta = {-16.f, 0.f};
    RectTransform::Place(*text, r);
    UpdateState(false);
}

void CustomSubPageTab::UpdateState(bool isSelected) {
    if (text)
        text->SetColor(isSelected ? Color(1.f, 1.f, 1.f, 1.f) : Color(0.f, 0.f, 0.f, 1.f));
}

// Paints nothing, so whatever lies behind the tab shows through around the label.
void CustomSubPageTab::paintEvent(QPaintEvent*) {}

} // namespace tintora
