#pragma once
// TutorialPopup ("TutorialPopup"): the drawing tutorial, a few pages in a sheet — painting,
// zooming, undoing and saving — with a page indicator (one dot per page, the shown one
// lit) and a next button that gives way to "got it" on the last page. Close, got it and
// the back key (unless a screen slide is running) hide it. Every show starts on the first
// page. Main thread only.

#include "engine/gfx/Sprite.h"
#include "framework/BaseMenu.h"

#include <QAbstractButton>
#include <QPointer>
#include <vector>

namespace tintora {

class FillImage;

class TutorialPopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "TutorialPopup";

    QPointer<QAbstractButton> buttonClose;
    QPointer<QAbstractButton> buttonNext;
    QPointer<QAbstractButton> buttonGotIt;
    std::vector<QPointer<QWidget>> pages;
    std::vector<QPointer<FillImage>> dots;
    Ref<Sprite> dotOnSprite;
    Ref<Sprite> dotOffSprite;
    int _index = 0;

    TutorialPopup();

    void Awake() override;
    void Init(const UIParams& initParams) override;
    void Next();
    void HandleAndroidBack() override;

private:
    void Build();
    void ShowCurrent();
    void SetDot(FillImage& dot, const Ref<Sprite>& sprite);
    void LayoutDots();
};

} // namespace tintora
