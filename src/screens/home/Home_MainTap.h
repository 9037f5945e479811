#pragma once
// Home_MainTap: one tab of the home screen's tab bar; the tab's button is its widget. While
// selected the caption takes `colorSelected`, the tab's background `bg` is fully opaque and
// its `panel` is shown; otherwise the caption takes `colorUnSelected`, the background turns
// transparent (its colour kept) and the panel is hidden. The icon, the sprites and the
// canvas group are the layout's and do not change. Main thread only.

#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/TermBinding.h"
#include "framework/BaseUI.h"
#include "screens/shell/BaseHomePanel.h"

#include <QAbstractButton>
#include <QPointer>
#include <string>

namespace tintora {

class CanvasGroup;
class FillImage;
class IconView;
class TextLabel;

class Home_MainTap : public BaseUI {
public:
    QPointer<FillImage> bg;
    QPointer<IconView> imgIcon;
    QPointer<TextLabel> textName;
    TermBinding accessibleName; // the tab's caption, for screen readers
    Ref<Sprite> spriteOn;
    Ref<Sprite> spriteOff;
    Color colorSelected;
    Color colorUnSelected;
    Ref<BaseHomePanel> panel;
    QPointer<CanvasGroup> canvasGroup;

    void SetSelected(bool selected);
    bool IsSelected() const { return selected; }
    QAbstractButton* Button();

    // The standard tab: a pill behind the icon, the caption under it, the whole a button,
    // placed at `placement` inside `bar`.
    void BuildTab(QWidget& bar, const AnchoredRect& placement, const std::string& icon,
                  const std::string& captionTerm);

private:
    bool selected = false;
};

} // namespace tintora
