/*
 * Builds the palette page in code and keeps its tabs, highlight and lists in step. Awake registers
 * the page in a context slot and builds the widgets; after that, header taps and swipes both end
 * in MoveHighlightTo and FocusTab. The palette picked for editing is held in the same slot, where
 * the edit panel's handlers read it. Showing and hiding the object drives the rest: OnEnable
 * places the bottom bar and arms the closing announcement, Update follows the banner's height, and
 * OnDisable announces the closing.
 */
#include "colour/ColorPage.h"

#include "base/ColorPackList.h"
#include "colour/ColorSubPage.h"
#include "colour/CustomSubPageTab.h"
#include "colour/EditConfirmPanel.h"
#include "colour/NewPalettePopup.h"
#include "colour/PaletteName.h"
#include "colour/RowCell.h"
#include "colour/SnapPageView.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/UIManager.h"
#include "save/GameData.h"
#include "screens/widgets/BannerSpace.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsTimeManager.h"

namespace tintora {

namespace {
// One per app context. The palette to edit stands beside the page rather than in it, so OnDestroy
// clears the page reference and leaves the palette.
struct PageSlot {
    Ref<ColorPage> page;
    std::shared_ptr<ColorPack> selectedToEdit;
};
PageSlot& Slot() {
    return AppContext::Current().Slot<PageSlot>();
}

constexpr float kHeaderHeight = 200.f;
constexpr float kTabBarTop = 206.f;
constexpr float kTabBarHeight = 116.f;
// 206 + 116 + 12 = 334 units below the top: the lists begin 12 units under the tab bar.
constexpr float kListTop = kTabBarTop + kTabBarHeight + 12.f;
constexpr float kBottomHeight = 230.f;

// A strip hanging from the parent's top edge and as wide as the parent less `inset` on each side.
// Top 56 and inset 40 give an anchored y of -56 and a width 80 less than the parent's.
AnchoredRect TopBand(float top, float height, float inset) {
    AnchoredRect r = AnchoredRect::Stretch();
    r.anchorMin = {0.f, 1.f};
    r.pivot = {0.5f, 1.f};
    r.sizeDelta = {-2.f * inset, height};
    r.anchoredPosition = {0.f, -top};
    return r;
}
} // namespace

Ref<ColorPage> ColorPage::I() {
    return Slot().page;
}

std::shared_ptr<ColorPack>& ColorPage::SelectedColorPackToEdit() {
    return Slot().selectedToEdit;
}

Ref<ColorPage> ColorPage::Create(const Ref<GameObject>& parent) {
    auto object = GameObject::Create("ColorPage", parent);
    auto page = object->AddComponent<ColorPage>();
    // Built hidden: this first hide is no closing of the page.
    page->announced = true;
    object->SetActive(false);
    return page;
}

void ColorPage::Awake() {
    // Set before Build, so code that runs during building can already reach the page through I().
    Slot().page = SelfRef<ColorPage>();
    Build();
}

void ColorPage::OnDestroy() {
    // The slot is cleared only while it still names this page, so a page destroyed late cannot
    // remove its successor. The context is checked first because Slot() needs a current one.
    if (AppContext::HasCurrent() && Slot().page.Get() == this)
        Slot().page = {};
}

void ColorPage::Build() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("ColorPage"));
    auto* background = new FillImage(&root);
    background->SetColor(t.background);
    RectTransform::Place(*background, AnchoredRect::Stretch());

    auto* title = new TextLabel(&root);
    title->SetTerm("Colors_Title");
    title->SetFontSize(t.titleSize);
    title->SetWeight(QFont::Bold);
    title->SetColor(t.textPrimary);
    title->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    RectTransform::Place(*title, TopBand(56.f, 120.f, t.margin));

    buttonClose = new RoundButton(&root, RoundButton::Style::Surface);
    buttonClose->setObjectName(QStringLiteral("Close"));
    buttonClose->SetIconName("close");
    buttonClose->SetAccessibleTerm("Palette_Close");
    RectTransform::Place(*buttonClose,
                         AnchoredRect::Fixed({1.f, 1.f}, {t.buttonSize, t.buttonSize}, {-t.margin, -44.f}));
    RectTransform::Of(*buttonClose).SetPivot({1.f, 1.f});
    QObject::connect(buttonClose, &QAbstractButton::clicked, [this] { Close(); });

    tabScroller = new SnapPageView(&root);
    tabScroller->setObjectName(QStringLiteral("TabScroller"));
    AnchoredRect lists = AnchoredRect::Stretch();
    lists.SetOffsetMin({0.f, kBottomHeight});
    lists.SetOffsetMax({0.f, -kListTop});
    RectTransform::Place(*tabScroller, lists);

    // Made inside the tab scroller, where their lists find it among their ancestors.
    QWidget* panels = &tabScroller->Container();
    customSubPage = new ColorSubPage(panels);
    plainSubPage = new ColorSubPage(panels);
    gradientSubPage = new ColorSubPage(panels);
    textureSubPage = new ColorSubPage(panels);
    // The order must match the Tab enum: DeletePack indexes this list with CustomTab, and the tab
    // headers jump to pages by the same numbers.
    pages = {customSubPage, plainSubPage, gradientSubPage, textureSubPage};
    for (auto& panel : pages)
        tabScroller->AddPage(panel);

    // The user's palettes come from the saved game data and the other three lists from the shared
    // asset. Without the asset those three tabs still get data, as empty lists.
    auto asset = ColorPackList::I();
    customSubPage->SetData(GameData::I().GetCustomPacks());
    if (asset) {
        plainSubPage->SetData(asset->colorPacks);
        gradientSubPage->SetData(asset->gradientPacks);
        textureSubPage->SetData(asset->texturePacks);
    } else {
        plainSubPage->SetData({});
        gradientSubPage->SetData({});
        textureSubPage->SetData({});
    }

    // Needs the scroller with its pages already added, because it ends by jumping to the plain
    // tab.
    BuildTabs(root);

    transBottom = new QWidget(&root);
    transBottom->setObjectName(QStringLiteral("Bottom"));
    AnchoredRect bottom = AnchoredRect::Stretch();
    bottom.anchorMax = {1.f, 0.f};
    bottom.pivot = {0.5f, 0.f};
    bottom.sizeDelta = {0.f, kBottomHeight};
    RectTransform::Place(*transBottom, bottom);
    auto* bar = new FillImage(transBottom);
    bar->SetColor(t.surface);
    RectTransform::Place(*bar, AnchoredRect::Stretch());
    auto* rule = new FillImage(transBottom);
    rule->SetColor(t.divider);
    AnchoredRect ruleRect = TopBand(0.f, 3.f, 0.f);
    RectTransform::Place(*rule, ruleRect);
    buttonNewPalette = new RoundButton(transBottom, RoundButton::Style::Filled);
    buttonNewPalette->setObjectName(QStringLiteral("NewPalette"));
    buttonNewPalette->SetIconName("plus");
    buttonNewPalette->SetCaptionTerm("Colors_NewPalette");
    RectTransform::Place(*buttonNewPalette,
                         AnchoredRect::Fixed({0.5f, 0.5f}, {620.f, t.buttonSize}, {0.f, 4.f}));
    QObject::connect(buttonNewPalette, &QAbstractButton::clicked, [this] { OnNewPalette(); });

    // Made after the other children of the root, so Qt stacks it above them and it covers the page
    // while shown.
    editConfirmPanel = new EditConfirmPanel(&root);
    RectTransform::Place(*editConfirmPanel, AnchoredRect::Stretch());
    editConfirmPanel->hide();
    // The panel is hidden before the action runs, so it does not stay over the popup that opens
    // next.
    QObject::connect(editConfirmPanel->buttonEdit, &QAbstractButton::clicked, [this] {
        editConfirmPanel->hide();
        OpenEditPopup();
    });
    QObject::connect(editConfirmPanel->buttonDelete, &QAbstractButton::clicked, [this] {
        editConfirmPanel->hide();
        DeletePack();
    });
    QObject::connect(editConfirmPanel->buttonCancel, &QAbstractButton::clicked,
                     [this] { editConfirmPanel->hide(); });
}

