/*
 * Fills the strip with one page for the recent colours and one for each palette of a chosen kind,
 * and moves it to a wanted page. Awake sets up the page view and the pool, and must run before
 * anything that uses View() or the pool. Both Initialize overloads and Focus end in InitList,
 * which rebuilds the pages; jumps come afterwards, because they need the pages in place. The index
 * stays the same across pages, the view and CurrentPacks().
 */
#include "colour/ColorPaletteListView.h"

#include "base/ColorPackList.h"
#include "colour/ButtonMoreColor.h"
#include "colour/ColorEvents.h"
#include "colour/ColorPaletteItem.h"
#include "colour/SnapPageView.h"
#include "engine/core/AppContext.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIManager.h"
#include "save/GameData.h"

#include <algorithm>

namespace tintora {

namespace {
struct StripPacks {
    ColorPaletteListView::PackList packs;
};

const ColorPaletteListView::PackList& EmptyList() {
    // Callers receive a reference, so the empty list has to outlive the call.
    static const ColorPaletteListView::PackList empty;
    return empty;
}
} // namespace

ColorPaletteListView::PackList& ColorPaletteListView::CurrentPacks() {
    return AppContext::Current().Slot<StripPacks>().packs;
}

const ColorPaletteListView::PackList& ColorPaletteListView::GetListByPackType(ColorPackType type) {
    if (type == ColorPackType::Custom)
        return GameData::I().GetCustomPacks();
    auto asset = ColorPackList::I();
    // Without the asset the strip shows just the recent colours.
    if (!asset)
        return EmptyList();
    return asset->PacksOfType(type);
}

void ColorPaletteListView::Awake() {
    auto* view = new SnapPageView();
    view->setObjectName(QStringLiteral("ColorPaletteListView"));
    SetWidget(view, true);
    view->OnPageReached.Subscribe([this](int index) {
        // Stored before the event is raised, so listeners that read currentIndex see the page just
        // reached.
        currentIndex = index;
        ColorEvents::OnScrollColorChanged().Raise(index);
    });
    view->onResize = [this] {
        // A resized window: the pages take the strip's new width.
        const int before = width;
        if (MeasureWidth() != before && !pages.empty()) {
            View().SetPageWidth(static_cast<float>(width));
            for (auto& page : pages) {
                if (page)
                    page->SetWidth(static_cast<float>(width));
            }
        }
    };
    // Pages are children of the view's container; released ones are hidden there and wait for the
    // next rebuild.
    pool.emplace([view]() { return QPointer<ColorPaletteItem>(new ColorPaletteItem(&view->Container())); },
                 [](QPointer<ColorPaletteItem>& page) {
                     if (page)
                         page->show();
                 },
                 [](QPointer<ColorPaletteItem>& page) {
                     if (page)
                         page->hide();
                 });
    width = static_cast<int>(RectTransform::Of(*view).Size().x);
}

void ColorPaletteListView::Start() {
    Initialize();
    // Page 0 holds the recent colours, so 1 is the first palette of the saved kind.
    JumpToIndex(1);
    if (buttonMoreColor)
        buttonMoreColor->UpdateUI(1);
}

PageView& ColorPaletteListView::View() {
    return static_cast<PageView&>(Widget());
}

int ColorPaletteListView::MeasureWidth() {
    width = static_cast<int>(RectTransform::Of(View()).Size().x);
    // Before its first layout the strip can measure 0; the width of the whole UI stands in once
    // that is set up.
    if (width == 0 && UIManager::IsAlreadySetup())
        width = static_cast<int>(UIManager::UIRectTrans().Size().x);
    return width;
}

void ColorPaletteListView::Initialize() {
    InitList(GetListByPackType(GameData::I().CurrentPackType()));
}

void ColorPaletteListView::Initialize(const std::shared_ptr<ColorPack>& colorPack) {
    if (!colorPack)
        return;
    InitList(GetListByPackType(colorPack->type));
}

void ColorPaletteListView::InitList(const PackList& list) {
    PageView& view = View();
    MeasureWidth();
    // Old pages go back to the pool before new ones are taken, so a rebuild reuses them instead of
    // creating more.
    for (auto& page : pages)
        pool->Release(page);
    pages.clear();
    view.ClearPages();

    // A copy first: `list` may be the very list the strip showed before.
    PackList packs = list;
    // This shifts the kind's palettes by one: entry 0 of the list lands on page 1.
    packs.insert(packs.begin(), GameData::I().GetRecentPack());
    CurrentPacks() = packs;

    view.SetPageWidth(static_cast<float>(width));
    for (const auto& pack : packs) {
        QPointer<ColorPaletteItem> page = pool->Get();
        page->SetWidth(static_cast<float>(width));
        // A pooled page returns with the transform it last had, so its scale is set back.
        RectTransform::Of(*page).SetScale({1.f, 1.f});
        view.AddPage(page);
        page->Setup(pack);
        // Markers follow the saved selection from the start, not only after the next tap.
        page->RefreshMarkers();
        pages.push_back(page);
    }
}

int ColorPaletteListView::Focus(const std::shared_ptr<ColorPack>& colorPack) {
    if (!colorPack)
        return 0;
    Initialize(colorPack);
    // Looked up after the rebuild, as the index refers to the new pages. The second custom palette
    // gives 2; an id that is not listed gives 0, the recent colours.
    const int index = GetCurrentColorPackId(colorPack->packId);
    SetColorPackSelectedIndex(colorPack->type, index);
    // Kind and index are stored before the jump, which raises the scroll event, so listeners find
    // them up to date.
    currentType = colorPack->type;
    JumpToIndex(index);
    return index;
}

Vec2 ColorPaletteListView::GetAnchorPositionByIndex(int index) const {
    // With a width of 1080, page 2 puts the container at -2160.
    return {-static_cast<float>(index) * static_cast<float>(width), 0.f};
}

void ColorPaletteListView::JumpToIndex(int index) {
    View().JumpToIndex(index);
}

int ColorPaletteListView::GetColorPackSelectedIndex(ColorPackType type) const {
    const auto it = colorPackSelectedIndex.find(type);
    // A kind that has no remembered page starts at its first palette, after the recent colours.
    return it == colorPackSelectedIndex.end() ? 1 : it->second;
}

void ColorPaletteListView::SetColorPackSelectedIndex(ColorPackType type, int index) {
    colorPackSelectedIndex[type] = index;
}

int ColorPaletteListView::GetCurrentColorPackId(const std::string& packId) const {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] && pages[i]->colorPack() && pages[i]->colorPack()->packId == packId)
            return static_cast<int>(i);
    }
    // 0 is also the index of the recent colours, so the result alone does not tell a miss from a
    // match there; GetCurrentColorPack returns empty for a miss.
    return 0;
}

std::shared_ptr<ColorPack> ColorPaletteListView::GetCurrentColorPack(const std::string& packId) const {
    for (const auto& page : pages) {
        if (page && page->colorPack() && page->colorPack()->packId == packId)
            return page->colorPack();
    }
    return {};
}

void ColorPaletteListView::OnBeginDrag(float pointerX) {
    View().BeginDrag(pointerX);
}

void ColorPaletteListView::OnDrag(float pointerX) {
    View().DragTo(pointerX);
}

void ColorPaletteListView::OnEndDrag(float lastStepDeltaX) {
    View().EndDrag(lastStepDeltaX);
}

bool ColorPaletteListView::IsDragging() const {
    // Checked first, so the answer is false while no widget is set. The cast is needed to call
    // Widget() from a const method; nothing is changed through it.
    return HasWidget() &&
           static_cast<PageView&>(const_cast<ColorPaletteListView*>(this)->Widget()).IsDragging();
}

} // namespace tintora
