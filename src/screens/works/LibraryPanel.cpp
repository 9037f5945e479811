#include "screens/works/LibraryPanel.h"

#include "engine/core/GameObject.h"
#include "screens/detail/CategoryUI.h"
#include "screens/widgets/CustomScrollRect.h"
#include "screens/widgets/DisableLayoutOnEnable.h"
#include "screens/widgets/GridLayoutGroup.h"
#include "screens/widgets/ScrollingGrid.h"
#include "screens/widgets/UiFactory.h"

namespace tintora {

void LibraryPanel::Awake() {
    buttonSetting = BuildHeader("Home_Library");
    QObject::connect(buttonSetting, &QAbstractButton::clicked, buttonSetting, [] { OpenSettings(); });

    const ScrollingGrid list = ScrollingGrid::Build("CategoryList", GetGameObjectRef(), Widget(),
                                                    UiFactory::Inset(0.f, 0.f, 0.f, HeaderHeight), 460.f);
    scroll = list.scroll;
    grid = list.grid;
    categoryUI = list.container->AddComponent<CategoryUI>();
    categoryUI->categoryItemContainer = grid;
    list.container->AddComponent<DisableLayoutOnEnable>();
    scroll->gameObject().SetActive(true);
}

} // namespace tintora