// Makes the headers and the highlight under them, then links them to the scroller in both
// directions: a tap moves the scroller, and a page reached by the scroller moves the highlight.
void ColorPage::BuildTabs(QWidget& root) {
    const Theme& t = Theme::Default();
    auto* track = new FillImage(&root);
    track->setObjectName(QStringLiteral("Tabs"));
    track->SetColor(t.surfaceVariant);
    track->SetCornerRadius(kTabBarHeight / 2.f);
    RectTransform::Place(*track, TopBand(kTabBarTop, kTabBarHeight, t.margin - 8.f));

    auto* pill = new FillImage(track);
    pill->setAttribute(Qt::WA_TransparentForMouseEvents);
    pill->SetColor(t.accent);
    // Half of 116 - 16 = 100, so 50; the 16 is twice the 8 given to RowCell for the headers.
    pill->SetCornerRadius((kTabBarHeight - 16.f) / 2.f);
    highlight = pill;

    // Listed in Tab order, since the position k serves as tab index and page index alike.
    const char* const titles[] = {"Colors_MyPalettes", "Colors_Solid", "Colors_Gradient", "Colors_Pattern"};
    const int count = static_cast<int>(std::size(titles));
    for (int k = 0; k < count; ++k) {
        auto* tab = new CustomSubPageTab(track, QString());
        tab->text->SetTerm(titles[k]);
        tab->tabIndex = k;
        RectTransform::Place(*tab, RowCell(k, count, {6.f, 8.f}));
        tabs.emplace_back(tab);
        // Captures the number k and looks the header up in `tabs` at the time of the tap. The
        // highlight's running tween is ended first, or it could go on moving the highlight after
        // it has been placed.
        QObject::connect(tab, &QAbstractButton::clicked, [this, k] {
            if (tabScroller)
                tabScroller->JumpToIndex(k);
            if (highlight)
                WidgetTweens::Kill(*highlight);
            MoveHighlightTo(k);
            FocusTab(tabs[static_cast<size_t>(k)]);
        });
    }
    // Marks the plain tab directly, before the subscription below exists; the scroller itself is
    // moved there at the end.
    MoveHighlightTo(PlainTab);
    FocusTab(tabs[PlainTab]);

    tabScroller->OnPageReached.Subscribe([this](int k) {
        // The index comes from the scroller, so it is checked before it is used on `tabs`.
        if (k < 0 || k >= static_cast<int>(tabs.size()))
            return;
        if (highlight)
            WidgetTweens::Kill(*highlight);
        MoveHighlightTo(k);
        FocusTab(tabs[static_cast<size_t>(k)]);
    });
    tabScroller->JumpToIndex(PlainTab);
}

