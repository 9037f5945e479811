/*
 * Shares one current tool button through a slot of the app context and lets every button act on it
 * in its own Update. A press, or Start on a default button, only swaps that shared reference;
 * showing the tool, gliding and recolouring follow when Update next runs. Awake builds the
 * widgets, and the later steps check that they still exist before touching them.
 */
#include "colour/ToolButton.h"

#include "colour/ColorButton.h"
#include "colour/PointerArea.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/TimeState.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
struct ToolButtonState {
    Ref<ToolButton> current;
};
ToolButtonState& State() {
    return AppContext::Current().Slot<ToolButtonState>();
}
} // namespace

Ref<ToolButton> ToolButton::Current() {
    return State().current;
}

void ToolButton::SetCurrent(const Ref<ToolButton>& button) {
    State().current = button;
}

// With damping 10, one frame of 0.1 s covers 1 - e^-1, about 0.63 of the way; two frames of 0.05 s
// cover 0.39 and then 0.39 of the rest, which is again 0.63. Zero damping gives 0, so the visual
// stays put.
float ToolButton::GlideFactor(float d, float deltaTime) {
    const float k = d < 0.f ? 1.f : 1.f - std::exp(-d * deltaTime);
    return std::clamp(k, 0.f, 1.f);
}

void ToolButton::Awake() {
    auto* area = new PointerArea();
    area->setCursor(Qt::PointingHandCursor);
    SetWidget(area, true);
    area->onPress = [this](Vec2) { DoSelect(); };
    visualRoot = new QWidget(area);
    visualRoot->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*visualRoot, AnchoredRect::Stretch());
    RectTransform::Of(*visualRoot).SetAnchoredPosition(defaultAnchoredPosition);
    colorVisual = new FillImage(visualRoot);
    colorVisual->SetCornerRadius(36.f);
    RectTransform::Place(*colorVisual, AnchoredRect::Stretch());
}

void ToolButton::Start() {
    if (selectByDefault)
        DoSelect();
}

void ToolButton::DoSelect() {
    SetCurrent(SelfRef<ToolButton>());
}

void ToolButton::Update() {
    const bool isCurrent = State().current.Get() == this;
    if (toolRoot)
        toolRoot->SetActive(isCurrent);
    const Vec2 target = isCurrent ? selectedAnchoredPosition : defaultAnchoredPosition;
    if (visualRoot) {
        auto& box = RectTransform::Of(*visualRoot);
        const float k = GlideFactor(damping, Time::DeltaTime());
        const Vec2 p = box.anchoredPosition();
        box.SetAnchoredPosition({p.x + k * (target.x - p.x), p.y + k * (target.y - p.y)});
        // The gap is the one before this step, x and y added: going from (100, 0) to (0, 0) it
        // starts at 100, and the demand is renewed until it is 0.05 or less.
        if (std::abs(target.x - p.x) + std::abs(target.y - p.y) > 0.05f)
            AppContext::Current().Demand().KeepRunning("tool glide");
    }
    // While a colour button is current it overrides what SetColor stored; with none, the last
    // colour stays.
    if (useColorButtonColor) {
        if (auto button = ColorButton::CurrentColorButton())
            color = button->Color();
    }
    UpdateColor();
}

void ToolButton::SetColor(const tintora::Color& value) {
    color = value;
    UpdateColor();
}

void ToolButton::UpdateColor() {
    // Only the copies handed on are opaque; the stored colour keeps its alpha.
    const tintora::Color opaque{color.r, color.g, color.b, 1.f};
    if (colorVisual)
        colorVisual->SetColor(opaque);
    if (colorTool)
        colorTool->color = opaque;
}

} // namespace tintora
