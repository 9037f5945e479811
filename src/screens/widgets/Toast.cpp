#include "screens/widgets/Toast.h"

#include "engine/ui/Announcer.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/UIManager.h"

#include <QFontMetricsF>
#include <QPointer>
#include <algorithm>

namespace tintora {

namespace {
constexpr float kMaxWidth = 960.f;
constexpr float kPadding = 56.f;
constexpr float kLineHeight = 120.f;
// Near the bottom edge, just clear of a banner there (170 units high), and below the
// buttons of a centred popup.
constexpr float kBottom = 190.f;
constexpr const char* kName = "Toast";
} // namespace

Toast::Toast(QWidget& canvas) : QWidget(&canvas) {
    const Theme& t = Theme::Default();
    setObjectName(QString::fromLatin1(kName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* pill = new FillImage(this); // owned by the toast, as the label
    pill->SetColor({0.122f, 0.114f, 0.169f, 0.92f});
    pill->SetCornerRadius(kLineHeight / 2.f);
    RectTransform::Place(*pill, AnchoredRect::Stretch());
    label = new TextLabel(this);
    label->SetFontSize(t.bodySize * 0.9f);
    label->SetMinFontSize(t.captionSize * 0.8f);
    label->SetWeight(QFont::DemiBold);
    label->SetColor(t.onAccent);
    label->SetWordWrap(true);
    RectTransform::Place(*label, AnchoredRect::Inset(kPadding, 12.f, kPadding, 12.f));
}

Toast* Toast::Showing() {
    auto* toast =
        UIManager::UICanvas().findChild<Toast*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    return toast && !toast->isHidden() ? toast : nullptr;
}

void Toast::Show(const QString& text) {
    QWidget& canvas = UIManager::UICanvas();
    auto* toast = canvas.findChild<Toast*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    if (!toast)
        toast = new Toast(canvas); // owned by the canvas
    toast->Present(text);
}

void Toast::ShowTerm(const std::string& term, const QString& argument) {
    QString text = QString::fromStdString(Localization::Translate(term));
    if (!argument.isNull())
        text = text.arg(argument);
    Show(text);
}

QString Toast::Text() const {
    return label->Text();
}

void Toast::Present(const QString& text) {
    label->SetText(text);
    // As wide as the text needs, up to the widest; a longer text wraps onto a second line.
    const float ppu = std::max(0.01f, RectTransform::PixelsPerUnit(parentWidget()).x);
    const QFontMetricsF metrics(Theme::Default().Font(label->FontSize(), ppu, QFont::DemiBold));
    const float textUnits = static_cast<float>(metrics.horizontalAdvance(text)) / ppu;
    const float width = std::min(kMaxWidth, textUnits + 2.f * kPadding + 8.f);
    const float height = textUnits + 2.f * kPadding > kMaxWidth ? kLineHeight * 1.6f : kLineHeight;
    RectTransform::Place(*this, AnchoredRect::Fixed({0.5f, 0.f}, {width, height}, {0.f, kBottom}));
    setAccessibleName(text);
    Announcer::AnnounceFrom(*this, text);

    WidgetTweens::Kill(*this);
    CanvasGroup::Of(*this).SetAlpha(1.f);
    show();
    raise();
    // Unscaled time: a toast goes away also while the game clock is paused.
    WidgetTweens::Alpha(*this, 0.f, FadeSeconds)
        ->SetDelay(ShowSeconds)
        .SetUpdate(true)
        .OnComplete([self = QPointer<Toast>(this)] {
            if (self)
                self->hide();
        });
}

} // namespace tintora
