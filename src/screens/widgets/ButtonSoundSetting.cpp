#include "screens/widgets/ButtonSoundSetting.h"

#include "engine/ui/FillImage.h"
#include "engine/ui/Theme.h"
#include "screens/startup/GameManager.h"
#include "screens/widgets/UiFactory.h"

namespace tintora {

void ButtonSoundSetting::SetStatus(bool on, bool isSmooth) {
    if (bg)
        bg->SetSprite(on ? spriteBgOn : spriteOff);
    MoveKnob(on, isSmooth);
}

void ButtonSoundSetting::OnEnable() {
    BaseToggleButton::OnEnable();
    SetStatus(GameManager::IsSoundOn(), false);
}

void ButtonSoundSetting::Start() {
    UiFactory::BindClick(button, SelfRef<ButtonSoundSetting>(), &ButtonSoundSetting::OnClick);
}

void ButtonSoundSetting::OnClick() {
    GameManager::SetIsSoundOn(!GameManager::IsSoundOn());
    SetStatus(GameManager::IsSoundOn(), true);
    OnChanged.Raise(GameManager::IsSoundOn());
}

void ButtonSoundSetting::BuildSoundSwitch(QWidget& parent, const AnchoredRect& placement) {
    BuildSwitch(parent, placement);
    spriteBgOn = PillSprite(Theme::Default().switchOnTrack);
    spriteOff = PillSprite(Theme::Default().switchOffTrack);
    if (bg)
        bg->SetCornerRadius(0.f);
}

} // namespace tintora
