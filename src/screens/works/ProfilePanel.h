#pragma once
// ProfilePanel: the home screen's works tab — every picture with a saved painting, as picture
// cells in a two-column grid, in the order they were first saved. Built once when the panel
// is first created (placeholders in the container removed first), then it follows the
// artwork store: a picture added to the works list gets a cell at the end, a removed one
// loses its first matching cell at the end of the frame. A friendly note stands in for an
// empty list. Main thread only.

#include "catalogue/TextureConfigItem.h"
#include "engine/core/Event.h"
#include "screens/detail/LevelItem.h"
#include "screens/shell/BaseHomePanel.h"

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace tintora {

class CustomScrollRect;
class GridLayoutGroup;

class ProfilePanel : public BaseHomePanel {
public:
    using Picture = std::shared_ptr<TextureConfigItem>;
    using Prefab = std::function<Ref<LevelItem>(const Ref<GameObject>& parent, QWidget& container)>;

    Prefab levelItemPrefab = [](const Ref<GameObject>& parent, QWidget& container) {
        return LevelItem::Create(parent, container);
    };
    // The container's object (cells are its children) and widget (the grid).
    Ref<GameObject> levelItemContainer;
    QPointer<GridLayoutGroup> grid;
    QPointer<QAbstractButton> buttonSetting;
    std::vector<Ref<LevelItem>> levelItems;
    Ref<CustomScrollRect> scroll;

    void AddNewItems(const Picture& config);
    void OnAddProfileTexture(const Picture& config);
    void OnRemoveProfileTexture(const Picture& config);

    void Awake() override;

private:
    void RefreshEmptyNote();
    static Routine DestroyAtEndOfFrame(Ref<GameObject> object);

    QPointer<QWidget> emptyNote;
};

} // namespace tintora
