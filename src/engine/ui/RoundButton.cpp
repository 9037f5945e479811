/*
 * Draws a rounded button by hand and works out where its icon and caption go. Layout runs from
 * Body through IconPixels and CaptionArea to FittedCaption, whose width gives GroupShift, which
 * moves IconRect and CaptionRect alike. These rectangles are recomputed on each call from the
 * widget's size, style and pixels per unit; only the fitted caption and the tinted icon are
 * cached. Presses tween pressAmount, which paintEvent turns into a shrink and a colour change.
 */
#include "engine/ui/RoundButton.h"

#include "engine/core/AppContext.h"
#include "engine/core/Tween.h"
#include "engine/ui/IconView.h"
#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace tintora {

RoundButton::RoundButton(QWidget* parent, Style s) : FocusableButton(parent), style(s) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    ApplyStyle();
}

// A button may be destroyed after the context is gone, so the tweens are reached only while there
// is a current one.
RoundButton::~RoundButton() {
    if (AppContext::HasCurrent())
        AppContext::Current().Tweens().Kill(this);
}

// Overwrites both colours, so SetStyle discards what SetColors set; call SetColors after it.
void RoundButton::ApplyStyle() {
    const Theme& t = Theme::Default();
    switch (style) {
    case Style::Filled:
        background = t.accent;
        foreground = t.onAccent;
        break;
    case Style::Tonal:
        background = t.accentSoft;
        foreground = t.accent;
        break;
    case Style::Surface:
        background = t.surface;
        foreground = t.textPrimary;
        break;
    }
    update();
}

// A failed load still replaces the earlier icon, leaving the button without one.
bool RoundButton::SetIconName(const std::string& name) {
    SetIconSprite(IconView::LoadIcon(name));
    return static_cast<bool>(icon);
}

void RoundButton::SetIconSprite(const Ref<Sprite>& sprite) {
    icon = sprite;
    iconPainter.Clear();
    update();
}

void RoundButton::SetCaption(const QString& value, float fontSize) {
    // Without this the next language change would replace the plain text with the old term's
    // translation.
    captionBinding.Unbind();
    ShowCaption(value, fontSize);
}

void RoundButton::SetCaptionTerm(const std::string& term, float fontSize) {
    // Bind calls the lambda at once and on each language change; the captured fontSize keeps the
    // size the same for every translation. No fallback is given, so a missing term shows as the
    // term itself.
    captionBinding.Bind(term, [this, fontSize](const QString& text) { ShowCaption(text, fontSize); });
}

void RoundButton::ShowCaption(const QString& value, float fontSize) {
    caption = value;
    captionSize = fontSize;
    // paintEvent draws caption, not text(); this keeps the base class's text in step with it.
    setText(value);
    update();
}

void RoundButton::SetStyle(Style value) {
    style = value;
    ApplyStyle();
}

void RoundButton::SetColors(const Color& bg, const Color& fg) {
    background = bg;
    foreground = fg;
    update();
}

void RoundButton::AnimatePress(bool down) {
    const Theme& t = Theme::Default();
    // A press and a release tween running together would both write pressAmount.
    Tweens::Kill(this);
    QPointer<RoundButton> guard(this);
    const float target = down ? 1.f : 0.f;
    // Scaled by the distance left, so the speed stays constant: a release at pressAmount 0.4 takes
    // 0.4 of pressSeconds to return to 0.
    const float duration = t.pressSeconds * std::abs(target - pressAmount);
    Tweens::To(this, pressAmount, target, duration, [guard](float v) {
        if (!guard)
            return;
        guard->pressAmount = v;
        guard->update();
    })->SetUpdate(true);
}

void RoundButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    // The base class sets the down state, so it must run first; it stays up for other mouse
    // buttons and for points hitButton rejects.
    if (isDown())
        AnimatePress(true);
}

void RoundButton::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractButton::mouseReleaseEvent(event);
    AnimatePress(false);
}

// The radius is half the shorter side: at 200 by 80 it is 40, so (2, 2), about 54 from the
// corner's centre (40, 40), misses. It uses the full widget rectangle, not Body, so the margin
// kept for the shadow takes clicks too.
bool RoundButton::hitButton(const QPoint& pos) const {
    // The whole rounded shape, and no corner outside it.
    const qreal r = std::min(width(), height()) / 2.0;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), r, r);
    return shape.contains(QPointF(pos));
}

// The button's face in pixels. Surface leaves room for its shadow: a shadowPad of 8 takes 8 from
// each side, 4 from the top and 12 from the bottom. Other styles fill the widget.
QRectF RoundButton::Body() const {
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    const qreal shadowPad = style == Style::Surface ? Theme::Default().shadowOffset * ppu : 0.0;
    return QRectF(rect()).adjusted(shadowPad, shadowPad * 0.5, -shadowPad, -shadowPad * 1.5);
}

// The theme's size, capped at 60% of the face's shorter side: a 200 by 80 face allows at most 48
// pixels.
qreal RoundButton::IconPixels() const {
    const QRectF body = Body();
    return std::min<qreal>(Theme::Default().iconSize * RectTransform::PixelsPerUnit(this).y,
                           std::min(body.width(), body.height()) * 0.6);
}

