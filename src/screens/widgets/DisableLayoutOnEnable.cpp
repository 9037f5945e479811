/*
 * Start only queues a coroutine. The grid is looked up when that resumes, so a widget given to the
 * object later in the starting frame is still found.
 */
#include "screens/widgets/DisableLayoutOnEnable.h"

#include "engine/core/GameObject.h"
#include "framework/BaseUI.h"
#include "screens/widgets/GridLayoutGroup.h"

namespace tintora {

GridLayoutGroup* DisableLayoutOnEnable::Grid() {
    const auto ui = gameObject().GetComponent<BaseUI>();
    if (!ui || !ui->HasWidget())
        return nullptr;
    if (auto* grid = qobject_cast<GridLayoutGroup*>(&ui->Widget()))
        return grid;
    return ui->Widget().findChild<GridLayoutGroup*>();
}

void DisableLayoutOnEnable::Start() {
    StartCoroutine(DisableAtEndOfFrame());
}

Routine DisableLayoutOnEnable::DisableAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    if (GridLayoutGroup* grid = Grid()) {
        // Relayout does not test the enabled flag itself, so a grid already switched off is
        // skipped to leave its children in place.
        if (grid->IsLayoutEnabled())
            grid->Relayout();
        grid->SetLayoutEnabled(false);
    }
}

} // namespace tintora
