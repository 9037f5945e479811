#pragma once
// ChooseLanguageItem: one entry of the language list — the language's flag and name and
// the "chosen" mark. Tapping it unlocks the popup's close button, switches the app to the
// entry's language (every localised text follows at once) and moves the mark to it: the
// entry chosen last is `Current()`, shared by every entry for the whole run (none at first),
// so the mark stays where it was when the popup opens again. Main thread only.

#include "base/LanguageConfig.h"
#include "engine/core/WeakRef.h"
#include "framework/BaseUI.h"

#include <QAbstractButton>
#include <QPointer>

namespace tintora {

class ChooseLanguagePopup;
class FillImage;
class TextLabel;

class ChooseLanguageItem : public BaseUI {
public:
    static constexpr float RowHeight = 150.f;

    QPointer<FillImage> imgIcon;
    QPointer<TextLabel> textName;
    QPointer<QWidget> objOn;
    QPointer<QAbstractButton> button;
    LanguageConfig config;
    // The popup listing this entry; it owns the entry, so the entry does not own it back.
    WeakRef<ChooseLanguagePopup> parent;

    // The entry marked as chosen, if any.
    static Ref<ChooseLanguageItem> Current();

    // The entry's template: a row card under `container`, on a new object under `parentObject`.
    static Ref<ChooseLanguageItem> Create(const Ref<GameObject>& parentObject, QWidget& container);

    // Shows the language's flag and name, mark hidden.
    void SetData(const LanguageConfig& value, const Ref<ChooseLanguagePopup>& popup);
    void OnClick();

    void Awake() override;

private:
    static void SetCurrent(const Ref<ChooseLanguageItem>& item);
};

} // namespace tintora
