/*
 * Draws a pressable colour swatch and tracks which one is current in state shared by the app
 * context. A press, or Start when selected by default, leads to DoSelect, which records the button
 * there and raises its colour on the actions. The button that loses its place is not told: it
 * compares itself with the shared state in Update and changes its sprite then. The two built-in
 * faces live in the same state, made on first request.
 */
#include "colour/ColorButton.h"

#include "colour/ColorButtonAction.h"
#include "colour/PointerArea.h"
#include "engine/core/AppContext.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"

namespace tintora {

namespace {
struct ColorButtonState {
    Ref<ColorButton> current;
    Ref<Sprite> round;
    Ref<Sprite> ringed;
};
ColorButtonState& State() {
    return AppContext::Current().Slot<ColorButtonState>();
}
} // namespace

Ref<ColorButton> ColorButton::CurrentColorButton() {
    return State().current;
}

Ref<Sprite> ColorButton::RoundSprite() {
    auto& s = State();
    if (!s.round)
        s.round = Sprite::CreateVector(QByteArrayLiteral(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="40" fill="#fff"/></svg>)"));
    return s.round;
}

Ref<Sprite> ColorButton::RingedSprite() {
    // White takes the colour; the grey ring becomes a darker shade of it.
    auto& s = State();
    if (!s.ringed)
        s.ringed = Sprite::CreateVector(QByteArrayLiteral(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#5a5a5a"/><circle cx="50" cy="50" r="39" fill="#fff" stroke="#fff" stroke-width="0"/></svg>)"));
    return s.ringed;
}

void ColorButton::Awake() {
    auto* area = new PointerArea();
    area->setCursor(Qt::PointingHandCursor);
    SetWidget(area, true);
    area->onPress = [this](Vec2) { DoSelect(); };
    auto* visual = new FillImage(area);
    visual->setAttribute(Qt::WA_TransparentForMouseEvents);
    visual->SetPreserveAspect(true);
    RectTransform::Place(*visual, AnchoredRect::Stretch());
    // Both sprites must be set before SetColorVisual, which applies one of them at once. The
    // colour is not applied there; it follows with the next Update or SetColor.
    defaultSprite = RoundSprite();
    pickedSprite = RingedSprite();
    SetColorVisual(visual);
}

void ColorButton::Start() {
    if (selectByDefault)
        DoSelect();
}

void ColorButton::Update() {
    UpdateSprite();
    UpdateColor();
}

void ColorButton::SetColor(const tintora::Color& value) {
    color = value;
    UpdateColor();
}

void ColorButton::SetColorVisual(FillImage* value) {
    colorVisual = value;
    UpdateSprite();
}

void ColorButton::SetDefaultSprite(const Ref<Sprite>& value) {
    defaultSprite = value;
    UpdateSprite();
}

void ColorButton::UpdateSprite() {
    if (!colorVisual)
        return;
    const bool current = State().current.Get() == this;
    colorVisual->SetSprite(current ? pickedSprite : defaultSprite);
}

void ColorButton::UpdateColor() {
    // Alpha is forced to 1 for display only: a colour with alpha 0.3 is drawn opaque, while
    // DoSelect still raises it with 0.3.
    if (colorVisual)
        colorVisual->SetColor({color.r, color.g, color.b, 1.f});
}

void ColorButton::DoSelect() {
    // Recorded before the events are raised, so a listener that asks for CurrentColorButton
    // already gets this one.
    State().current = SelfRef<ColorButton>();
    const auto actions = ColorButtonAction::Instances();
    for (const auto& action : actions) {
        if (action)
            action->OnNewColor().Raise(color);
    }
}

} // namespace tintora
