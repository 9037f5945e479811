#pragma once
// RoundButton: the app's touch target — a circle (a pill when wider than high) with an
// icon and/or a caption, in one of three styles: Filled (the accent colour), Tonal (a soft
// accent background) and Surface (white with a soft shadow). Pressing it gives feedback:
// it shrinks a little and darkens while held, easing in and out over a few hundredths of a
// second on the engine's tweens; only its drawing scales, so a release where the press
// began still counts as a click. The caption is either set directly or bound to a
// localisation term (SetCaptionTerm), then follows the language; it always fits the button
// (TextFit: smaller, then on two lines). An icon and a caption sit together as one group,
// centred in the button. Use clicked() to react. Keyboard focus and the accessible name come
// from FocusableButton; an icon-only button needs SetAccessibleTerm, a captioned one reads
// its caption.
// Main thread only.

#include "engine/core/Object.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/FocusableButton.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/TermBinding.h"
#include "engine/ui/TextFit.h"

#include <QString>
#include <string>

namespace tintora {

class RoundButton : public FocusableButton {
    Q_OBJECT
public:
    enum class Style { Filled, Tonal, Surface };

    explicit RoundButton(QWidget* parent = nullptr, Style style = Style::Filled);
    ~RoundButton() override;

    // The icon "UI/Icons/<name>"; false when missing (the button still works).
    bool SetIconName(const std::string& name);
    void SetIconSprite(const Ref<Sprite>& sprite);
    // The caption, drawn beside the icon (or alone); in layout units (0: the theme's body
    // size). Plain text; ends a term binding.
    void SetCaption(const QString& caption, float fontSize = 0.f);
    // The caption is the translation of `term`, kept in step with the language.
    void SetCaptionTerm(const std::string& term, float fontSize = 0.f);
    void SetStyle(Style value);
    Style GetStyle() const { return style; }
    // Overrides the style's colours.
    void SetColors(const Color& background, const Color& foreground);

    // 0 at rest, 1 fully pressed.
    float PressAmount() const { return pressAmount; }

    const QString& Caption() const { return caption; }
    // Where the caption and the icon are drawn at rest, and how the caption fits.
    QRectF CaptionRect() const;
    QRectF IconRect() const;
    const TextFit::Result& FittedCaption() const;
    QFont CaptionFont() const;
    Qt::Alignment CaptionAlignment() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void AnimatePress(bool down);
    void ApplyStyle();
    void ShowCaption(const QString& value, float fontSize);
    QRectF Body() const;
    qreal IconPixels() const;
    // The room the caption may take beside the icon, before the group is centred.
    QRectF CaptionArea() const;
    // How far the icon and caption move right to sit centred.
    qreal GroupShift() const;

    Style style;
    Color background;
    Color foreground;
    Ref<Sprite> icon;
    SpritePainter iconPainter;
    QString caption;
    float captionSize = 0.f;
    TermBinding captionBinding;
    float pressAmount = 0.f;
    mutable TextFit::Request fittedFor;
    mutable TextFit::Result fitted;
};

} // namespace tintora
