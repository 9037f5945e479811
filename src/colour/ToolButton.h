#pragma once
// ToolButton: a tool tab a layout can place. Pressing it makes it the current tool button
// (one per app context, the latest press wins). Every frame the current button switches its
// `toolRoot` on and every other button switches its own off; each button's visual glides
// towards its target (`selectedAnchoredPosition` when current, else
// `defaultAnchoredPosition`) by the factor 1 - e^(-damping x frame time) of the remaining
// distance, so the glide takes the same time at any frame rate (a negative damping jumps).
// The button can follow the current ColorButton's colour (`useColorButtonColor`) and hands
// its colour, opaque, to its visual and to a painting tool's decal brush (`colorTool`).
// A BaseUI component; positions in layout units. Main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/gfx/Color.h"
#include "engine/paint/DecalBrush.h"
#include "framework/BaseUI.h"

#include <QPointer>

namespace tintora {

class FillImage;

class ToolButton : public BaseUI {
public:
    // The current tool button, or empty.
    static Ref<ToolButton> Current();
    static void SetCurrent(const Ref<ToolButton>& button);

    const tintora::Color& Color() const { return color; }
    void SetColor(const tintora::Color& value);

    bool selectByDefault = false;
    bool useColorButtonColor = false;
    QPointer<FillImage> colorVisual;
    Ref<DecalBrush> colorTool;
    // The widget that glides (made in Awake, holding `colorVisual`).
    QPointer<QWidget> visualRoot;
    Ref<GameObject> toolRoot;
    Vec2 defaultAnchoredPosition{100.f, 0.f};
    Vec2 selectedAnchoredPosition{0.f, 0.f};
    float damping = 10.f;

    void UpdateColor();
    void DoSelect();
    // The share of the remaining distance covered in a frame of `deltaTime` seconds.
    static float GlideFactor(float damping, float deltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    tintora::Color color = tintora::Color::White();
};

} // namespace tintora
