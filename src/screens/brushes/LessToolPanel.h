#pragma once
// LessToolPanel: the compact bar shown instead of the full tool panel while the tool area is
// collapsed — the current colour (or texture tinted by it) and the current brush's icon.
// It follows the brush manager's colour, texture and brush events from its creation on, and
// takes the saved colour and texture when it first becomes active. The brush button opens
// the brush page by clicking the painting screen's more-brush button (`buttonMoreBrush`,
// set by the screen); `buttonColor` is left to the layout. A BaseUI component whose widget
// is the bar. Main thread only.

#include "engine/core/Event.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"
#include "framework/BaseUI.h"

#include <QPointer>

class QAbstractButton;

namespace tintora {

class FillImage;
class SwatchFace;

class LessToolPanel : public BaseUI {
public:
    QPointer<QAbstractButton> buttonColor;
    QPointer<QAbstractButton> buttonBrush;
    QPointer<SwatchFace> rawImageColor;
    QPointer<FillImage> imgBrushIcon;
    QPointer<QAbstractButton> buttonMoreBrush;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowCurrentBrush();

    Event<Color>::Token colorToken = 0;
    Event<Ref<Texture2D>>::Token textureToken = 0;
    Event<>::Token brushToken = 0;
};

} // namespace tintora
