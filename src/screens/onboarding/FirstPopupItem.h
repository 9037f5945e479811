#pragma once
// FirstPopupItem: one answer card of an onboarding page — picture over its backdrop, the
// caption and the "chosen" mark. A tap unlocks the onboarding's skip button and hands the
// answer to its page (FirstPopupContent::OnSelectItem), which decides what is chosen.
// Main thread only.

#include "engine/core/WeakRef.h"
#include "framework/BaseUI.h"
#include "screens/onboarding/FirstPopupItemInfo.h"

#include <QAbstractButton>
#include <QPointer>

namespace tintora {

class FillImage;
class FirstPopupContent;
class TextLabel;

class FirstPopupItem : public BaseUI {
public:
    QPointer<FillImage> bg;
    QPointer<FillImage> img;
    QPointer<TextLabel> textContent;
    QPointer<QWidget> selected;
    QPointer<QAbstractButton> button;
    // The page listing this answer; it owns the answer, so the answer does not own it back.
    WeakRef<FirstPopupContent> firstPopupContent;

    // The answer's template: a card under `container`, on a new object under `parent`.
    static Ref<FirstPopupItem> Create(const Ref<GameObject>& parent, QWidget& container);

    // Shows the info's picture (its whole, keeping its shape), backdrop and caption; mark hidden.
    void Init(const FirstPopupItemInfo& itemInfo, const Ref<FirstPopupContent>& content);
    void SetSelected(bool isSelected);
    bool IsSelected() const { return selected && !selected->isHidden(); }
    const FirstPopupItemInfo& Info() const { return info; }
    void OnClick();

    void Awake() override;

private:
    FirstPopupItemInfo info;
};

} // namespace tintora