void ColorPage::MoveHighlightTo(int index) {
    if (!highlight || index < 0 || index >= static_cast<int>(tabs.size()) ||
        !tabs[static_cast<size_t>(index)])
        return;
    // The highlight and the headers share the track as parent, so a header's placement can be
    // copied as it is.
    RectTransform::Place(*highlight, RectTransform::Of(*tabs[static_cast<size_t>(index)]).Placement());
}

void ColorPage::FocusTab(CustomSubPageTab* tab) {
    // The old header is switched off before the new one is switched on, so focusing the same
    // header twice leaves it on. A null tab leaves none focused.
    if (_selectedTab)
        _selectedTab->UpdateState(false);
    _selectedTab = tab;
    if (tab)
        tab->UpdateState(true);
}

void ColorPage::ClickTab(int index) {
    // An index out of range or a header already deleted is ignored. click() emits the same signal
    // as a real tap, so the scroller, highlight and focus all follow.
    if (index >= 0 && index < static_cast<int>(tabs.size()) && tabs[static_cast<size_t>(index)])
        tabs[static_cast<size_t>(index)]->click();
}

void ColorPage::OnEnable() {
    BaseUI::OnEnable();
    // The bar returns to its place, which is above the banner while one shows: the banner
    // may have stayed the same height since the last opening, so the place is set anew.
    placedBanner = -1.f;
    PlaceForBanner(BannerSpace::Height());
    isOpen = true;
    // Arms AnnounceClosed for this opening; the first closing call uses it up.
    announced = false;
}

void ColorPage::OnDisable() {
    BaseUI::OnDisable();
    isOpen = false;
    AnnounceClosed();
}

void ColorPage::AnnounceClosed() {
    if (announced)
        return;
    // Set before the ad calls, so a second call made while they run returns at once.
    announced = true;
    if (auto timer = AdsTimeManager::I())
        timer->RemoveIgnoreMenu(GetGameObjectRef());
    if (auto ads = AdsManager::ins())
        ads->ShowInterWithSplash();
}

void ColorPage::Close() {
    if (auto object = GetGameObjectRef())
        object->SetActive(false);
}

void ColorPage::DeletePack() {
    // Goes through the user's own list whichever tab is showing, as only that page handles
    // deletion here.
    if (!pages.empty() && pages[CustomTab])
        pages[CustomTab]->DeletePack(SelectedColorPackToEdit());
}

void ColorPage::ShowConfirmEdit(const std::shared_ptr<ColorPack>& colorPack) {
    // Stored before the panel shows, because its edit and delete handlers take the palette from
    // the slot and not from the panel.
    SelectedColorPackToEdit() = colorPack;
    if (editConfirmPanel)
        editConfirmPanel->Show(colorPack);
}

void ColorPage::Update() {
    // Asks for the height on each update; PlaceForBanner returns early while it is unchanged, so
    // the layout is touched only on a change.
    PlaceForBanner(BannerSpace::Height());
}

void ColorPage::PlaceForBanner(float bannerHeight) {
    // The stored height is updated only past this check, so a call made while a widget is missing
    // leaves the placement due. The -1 set by OnEnable differs from any real height and so forces
    // a placement.
    if (bannerHeight == placedBanner || !transBottom || !tabScroller)
        return;
    placedBanner = bannerHeight;
    RectTransform& bottom = RectTransform::Of(*transBottom);
    bottom.SetAnchoredPosition({0.f, bannerHeight});
    // The lists end where the raised bar begins: a banner of 150 puts the bar at 150 and the
    // lists' lower edge at 230 + 150 = 380.
    RectTransform::Of(*tabScroller).SetOffsetMin({0.f, kBottomHeight + bannerHeight});
}

void ColorPage::OpenEditPopup() {
    // Switches to the user's palettes first, so that tab is the one behind the popup.
    ClickTab(CustomTab);
    UIManager::Show(NewPalettePopup::Name, {SelectedColorPackToEdit()});
}

void ColorPage::OnNewPalette() {
    // The id is fetched once and used for both the name and the pack. The pack is not added to a
    // list here, only handed to the popup.
    const std::string id = GameData::I().GetNewPackId();
    auto pack = std::make_shared<ColorPack>();
    pack->name = PaletteName::NewPaletteName(id);
    pack->packId = id;
    pack->InitEmpty();
    ClickTab(CustomTab);
    UIManager::Show(NewPalettePopup::Name, {pack});
}

} // namespace tintora
