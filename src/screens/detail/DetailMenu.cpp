/*
 * Shows one category, or a search result, as a scrolling grid under a header. Awake builds the
 * widgets, and Init binds the category and reloads the list, which then asks this menu for the row
 * count, row height and row views. A change of the body's size goes through FitColumns, which
 * works out columns and row height again, and Update moves the body when the ad banner's height
 * changes. Hide gives back the images the cells drew and undoes the ad timer entry made by Init.
 */
#include "screens/detail/DetailMenu.h"

#include "screens/detail/LevelItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/LayoutShapeWatch.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/SwitchMenu.h"
#include "screens/detail/CategoryItem.h"
#include "screens/widgets/BannerSpace.h"
#include "screens/widgets/ScrollingGrid.h"
#include "screens/widgets/UiFactory.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsTimeManager.h"

#include <algorithm>
#include <cmath>

namespace tintora {

// Returns a reference, so the case without a category needs a list that outlives the call: the
// static empty one.
const std::vector<std::shared_ptr<TextureConfigItem>>& DetailMenu::data() const {
    static const std::vector<std::shared_ptr<TextureConfigItem>> none;
    return category ? category->textures : none;
}

void DetailMenu::Awake() {
    height = 400;
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    UiFactory::Add<FillImage>(root, AnchoredRect::Stretch())->SetColor(t.background);
    auto* close = UiFactory::Add<RoundButton>(
        root, AnchoredRect::Fixed({0.f, 1.f}, {t.buttonSize, t.buttonSize}, {t.margin, -53.f}));
    close->SetStyle(RoundButton::Style::Surface);
    close->SetIconName("back");
    close->setObjectName(QStringLiteral("buttonClose"));
    close->SetAccessibleTerm("A11y_Back");
    buttonClose = close;
    const float side = t.margin + t.buttonSize + t.spacing;
    textTitle = UiFactory::Label(root, UiFactory::TopBand(60.f, 130.f, side), 68.f, QFont::Bold);
    body = UiFactory::Add<QWidget>(root, UiFactory::Inset(0.f, 0.f, 0.f, HeaderHeight));
    scroller = UiFactory::Add<ListScroller>(*body, AnchoredRect::Stretch());
    scroller->paddingTop = 8.f;
    scroller->paddingBottom = t.margin;
    UiFactory::BindClick(close, SelfRef<DetailMenu>(), &DetailMenu::OnClose);
    const auto self = SelfRef<DetailMenu>();
    LayoutShapeWatch::FollowSize(*body, [self](const LayoutShape& shape) {
        if (self)
            self->FitColumns(shape.units.x);
    });
}

void DetailMenu::FitColumns(float width) {
    if (width <= 0.f)
        return;
    const Theme& t = Theme::Default();
    const int fit = LayoutShape::Columns(width, ScrollingGrid::MinCellWidth, t.spacing, t.margin,
                                         ScrollingGrid::MaxColumns);
    // Square cards: the first column's card is as high as it is wide (the others differ by
    // less than a spacing), with half a spacing above and below it.
    const float gap = t.spacing * 0.5f;
    // With a width of 1000, two columns, a margin of 40 and a spacing of 20, this is 500 - 40 + 20
    // = 480: a card of 460 and 10 above and below it.
    const int rowHeight =
        static_cast<int>(std::round(width / static_cast<float>(fit) - t.margin + 2.f * gap));
    if (fit == columns && rowHeight == height)
        return;
    const bool shown = scroller && scroller->ContentSize() > 0.f;
    // The place is kept as a fraction, because another column count changes the length of the
    // content: 600 of 2400 becomes 0.25. A list too short to scroll has size 0 and must not be
    // divided by.
    const float at =
        shown && scroller->ScrollSize() > 0.f ? scroller->ScrollPosition() / scroller->ScrollSize() : 0.f;
    columns = fit;
    height = rowHeight;
    // Before the first load the new numbers are only stored; the reload in Init picks them up.
    if (shown) {
        scroller->ReloadData(at);
        scroller->RefreshActiveCellViews();
    }
}

void DetailMenu::Start() {
    if (scroller)
        scroller->SetDataSource(this);
}

void DetailMenu::OnDestroy() {
    if (scroller)
        scroller->SetDataSource(nullptr);
}

void DetailMenu::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    const auto* given = ParamAt<std::shared_ptr<TextureCategory>>(initParams, 0);
    category = given ? *given : nullptr;
    // Must follow the assignment of category, which ShowTitle reads when there is no query.
    ShowTitle(ParamAt<std::string>(initParams, 1));
    gameObject().SetActive(true);
    if (scroller) {
        // The data source is set by Start; the first opening comes before it.
        scroller->SetDataSource(this);
        scroller->ReloadData(0.f);
        scroller->RefreshActiveCellViews();
    }
    if (auto timer = AdsTimeManager::I())
        timer->AddIgnoreMenu(GetGameObjectRef());
}

