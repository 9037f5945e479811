/*
 * Keeps no sound state of its own: a click writes the opposite of the stored setting, and Refresh
 * reads it back to choose the icon. BuildButton makes the widgets, and Start connects the click,
 * so button must be set before Start runs.
 */
#include "screens/widgets/ButtonSoundIngame.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/IconView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/Theme.h"
#include "painting/SoundSetting.h"
#include "screens/widgets/UiFactory.h"

namespace tintora {

void ButtonSoundIngame::OnEnable() {
    BaseUI::OnEnable();
    // The setting may have been changed elsewhere while this button was disabled.
    Refresh();
}

void ButtonSoundIngame::Start() {
    UiFactory::BindClick(button, SelfRef<ButtonSoundIngame>(), &ButtonSoundIngame::OnClick);
}

void ButtonSoundIngame::OnClick() {
    SoundSetting::SetIsSoundOn(!SoundSetting::IsSoundOn());
    Refresh();
}

void ButtonSoundIngame::Refresh() {
    const bool sound = SoundSetting::IsSoundOn();
    // Either icon may be absent, for instance when the object is enabled before BuildButton.
    if (on)
        on->setVisible(sound);
    if (off)
        off->setVisible(!sound);
}

void ButtonSoundIngame::BuildButton(QWidget& parent, const AnchoredRect& placement) {
    const Theme& t = Theme::Default();
    auto* round = new RoundButton(&parent, RoundButton::Style::Surface); // owned by the component
    SetWidget(round, true);
    RectTransform::Place(*round, placement);
    button = round;
    auto makeIcon = [&](const char* iconName) {
        auto* icon = new IconView(round); // owned by the button
        icon->SetIcon(iconName);
        icon->SetColor(t.textPrimary);
        // Without this the icon would take the press in the middle of the button.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        RectTransform::Place(*icon, AnchoredRect::Fixed({0.5f, 0.5f}, {t.iconSize, t.iconSize}));
        return icon;
    };
    on = makeIcon("sound_on");
    off = makeIcon("sound_off");
    // Both icons sit in the same place, so one must be hidden before the button is first seen.
    Refresh();
}

} // namespace tintora
