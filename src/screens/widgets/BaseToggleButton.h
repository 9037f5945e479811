#pragma once
// BaseToggleButton: a sliding switch. `toggle` is the knob, `bg` the track; on, the knob sits
// at +defaultAnchorX and the track takes `onColor`; off, the knob sits at -defaultAnchorX and
// the track takes `offColor` (the knob keeps its y). With isSmooth both move over 0.1 s,
// otherwise at once. defaultAnchorX is the absolute anchored x of the knob when the switch is
// made (Awake, or BuildSwitch for the standard look).
//
// To build one: make the object inactive, add the component, call BuildSwitch (or set the
// fields), then activate the object. Main thread only.

#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/TermBinding.h"
#include "framework/BaseUI.h"

#include <QAbstractButton>
#include <QPointer>

namespace tintora {

class FillImage;

class BaseToggleButton : public BaseUI {
public:
    static constexpr float SmoothSeconds = 0.1f;

    QPointer<QAbstractButton> button;
    QPointer<FillImage> bg;
    Color onColor;
    Color offColor;
    QPointer<QWidget> toggle;
    float defaultAnchorX = 0.f;

    void Awake() override;
    virtual void SetStatus(bool on, bool isSmooth);

    // The standard switch: a pill track `size` units large with a round knob, the whole of
    // it one button, as this component's widget under `parent`.
    void BuildSwitch(QWidget& parent, const AnchoredRect& placement);
    // A pill-shaped picture in `color`, for track sprites.
    static Ref<Sprite> PillSprite(const Color& color);
    // The switch's name for screen readers (its row's caption), kept in the user's language.
    void SetAccessibleTerm(const std::string& term);

protected:
    void MoveKnob(bool on, bool isSmooth);
    void SetTrackColor(const Color& color, bool isSmooth);

private:
    TermBinding accessibleName;
};

} // namespace tintora
