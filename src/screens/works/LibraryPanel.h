#pragma once
// LibraryPanel: the home screen's library tab — its header with the settings button, and
// the category list (a scroll view holding a two-column grid of category cards, built by
// CategoryUI and frozen after its first layout). Main thread only.

#include "screens/shell/BaseHomePanel.h"

#include <QAbstractButton>
#include <QPointer>

namespace tintora {

class CategoryUI;
class CustomScrollRect;
class GridLayoutGroup;

class LibraryPanel : public BaseHomePanel {
public:
    QPointer<QAbstractButton> buttonSetting;
    Ref<CategoryUI> categoryUI;
    Ref<CustomScrollRect> scroll;
    QPointer<GridLayoutGroup> grid;

    void Awake() override;
};

} // namespace tintora
