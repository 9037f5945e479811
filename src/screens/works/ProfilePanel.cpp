/*
 * Keeps a scrolling grid of cells in step with the artwork store's list of painted pictures. Awake
 * builds the widgets, subscribes to the store's add and remove events, then makes a cell for each
 * picture already listed; later additions take the same path through AddNewItems. `levelItems`
 * mirrors the cells and decides whether the empty note shows, so code that changes it must call
 * RefreshEmptyNote afterwards.
 */
#include "screens/works/ProfilePanel.h"

#include "base/GameHelper.h"
#include "catalogue/TextureManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IconView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "screens/widgets/CustomScrollRect.h"
#include "screens/widgets/GridLayoutGroup.h"
#include "screens/widgets/ScrollingGrid.h"
#include "screens/widgets/UiFactory.h"

#include <algorithm>

namespace tintora {

void ProfilePanel::Awake() {
    const Theme& t = Theme::Default();
    buttonSetting = BuildHeader("Home_MyWorks");

    const ScrollingGrid list = ScrollingGrid::Build("WorksList", GetGameObjectRef(), Widget(),
                                                    UiFactory::Inset(0.f, 0.f, 0.f, HeaderHeight), 1.f);
    scroll = list.scroll;
    grid = list.grid;
    levelItemContainer = list.container;
    scroll->gameObject().SetActive(true);

    // Shown while there are no works.
    emptyNote =
        UiFactory::Add<QWidget>(Widget(), AnchoredRect::Fixed({0.5f, 0.5f}, {900.f, 560.f}, {0.f, 40.f}));
    // The note is added after the list and lies over it, so it lets mouse input through.
    emptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* icon =
        UiFactory::Add<IconView>(*emptyNote, AnchoredRect::Fixed({0.5f, 1.f}, {180.f, 180.f}, {0.f, -20.f}));
    icon->SetIcon("image");
    icon->SetColor(t.accent);
    UiFactory::TermLabel(*emptyNote, UiFactory::TopBand(240.f, 90.f), "Works_EmptyTitle", t.headingSize,
                         QFont::DemiBold);
    auto* hint = UiFactory::TermLabel(*emptyNote, UiFactory::TopBand(340.f, 160.f, 40.f), "Works_EmptyHint",
                                      t.bodySize, QFont::Normal);
    hint->SetWordWrap(true);
    hint->SetColor(t.textSecondary);

    // Placeholders a layout left in the container go first.
    GameHelper::DeleteAllChild(*levelItemContainer);
    // The handlers reach the panel through this reference and do nothing once it tests false.
    const auto self = SelfRef<ProfilePanel>();
    TextureManager::OnAddProfileTexture().Subscribe([self](const Picture& p) {
        if (self)
            self->OnAddProfileTexture(p);
    });
    TextureManager::OnRemoveProfileTexture().Subscribe([self](const Picture& p) {
        if (self)
            self->OnRemoveProfileTexture(p);
    });
    for (const Picture& picture : TextureManager::profileTextures())
        AddNewItems(picture);
    QObject::connect(buttonSetting, &QAbstractButton::clicked, buttonSetting, [] { OpenSettings(); });
    // Needed for an empty store: the loop above then never reaches AddNewItems, which otherwise
    // refreshes the note.
    RefreshEmptyNote();
}

// Adds nothing unless the container, the grid and the prefab are all there. Duplicates are not
// filtered, so adding the same picture twice gives two cells.
void ProfilePanel::AddNewItems(const Picture& config) {
    if (!levelItemContainer || !grid || !levelItemPrefab)
        return;
    Ref<LevelItem> item = levelItemPrefab(levelItemContainer, *grid);
    if (!item)
        return;
    item->Init(config);
    levelItems.push_back(item);
    RefreshEmptyNote();
}

void ProfilePanel::OnAddProfileTexture(const Picture& config) {
    AddNewItems(config);
}

// Matches by `textureName` rather than by pointer, so another config object with the same name
// also finds the cell. Only the first match goes; with no match nothing changes.
void ProfilePanel::OnRemoveProfileTexture(const Picture& config) {
    if (!config)
        return;
    auto it = std::find_if(levelItems.begin(), levelItems.end(), [&](const Ref<LevelItem>& item) {
        return item && item->textureConfigItem && item->textureConfigItem->textureName == config->textureName;
    });
    if (it == levelItems.end())
        return;
    // Taken before the erase, which invalidates `it`. The list shrinks at once, so the note can
    // appear in this frame while the cell itself lasts until the frame ends.
    const Ref<GameObject> cell = (*it)->GetGameObjectRef();
    levelItems.erase(it);
    RefreshEmptyNote();
    // Destroyed at the end of the frame, on the store's object, which stays active while this
    // panel may be hidden.
    TextureManager::I().StartCoroutine(DestroyAtEndOfFrame(cell));
}

// Static and given its reference by value, so nothing here depends on the panel or the caller's
// variables after the wait. The object is tested again because it may have gone in the meantime.
Routine ProfilePanel::DestroyAtEndOfFrame(Ref<GameObject> object) {
    co_await Wait::EndOfFrame();
    if (object)
        object->Destroy();
}

void ProfilePanel::RefreshEmptyNote() {
    if (emptyNote)
        emptyNote->setVisible(levelItems.empty());
}

} // namespace tintora
