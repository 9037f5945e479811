/*
 * Keeps the track picture and the knob in step with a setting that the subclass stores. Enabling
 * jumps to the state, a click slides to it, and both go through SetStatus.
 */
#include "screens/widgets/SettingSwitch.h"

#include "engine/ui/FillImage.h"
#include "engine/ui/Theme.h"
#include "screens/widgets/UiFactory.h"

namespace tintora {

void SettingSwitch::SetStatus(bool on, bool isSmooth) {
    if (bg)
        bg->SetSprite(on ? spriteBgOn : spriteOff);
    MoveKnob(on, isSmooth);
}

void SettingSwitch::OnEnable() {
    BaseToggleButton::OnEnable();
    SetStatus(IsOn(), false);
}

void SettingSwitch::Start() {
    UiFactory::BindClick(button, SelfRef<SettingSwitch>(), &SettingSwitch::OnClick);
}

void SettingSwitch::OnClick() {
    SetOn(!IsOn());
    // IsOn() is read again after SetOn, so the switch shows and reports what the subclass actually
    // stored.
    SetStatus(IsOn(), true);
    OnChanged.Raise(IsOn());
}

void SettingSwitch::BuildSettingSwitch(QWidget& parent, const AnchoredRect& placement) {
    BuildSwitch(parent, placement);
    spriteBgOn = PillSprite(Theme::Default().switchOnTrack);
    spriteOff = PillSprite(Theme::Default().switchOffTrack);
    if (bg)
        bg->SetCornerRadius(0.f);
}

} // namespace tintora
