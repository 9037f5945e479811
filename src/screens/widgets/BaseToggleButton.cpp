/*
 * Drives a switch made of two parts, a knob that slides and a track that changes colour, both led
 * by SetStatus. Each change first kills the tween still running on its part, then either jumps or
 * starts a new one. BuildSwitch creates the standard widgets and the measures the motion uses. The
 * state itself is not decided here; callers pass it in.
 */
#include "screens/widgets/BaseToggleButton.h"

#include "engine/core/Tween.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetTweens.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace tintora {

void BaseToggleButton::Awake() {
    // Zero means not yet set, so a value from BuildSwitch or set by hand is kept. The absolute
    // value lets the knob start on either side.
    if (toggle && defaultAnchorX == 0.f)
        defaultAnchorX = std::abs(RectTransform::Of(*toggle).anchoredPosition().x);
}

void BaseToggleButton::SetStatus(bool on, bool isSmooth) {
    MoveKnob(on, isSmooth);
    SetTrackColor(on ? onColor : offColor, isSmooth);
}

void BaseToggleButton::SetAccessibleTerm(const std::string& term) {
    // The button is captured as it is at this call, so the switch must be built first; otherwise
    // the name would reach no widget.
    accessibleName.Bind(term, [target = button](const QString& text) {
        if (target)
            target->setAccessibleName(text);
    });
}

void BaseToggleButton::MoveKnob(bool on, bool isSmooth) {
    // Every look of the switch moves its knob: the state a screen reader reads follows here.
    if (button && button->isCheckable())
        button->setChecked(on);
    if (!toggle)
        return;
    const float x = on ? defaultAnchorX : -defaultAnchorX;
    // Also needed before a jump, or an older slide would go on pulling the knob towards the
    // previous side.
    WidgetTweens::Kill(*toggle);
    if (isSmooth)
        WidgetTweens::AnchorPosX(*toggle, x, SmoothSeconds);
    else
        RectTransform::Of(*toggle).SetAnchoredPosition({x, RectTransform::Of(*toggle).anchoredPosition().y});
}

void BaseToggleButton::SetTrackColor(const Color& color, bool isSmooth) {
    if (!bg)
        return;
    Tweens::Kill(bg.data());
    if (!isSmooth) {
        bg->SetColor(color);
        return;
    }
    // Blending starts from the colour shown now, so a flip in the middle of a fade goes on without
    // a step.
    const Color from = bg->GetColor();
    // Becomes null if the track is destroyed during the fade, and the remaining steps then do
    // nothing.
    QPointer<FillImage> track = bg;
    Tweens::To(bg.data(), 0.f, 1.f, SmoothSeconds, [track, from, color](float t) {
        if (track)
            track->SetColor(Color::Lerp(from, color, t));
    });
}

Ref<Sprite> BaseToggleButton::PillSprite(const Color& color) {
    QImage image(176, 96, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgbF(color.r, color.g, color.b, color.a));
        // The radius of 48 is half the height of 96, which makes both ends half circles.
        p.drawRoundedRect(QRectF(0, 0, 176, 96), 48, 48);
    }
    auto texture = Texture2D::FromQImage(image);
    return Sprite::Create(texture, {0.f, 0.f, 176.f, 96.f}, {0.5f, 0.5f}, 100.f);
}

void BaseToggleButton::BuildSwitch(QWidget& parent, const AnchoredRect& placement) {
    const Theme& t = Theme::Default();
    auto* root = new QPushButton(&parent); // the component's widget, owned by the component
    root->setFlat(true);
    root->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    root->setCursor(Qt::PointingHandCursor);
    root->setFocusPolicy(Qt::TabFocus);
    root->setCheckable(true); // read as a switch with its state; SetStatus keeps the state
    SetWidget(root, true);
    RectTransform::Place(*root, placement);
    button = root;
    bg = new FillImage(root); // owned by the button
    RectTransform::Place(*bg, AnchoredRect::Stretch());
    // Lets clicks on the track, and likewise on the knob below, reach the button beneath.
    bg->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Radius and knob are worked out from the placement's sizeDelta once, so they do not follow a
    // later resize.
    const Vec2 size = placement.sizeDelta;
    bg->SetCornerRadius(size.y * 0.5f);
    onColor = t.switchOnTrack;
    offColor = t.switchOffTrack;
    const float knobSize = size.y - 16.f;
    auto* knob = new FillImage(root); // owned by the button
    knob->setAttribute(Qt::WA_TransparentForMouseEvents);
    knob->SetColor(t.surface);
    knob->SetCornerRadius(knobSize * 0.5f);
    // Leaves a gap of 8 around the knob: for a 176x96 switch the knob is 80 wide and its centre
    // rests at (176 - 80) / 2 - 8 = 40 either side of the middle.
    defaultAnchorX = (size.x - knobSize) * 0.5f - 8.f;
    // The knob starts on the off side, but the track gets its colour only from SetStatus, which
    // must follow.
    RectTransform::Place(*knob,
                         AnchoredRect::Fixed({0.5f, 0.5f}, {knobSize, knobSize}, {-defaultAnchorX, 0.f}));
    toggle = knob;
}

} // namespace tintora
