#pragma once
// ColorButton: a stand-alone colour swatch a layout can place. Pressing it makes it the
// current colour button (one per app context, the latest press wins) and announces its
// colour — all four channels — to every enabled ColorButtonAction, in the order they were
// enabled. Its visual always shows the colour opaque, with `pickedSprite` while it is the
// current button and `defaultSprite` otherwise (re-evaluated every frame). A BaseUI
// component. Main thread only.

#include "engine/core/Object.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/FillImage.h"
#include "framework/BaseUI.h"

#include <QPointer>

namespace tintora {

class ColorButton : public BaseUI {
public:
    // The current colour button, or empty.
    static Ref<ColorButton> CurrentColorButton();

    const tintora::Color& Color() const { return color; }
    void SetColor(const tintora::Color& value);
    bool SelectByDefault() const { return selectByDefault; }
    void SetSelectByDefault(bool value) { selectByDefault = value; }
    FillImage* ColorVisual() const { return colorVisual; }
    void SetColorVisual(FillImage* value);
    const Ref<Sprite>& DefaultSprite() const { return defaultSprite; }
    void SetDefaultSprite(const Ref<Sprite>& value);
    const Ref<Sprite>& PickedSprite() const { return pickedSprite; }
    void SetPickedSprite(const Ref<Sprite>& value) { pickedSprite = value; }

    void UpdateSprite();
    void UpdateColor();
    void DoSelect();

    // A round face and a ringed face for the picked state, shared per context.
    static Ref<Sprite> RoundSprite();
    static Ref<Sprite> RingedSprite();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    tintora::Color color = tintora::Color::White();
    bool selectByDefault = false;
    QPointer<FillImage> colorVisual;
    Ref<Sprite> defaultSprite;
    Ref<Sprite> pickedSprite;
};

} // namespace tintora
