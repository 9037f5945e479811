/*
 * Lays out a scrim and, above it, a card with a palette name and three buttons. The constructor
 * leaves the panel hidden; Show fills in the name and brings it to the front. The buttons get no
 * handlers here, so the owner must connect them, and a press outside the card is turned into a
 * click on Cancel.
 */
#include "colour/EditConfirmPanel.h"

#include "colour/PaletteName.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

#include <QMouseEvent>

namespace tintora {

EditConfirmPanel::EditConfirmPanel(QWidget* parent) : QWidget(parent) {
    const Theme& t = Theme::Default();
    setObjectName(QStringLiteral("EditConfirmPanel"));
    auto* scrim = new FillImage(this);
    // Presses must fall through to the panel, whose mousePressEvent handles the cancel.
    scrim->setAttribute(Qt::WA_TransparentForMouseEvents);
    scrim->SetColor(t.scrim);
    RectTransform::Place(*scrim, AnchoredRect::Stretch());

    auto* card = new Card(this);
    card->SetRadius(t.popupRadius);
    AnchoredRect sheetRect = AnchoredRect::Fixed({0.5f, 0.f}, {1000.f, 730.f}, {0.f, 40.f});
    RectTransform::Place(*card, sheetRect);
    sheet = card;

    textName = new TextLabel(card);
    textName->SetFontSize(t.headingSize);
    textName->SetMinFontSize(32.f);
    textName->SetWeight(QFont::Bold);
    textName->SetColor(t.textPrimary);
    RectTransform::Place(*textName, AnchoredRect::Fixed({0.5f, 1.f}, {880.f, 100.f}, {0.f, -50.f}));
    RectTransform::Of(*textName).SetPivot({0.5f, 1.f});

    // Offsets run from the card's top to each button's top; the steps of 160 units leave a gap
    // only while buttonSize is below 160.
    auto add = [&](RoundButton::Style style, const char* icon, const char* captionTerm, float y) {
        auto* b = new RoundButton(card, style);
        b->SetIconName(icon);
        b->SetCaptionTerm(captionTerm, t.bodySize);
        RectTransform::Place(*b, AnchoredRect::Fixed({0.5f, 1.f}, {860.f, t.buttonSize}, {0.f, y}));
        RectTransform::Of(*b).SetPivot({0.5f, 1.f});
        return b;
    };
    buttonEdit = add(RoundButton::Style::Filled, "pencil", "Palette_Edit", -170.f);
    buttonDelete = add(RoundButton::Style::Tonal, "trash", "Palette_Delete", -330.f);
    buttonDelete->SetColors({1.f, 0.89f, 0.89f, 1.f}, {0.78f, 0.16f, 0.2f, 1.f});
    buttonCancel = add(RoundButton::Style::Surface, "close", "Palette_Cancel", -490.f);
    buttonCancel->setObjectName(QStringLiteral("Cancel"));
    hide();
}

void EditConfirmPanel::Show(const std::shared_ptr<ColorPack>& colorPack) {
    if (textName)
        PaletteName::Show(*textName, colorPack.get());
    show();
    // Siblings created later would otherwise cover the panel.
    raise();
}

void EditConfirmPanel::mousePressEvent(QMouseEvent* event) {
    // A tap on the scrim, outside the sheet, cancels.
    event->accept();
    // Clicking the button runs the same handlers as a real tap on it, so both ways of cancelling
    // behave alike.
    if (sheet && !sheet->geometry().contains(event->position().toPoint()) && buttonCancel)
        buttonCancel->click();
}

} // namespace tintora