void DetailMenu::ShowTitle(const std::string* query) {
    // A binding left from an earlier search could otherwise still write its query over the title
    // set below.
    queryTitle.Unbind();
    if (!textTitle)
        return;
    if (query) {
        const QPointer<TextLabel> label = textTitle;
        const QString shown = QString::fromStdString(*query).trimmed();
        queryTitle.Bind("Search_ResultsTitle", [label, shown](const QString& pattern) {
            if (label)
                label->SetText(QString(pattern).arg(shown));
        });
    } else if (category) {
        textTitle->SetTerm(CategoryItem::CaptionTerm(category->name),
                           CategoryItem::Capitalise(category->name));
    } else {
        textTitle->SetText(QString());
    }
}

void DetailMenu::Hide() {
    BaseMenu::Hide();
    // The grid's cells are off now: what they drew need not stay.
    std::vector<Ref<LevelItem>> cells;
    for (const auto& [view, row] : rows)
        if (row)
            cells.insert(cells.end(), row->items.begin(), row->items.end());
    // Must come after BaseMenu::Hide, because ReleaseHiddenImages skips cells that are still
    // active.
    LevelItem::ReleaseHiddenImages(cells);
    if (auto timer = AdsTimeManager::I())
        timer->RemoveIgnoreMenu(GetGameObjectRef());
}

void DetailMenu::OnClose() {
    SwitchMenu::Switch("DetailMenu", "HomeMenu", true, {category});
    if (auto ads = AdsManager::ins())
        ads->ShowInterWithSplash();
}

void DetailMenu::HandleAndroidBack() {
    // Clicking the button sends the key down the same path as a tap, through OnClose.
    if (!SwitchMenu::IsSwitching() && buttonClose)
        buttonClose->click();
}

void DetailMenu::Update() {
    const float banner = BannerSpace::Height();
    // placedBanner starts at -1, so a banner height of 0 is also placed once; after that the
    // layout is touched only on a change.
    if (banner == placedBanner || !body)
        return;
    placedBanner = banner;
    RectTransform::Of(*body).SetPlacement(UiFactory::Inset(0.f, banner, 0.f, HeaderHeight));
}

int DetailMenu::GetNumberOfCells(ListScroller&) {
    // Rounds up so that a part-filled last row counts: 7 pictures in 2 columns give 4 rows.
    return static_cast<int>(std::ceil(static_cast<double>(data().size()) / std::max(1, columns)));
}

float DetailMenu::GetCellViewSize(ListScroller&, int) {
    return static_cast<float>(height);
}

ListCellView* DetailMenu::GetCellView(ListScroller& list, int dataIndex, int) {
    ListCellView* view = list.GetCellView("CategoryRowItem", [this](QWidget* content) -> ListCellView* {
        Ref<CategoryRowItem> row = categoryRowItemPrefab(GetGameObjectRef(), *content);
        if (!row)
            return nullptr;
        // Remembers which row belongs to the view, so that a recycled view finds its row again
        // below.
        rows[row->Cell()] = row;
        return row->Cell();
    });
    // A null view, from a prefab that made no row, is not in the map and is passed on unfilled.
    if (auto it = rows.find(view); it != rows.end() && it->second)
        it->second->SetData(data(), dataIndex, columns);
    return view;
}

} // namespace tintora
