#pragma once
// ButtonSoundIngame: a sound button with one picture per state: `on` is shown and `off`
// hidden while sound is on, the reverse while it is off — refreshed when enabled and after
// every click. A click flips GameManager's sound switch. Main thread only.

#include "engine/ui/AnchoredRect.h"
#include "framework/BaseUI.h"

#include <QAbstractButton>
#include <QPointer>

namespace tintora {

class ButtonSoundIngame : public BaseUI {
public:
    QPointer<QAbstractButton> button;
    QPointer<QWidget> on;
    QPointer<QWidget> off;

    void OnEnable() override;
    void Start() override;
    void OnClick();
    void Refresh();

    // The standard look: a round surface button with the "sound_on" and "sound_off" icons.
    void BuildButton(QWidget& parent, const AnchoredRect& placement);
};

} // namespace tintora