QRectF RoundButton::CaptionArea() const {
    const QRectF body = Body();
    if (!icon)
        // The round ends are no place for text.
        return body.adjusted(body.height() * 0.2, 0, -body.height() * 0.2, 0);
    // With a 200 by 80 face and a 48 pixel icon, pad is 16, the icon ends at 19.2 + 48 = 67.2, and
    // the caption runs from half a spacing after that to 180.8.
    const qreal iconPx = IconPixels();
    const qreal pad = (body.height() - iconPx) / 2;
    const qreal iconRight = body.left() + pad * 1.2 + iconPx;
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    return QRectF(QPointF(iconRight + Theme::Default().spacing * ppu * 0.5, body.top()),
                  QPointF(body.right() - pad * 1.2, body.bottom()));
}

// Half the width the caption leaves unused: an area of 100 with a caption of 60 shifts the group
// by 20. A caption that fills its area gives 0, never a move to the left.
qreal RoundButton::GroupShift() const {
    if (!icon || caption.isEmpty())
        return 0.0;
    const QRectF area = CaptionArea();
    return std::max<qreal>(0.0, (area.width() - FittedCaption().size.width()) / 2.0);
}

QRectF RoundButton::CaptionRect() const {
    // Only the left edge moves; beside an icon the text is left-aligned, so the unused width ends
    // up on the right.
    return CaptionArea().adjusted(GroupShift(), 0, 0, 0);
}

QRectF RoundButton::IconRect() const {
    if (!icon)
        return {};
    const QRectF body = Body();
    const QPointF c = QRectF(rect()).center();
    const qreal iconPx = IconPixels();
    if (caption.isEmpty())
        return QRectF(c.x() - iconPx / 2, c.y() - iconPx / 2, iconPx, iconPx);
    // The same 1.2 pads that CaptionArea reserves before the icon; change both together or icon
    // and caption drift apart.
    const qreal pad = (body.height() - iconPx) / 2;
    return QRectF(body.left() + pad * 1.2 + GroupShift(), c.y() - iconPx / 2, iconPx, iconPx);
}

Qt::Alignment RoundButton::CaptionAlignment() const {
    return icon ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

// Fits into CaptionArea, not CaptionRect, because CaptionRect needs GroupShift, which calls back
// here. The reference points at the cached result, which a later call overwrites when the request
// has changed.
const TextFit::Result& RoundButton::FittedCaption() const {
    const Theme& t = Theme::Default();
    const TextFit::Request request{caption,
                                   CaptionArea().size(),
                                   captionSize > 0.f ? captionSize : t.bodySize,
                                   0.f,
                                   RectTransform::PixelsPerUnit(this).y,
                                   QFont::DemiBold,
                                   false,
                                   CaptionAlignment()};
    // A null text counts as not fitted yet, so a first request equal to the default one is still
    // fitted.
    if (!(request == fittedFor) || fitted.text.isNull()) {
        fittedFor = request;
        fitted = TextFit::Fit(request);
    }
    return fitted;
}

// Weight and scale must match those in the request, or the text would be drawn at another size
// than the one measured.
QFont RoundButton::CaptionFont() const {
    return Theme::Default().Font(FittedCaption().fontSize, RectTransform::PixelsPerUnit(this).y,
                                 QFont::DemiBold);
}

void RoundButton::paintEvent(QPaintEvent*) {
    const Theme& t = Theme::Default();
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);

    // Press feedback: the drawing shrinks about the centre.
    const qreal s = 1.0 - (1.0 - t.pressScale) * pressAmount;
    // Moving the centre to the origin, scaling and moving back keeps the centre in place.
    const QPointF c = QRectF(rect()).center();
    p.translate(c);
    p.scale(s, s);
    p.translate(-c);

    const qreal shadowPad = style == Style::Surface ? t.shadowOffset * ppu : 0.0;
    const QRectF body = Body();
    const qreal radius = std::min(body.width(), body.height()) / 2.0;
    p.setPen(Qt::NoPen);
    if (style == Style::Surface) {
        // Largest and faintest first, with 1/6, 1/4 and 1/2 of the theme's shadow alpha, so the
        // overlap darkens towards the face. The outermost grows by shadowPad and reaches 1.5 pads
        // below the face, exactly the margin Body leaves.
        for (int i = 3; i >= 1; --i) {
            Color sh = t.shadow;
            sh.a *= 0.5f / i;
            p.setBrush(ToQColor(sh));
            const qreal grow = i * shadowPad / 3.0;
            p.drawRoundedRect(body.adjusted(-grow, -grow + shadowPad, grow, grow + shadowPad * 0.5),
                              radius + grow, radius + grow);
        }
    }
    // Filled goes all the way to accentPressed, even from a colour set by SetColors; the others go
    // at most 60% towards the divider colour.
    const Color face = style == Style::Filled ? Color::Lerp(background, t.accentPressed, pressAmount)
                                              : Color::Lerp(background, t.divider, pressAmount * 0.6f);
    p.setBrush(ToQColor(face));
    p.drawRoundedRect(body, radius, radius);

    if (icon) {
        const QRectF iconRect = IconRect();
        // Rounded up and at least 1, so a tiny button never asks for an empty image.
        const QSize px(std::max(1, static_cast<int>(std::ceil(iconRect.width()))),
                       std::max(1, static_cast<int>(std::ceil(iconRect.height()))));
        p.drawImage(iconRect.topLeft(), iconPainter.Get(*icon, px, foreground, TintMode::Replace));
    }
    if (!caption.isEmpty()) {
        p.setFont(CaptionFont());
        p.setPen(ToQColor(foreground));
        // Draws the fitted text rather than caption, with the alignment the fit was made for.
        p.drawText(CaptionRect(), TextFit::DrawFlags(CaptionAlignment()), FittedCaption().text);
    }
}

} // namespace tintora
