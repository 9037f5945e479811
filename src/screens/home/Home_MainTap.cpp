/*
 * Builds one bottom-bar tab as a flat push button holding a pill, an icon and a caption, then
 * switches its look and its panel together. BuildTab makes the widgets and stores the two caption
 * colours that SetSelected later picks from, so it has to run first for the colours to be right.
 * BuildTab applies no selection itself: the caller follows it with SetSelected to get a defined on
 * or off look.
 */
#include "screens/home/Home_MainTap.h"

#include "base/GameHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "screens/widgets/UiFactory.h"

#include <QPushButton>

namespace tintora {

// Null until a widget is set, and also when the widget is not a button.
QAbstractButton* Home_MainTap::Button() {
    return HasWidget() ? qobject_cast<QAbstractButton*>(&Widget()) : nullptr;
}

// The caption, panel and background are each optional, so a tab without a panel can still be
// selected.
void Home_MainTap::SetSelected(bool value) {
    selected = value;
    if (textName)
        textName->SetColor(value ? colorSelected : colorUnSelected);
    if (panel)
        panel->gameObject().SetActive(value);
    // Replacing just the alpha keeps the hue, so selecting the tab again needs no stored colour.
    if (bg)
        bg->SetColor(GameHelper::SetAlpha(bg->GetColor(), value ? 1.f : 0.f));
}

void Home_MainTap::BuildTab(QWidget& bar, const AnchoredRect& placement, const std::string& icon,
                            const std::string& captionTerm) {
    const Theme& t = Theme::Default();
    auto* button = new QPushButton(&bar); // the component's widget
    button->setFlat(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    button->setObjectName(QString::fromStdString(gameObject().GetName()));
    SetWidget(button, true);
    RectTransform::Place(*button, placement);
    // The binding is held by the component and may fire after the button is deleted; the QPointer
    // turns null then.
    accessibleName.Bind(captionTerm, [tab = QPointer<QPushButton>(button)](const QString& text) {
        if (tab)
            tab->setAccessibleName(text);
    });

    // The corner radius of 46 is half the height of 92, which makes the ends full half circles.
    bg = UiFactory::Add<FillImage>(*button, AnchoredRect::Fixed({0.5f, 1.f}, {200.f, 92.f}, {0.f, -22.f}));
    bg->SetColor(t.accentSoft);
    bg->SetCornerRadius(46.f);
    imgIcon = UiFactory::Add<IconView>(*bg, AnchoredRect::Fixed({0.5f, 0.5f}, {60.f, 60.f}));
    imgIcon->SetIcon(icon);
    imgIcon->SetColor(t.textPrimary);
    textName = UiFactory::TermLabel(*button, UiFactory::TopBand(122.f, 56.f, 8.f), captionTerm, t.captionSize,
                                    QFont::DemiBold);
    colorSelected = t.accent;
    colorUnSelected = t.textSecondary;
    canvasGroup = &CanvasGroup::Of(*button);
    // These children lie over the button and would take its clicks. The icon needs no entry of its
    // own, because the attribute covers children too and it sits inside `bg`.
    for (QWidget* child : {static_cast<QWidget*>(bg.data()), static_cast<QWidget*>(textName.data())})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace tintora
