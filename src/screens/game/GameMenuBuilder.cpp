/*
 * Creates the painting screen's widgets, stores them in the menu's fields and places them. Build
 * runs once and makes everything; Arrange then places the parts that differ between portrait and
 * landscape and may run again whenever the window's shape changes. Creation order counts, because
 * Qt draws later siblings over earlier ones and because the compact bar borrows a button made with
 * the full panel. Several widgets are found again by their object names, so a name has to change
 * in every place at once.
 */
#include "screens/game/GameMenuBuilder.h"

#include "colour/ButtonMoreColor.h"
#include "colour/ColorPage.h"
#include "colour/ColorPaletteListView.h"
#include "colour/GradientGenerator.h"
#include "colour/SelectionRing.h"
#include "colour/SurfaceButton.h"
#include "colour/SwatchFace.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/LayoutShapeWatch.h"
#include "engine/ui/PassThroughPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/Theme.h"
#include "screens/brushes/BrushPage.h"
#include "screens/brushes/BrushPanel.h"
#include "screens/brushes/LessToolPanel.h"
#include "screens/brushes/SheetBackground.h"
#include "screens/game/FitViewButton.h"
#include "screens/game/GameMenu.h"
#include "screens/game/PaintingStage.h"
#include "screens/game/PaintingView.h"
#include "services/ads/AdsCountdown.h"

namespace tintora {

namespace {

// Layout units, like the other sizes here: the margin to the screen's edge, then the side of a top
// bar button and of a rail button.
constexpr float kEdge = 40.f;
constexpr float kTopButton = 128.f;
constexpr float kRailButton = 120.f;

// Every widget made below is owned by its Qt parent, the screen's widget tree.
RoundButton* Button(QWidget& parent, const char* name, const char* icon, RoundButton::Style style,
                    const AnchoredRect& at) {
    // The name serves twice, as object name and as the key of the spoken label: "Back" gives the
    // term "A11y_Back". Renaming a button therefore needs a matching term.
    auto* b = new RoundButton(&parent, style);
    b->setObjectName(QString::fromLatin1(name));
    b->SetAccessibleTerm(std::string("A11y_") + name);
    b->SetIconName(icon);
    RectTransform::Place(*b, at);
    return b;
}

// The side panel's column along the right edge (landscape), `height` high from `y` up; a
// negative height is the whole height.
AnchoredRect SideColumn(float height = -1.f, float y = 0.f) {
    // The size is added to the span between the anchors. For the whole height the anchors run from
    // 0 to 1 and the added height is 0; for a fixed one, such as 225, both anchors sit at the
    // bottom and the 225 is the height itself.
    AnchoredRect r;
    r.anchorMin = {1.f, 0.f};
    r.anchorMax = {1.f, height < 0.f ? 1.f : 0.f};
    r.pivot = {1.f, 0.f};
    r.sizeDelta = {GameMenuBuilder::SidePanelWidth, height < 0.f ? 0.f : height};
    r.anchoredPosition = {0.f, y};
    return r;
}

// Anchored to the bottom edge across the whole parent, `height` high.
AnchoredRect BottomStrip(float height, float y = 0.f) {
    // With the side anchors at 0 and 1, a width of 0 means the parent's full width. A caller can
    // narrow the strip with a negative width, as the brush row does.
    AnchoredRect r;
    r.anchorMin = {0.f, 0.f};
    r.anchorMax = {1.f, 0.f};
    r.pivot = {0.5f, 0.f};
    r.sizeDelta = {0.f, height};
    r.anchoredPosition = {0.f, y};
    return r;
}

// A child object of `parent` whose BaseUI widget is `widget`.
Ref<BaseUI> Panel(const char* name, const Ref<GameObject>& parent, QWidget* widget) {
    // With a null widget the component keeps the one it has, and only the name is set.
    auto object = GameObject::Create(name, parent);
    auto ui = object->AddComponent<BaseUI>();
    if (widget)
        ui->SetWidget(widget, true);
    ui->Widget().setObjectName(QString::fromLatin1(name));
    return ui;
}

} // namespace

// The scene view comes first so that it lies beneath every panel, and the two pages come last so
// that they cover the rest. BuildFullPanel has to run before BuildLessPanel, which uses its brush
// page button, and both need BottomLayout to exist.
void GameMenuBuilder::Build(GameMenu& menu, PaintingStage& stage) {
    const Theme& t = Theme::Default();
    QWidget& root = menu.Widget();
    root.setObjectName(QStringLiteral("GameMenu"));

    menu.sceneView = new PaintingView(AppContext::Current(), &root);
    menu.sceneView->setObjectName(QStringLiteral("PaintingView"));
    menu.sceneView->SetCamera(stage.scene.mainCamera);
    RectTransform::Place(*menu.sceneView, AnchoredRect::Stretch());

    BuildTopBar(menu);
    GameObject::Create("AdsCountdown", menu.GetGameObjectRef())->AddComponent<AdsCountdown>();

    // The white band under the tool area (the banner's place): the sheet goes on down to
    // the bottom edge.
    auto* band = new FillImage(&root);
    band->setObjectName(QStringLiteral("BottomBand"));
    band->SetColor(t.surface);
    RectTransform::Place(*band, BottomStrip(GameMenu::BottomOffset));

    // Holds both tool panels and, as their parent widget, cuts them off at its edges while they
    // slide. BuildFullPanel and BuildLessPanel look it up by this name.
    auto bottom = Panel("BottomLayout", menu.GetGameObjectRef(), new PassThroughPanel());
    RectTransform::Place(bottom->Widget(), BottomStrip(BottomLayoutHeight, GameMenu::BottomOffset));
    menu.BottomLayout = &bottom->Widget();
    BuildFullPanel(menu);
    BuildLessPanel(menu);

    menu.brushPage = GameObject::Create("BrushPage", menu.GetGameObjectRef())->AddComponent<BrushPage>();
    // The page is built now but stays inactive until its button is pressed.
    menu.brushPage->gameObject().SetActive(false);
    menu.colorPage = ColorPage::Create(menu.GetGameObjectRef());

    // Set up last, because Arrange places widgets made in the steps above. The reference is tested
    // in the callback, as the menu may be gone by the time the shape changes.
    const auto self = menu.SelfRef<GameMenu>();
    LayoutShapeWatch::Follow(root, [self](const LayoutShape& shape) {
        if (self)
            Arrange(*self, shape);
    });
}

// Sets each placement outright for the given shape and builds on nothing set earlier, so it can
// run any number of times and in either direction. Parts that are missing are skipped.
void GameMenuBuilder::Arrange(GameMenu& menu, const LayoutShape& shape) {
    const bool side = shape.IsLandscape();
    const Vec2 top{kTopButton, kTopButton};
    const Vec2 rail{kRailButton, kRailButton};
    // Centres the smaller rail buttons under the back button: 40 + (128 - 120) / 2 = 44.
    const float railX = kEdge + (kTopButton - kRailButton) / 2.f;
    // Portrait: undo and redo side by side at the top centre, the rail under the back button.
    // Landscape: one rail down the left edge, back first.
    const float step = 144.f;
    // In landscape three large buttons come first, at 40, 184 and 328 from the top, and the extra
    // 40 sets the rail apart from them: 40 + 432 + 40 = 512. In portrait only the back button is
    // above, ending at 168, so 212 leaves a gap of 44.
    const float railTop = side ? -(kEdge + 3.f * step + 40.f) : -212.f;
    // In portrait undo and redo sit 84 to either side of the centre line. That puts 168 between
    // their centres and, at 128 wide, a gap of 40.
    if (menu.buttonUndo)
        RectTransform::Place(*menu.buttonUndo,
                             side ? AnchoredRect::Fixed({0.f, 1.f}, top, {kEdge, -(kEdge + step)})
                                  : AnchoredRect::Fixed({0.5f, 1.f}, top, {-84.f, -kEdge}));
    if (menu.buttonRedo)
        RectTransform::Place(*menu.buttonRedo,
                             side ? AnchoredRect::Fixed({0.f, 1.f}, top, {kEdge, -(kEdge + 2.f * step)})
                                  : AnchoredRect::Fixed({0.5f, 1.f}, top, {84.f, -kEdge}));
    // The order here is the order down the rail, one step of 144 apart: 212, 356 and 500 in
    // portrait.
    RoundButton* const railButtons[] = {menu.buttonPickColor, menu.buttonOver, menu.buttonTutorial};
    for (int i = 0; i < 3; ++i) {
        if (railButtons[i])
            RectTransform::Place(
                *railButtons[i],
                AnchoredRect::Fixed({0.f, 1.f}, rail, {railX, railTop - static_cast<float>(i) * step}));
    }
    // In landscape it takes the fourth place on the rail, at 512 + 432 = 944 from the top.
    if (menu.buttonFitView)
        RectTransform::Place(*menu.buttonFitView,
                             side ? AnchoredRect::Fixed({0.f, 1.f}, rail, {railX, railTop - 3.f * step})
                                  : FitViewButton::Placement());
    if (menu.BottomLayout)
        RectTransform::Of(*menu.BottomLayout)
            .SetPlacement(side ? SideColumn(BottomLayoutHeight, GameMenu::BottomOffset)
                               : BottomStrip(BottomLayoutHeight, GameMenu::BottomOffset));
    // The menu keeps no field for the band, so it is looked up by the name Build gave it, among
    // the root's direct children only.
    if (auto* band =
            menu.Widget().findChild<QWidget*>(QStringLiteral("BottomBand"), Qt::FindDirectChildrenOnly))
        RectTransform::Place(*band,
                             side ? SideColumn(GameMenu::BottomOffset) : BottomStrip(GameMenu::BottomOffset));
    // The pages cover the whole screen on a phone, the side panel in landscape.
    for (BaseUI* page :
         {static_cast<BaseUI*>(menu.brushPage.Get()), static_cast<BaseUI*>(menu.colorPage.Get())}) {
        if (page)
            RectTransform::Place(page->Widget(), side ? SideColumn() : AnchoredRect::Stretch());
    }
}

// Makes the buttons that lie directly on the screen. Those given an empty placement have no useful
// position until Arrange has run.
void GameMenuBuilder::BuildTopBar(GameMenu& menu) {
    QWidget& root = menu.Widget();
    using S = RoundButton::Style;
    const Vec2 size{kTopButton, kTopButton};
    menu.buttonBack =
        Button(root, "Back", "back", S::Surface, AnchoredRect::Fixed({0.f, 1.f}, size, {kEdge, -kEdge}));
    // Undo, redo and the rail move with the window's shape: Arrange places them.
    menu.buttonUndo = Button(root, "Undo", "undo", S::Surface, {});
    menu.buttonRedo = Button(root, "Redo", "redo", S::Surface, {});
    menu.buttonDone = Button(root, "Done", "check", S::Filled,
                             AnchoredRect::Fixed({1.f, 1.f}, {300.f, kTopButton}, {-kEdge, -kEdge}));
    menu.buttonDone->SetCaptionTerm("Game_Done");

    // The left rail: picking, painting over lines, the tutorial.
    menu.buttonPickColor = Button(root, "PickColor", "eyedropper", S::Surface, {});
    auto* selected = new SelectionRing(menu.buttonPickColor);
    selected->setObjectName(QStringLiteral("selected"));
    // The ring covers the whole button and would otherwise take the clicks meant for it.
    selected->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*selected, AnchoredRect::Stretch());
    selected->hide();
    menu.pickSelected = selected;

    menu.buttonOver = Button(root, "PaintOverLines", "layers", S::Surface, {});
    // First child of the toggle: the "on" badge.
    auto* on = new FillImage(menu.buttonOver);
    on->setObjectName(QStringLiteral("OverOn"));
    on->SetColor(Theme::Default().accent);
    // Half of the badge's 44 units, which makes it a circle.
    on->SetCornerRadius(22.f);
    on->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*on, AnchoredRect::Fixed({1.f, 1.f}, {44.f, 44.f}, {0.f, 0.f}));
    // A child of the badge, so it is shown and hidden with it; the inset of 8 on each side leaves
    // it 28 units across.
    auto* tick = new IconView(on);
    tick->SetIcon("check");
    tick->SetColor(Theme::Default().onAccent);
    RectTransform::Place(*tick, AnchoredRect::Inset(8.f, 8.f, 8.f, 8.f));
    on->hide();
    menu.overIndicator = on;

    menu.buttonTutorial = Button(root, "Tutorial", "help", S::Surface, {});

    // Fitting the view again: at the right edge on a phone, last on the rail in landscape.
    menu.buttonFitView = new FitViewButton(&root);
}

// Fills the full panel from top to bottom, four rows on one card. Buttons are made straight on the
// card's widget, while the palette strip, slider and brush row are components on child objects of
// the panel.
void GameMenuBuilder::BuildFullPanel(GameMenu& menu) {
    using S = RoundButton::Style;
    const Ref<GameObject> bottom = menu.gameObject().FindChild("BottomLayout");
    auto* card = new SheetBackground();
    auto panel = Panel("MoreToolPanel", bottom, card);
    RectTransform::Place(*card, BottomStrip(FullPanelHeight));
    menu.moreToolPanel = card;
    const Ref<GameObject> panelObject = panel->GetGameObjectRef();

    // Row 1: history, previous page, the palette button, next page, expand.
    auto* history = new SurfaceButton(card);
    history->setObjectName(QStringLiteral("History"));
    history->SetAccessibleTerm("A11y_History");
    history->SetRadius(64.f);
    RectTransform::Place(*history, AnchoredRect::Fixed({0.f, 1.f}, {128.f, 128.f}, {32.f, -40.f}));
    menu.rawImageHistory = new SwatchFace(history);
    menu.rawImageHistory->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*menu.rawImageHistory, AnchoredRect::Inset(18.f, 18.f, 18.f, 18.f));
    auto* ring = new SelectionRing(history);
    ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*ring, AnchoredRect::Stretch());
    ring->hide();
    menu.historySelected = ring;
    menu.buttonHistory = history;

    const Vec2 step{104.f, 104.f};
    menu.buttonBackColorPage = Button(*card, "PreviousPalette", "chevron_left", S::Tonal,
                                      AnchoredRect::Fixed({0.f, 1.f}, step, {176.f, -52.f}));
    auto more = GameObject::Create("ButtonMoreColor", panelObject)->AddComponent<ButtonMoreColor>();
    more->rectTransform().SetPlacement(AnchoredRect::Fixed({0.f, 1.f}, {500.f, 120.f}, {296.f, -44.f}));
    menu.buttonMoreColor = &more->Button();
    menu.buttonNextColorPage = Button(*card, "NextPalette", "chevron_right", S::Tonal,
                                      AnchoredRect::Fixed({0.f, 1.f}, step, {812.f, -52.f}));
    menu.buttonExpand = Button(*card, "Expand", "chevron_down", S::Surface,
                               AnchoredRect::Fixed({1.f, 1.f}, {120.f, 120.f}, {-32.f, -44.f}));

    // Row 2: the palette strip.
    menu.colorPaletteListView =
        GameObject::Create("ColorPaletteListView", panelObject)->AddComponent<ColorPaletteListView>();
    menu.colorPaletteListView->rectTransform().SetPlacement(AnchoredRect::TopBand(188.f, 164.f, 24.f));
    menu.colorPaletteListView->buttonMoreColor = more;

    // Row 3: the lightness slider in its container.
    auto container = Panel("SliderContainer", panelObject, nullptr);
    container->rectTransform().SetPlacement(AnchoredRect::TopBand(364.f, 92.f, 56.f));
    // The menu switches this container, not the slider, so everything put into the row goes with
    // it when a texture is chosen.
    menu.sliderContainer = container->GetGameObjectRef();
    auto slider = GameObject::Create("Lightness", menu.sliderContainer)->AddComponent<GradientGenerator>();
    slider->gradientType = GradientType::BlackToWhite;
    slider->rectTransform().SetPlacement(AnchoredRect::Stretch());
    menu.gradientGenerator = slider;

    // Row 4: the brush row and the button of the brush page.
    menu.brushPanel = GameObject::Create("BrushPanel", panelObject)->AddComponent<BrushPanel>();
    AnchoredRect row = BottomStrip(190.f, 20.f);
    // Leaves room at the right for the brush page button. The width taken off is 24 + 32 + 128 +
    // 24 = 208 and the shift is 80 to the left, so in a card 1000 wide the row runs from 24 to
    // 816. The button then takes 840 to 968, with 32 left to the edge.
    row.sizeDelta.x = -(24.f + 32.f + 128.f + 24.f);
    row.anchoredPosition.x = -(32.f + 128.f) / 2.f;
    menu.brushPanel->rectTransform().SetPlacement(row);
    // Centred on the brush row: the row is 190 high from 20 up, so the button starts at 20 + 31 =
    // 51 and both have their middle at 115.
    menu.buttonMoreBrush =
        Button(*card, "MoreBrushes", "grid", S::Tonal,
               AnchoredRect::Fixed({1.f, 0.f}, {128.f, 128.f}, {-32.f, 20.f + (190.f - 128.f) / 2.f}));
}

// The bar is left visible here; the menu's ResetLayout hides it when the screen is initialised.
void GameMenuBuilder::BuildLessPanel(GameMenu& menu) {
    const Ref<GameObject> bottom = menu.gameObject().FindChild("BottomLayout");
    menu.lessToolPanel = GameObject::Create("LessToolPanel", bottom)->AddComponent<LessToolPanel>();
    QWidget& bar = menu.lessToolPanel->Widget();
    RectTransform::Place(bar, BottomStrip(LessPanelHeight));
    // The same button that sits on the full panel, handed over and not made again, so this field
    // is empty if BuildFullPanel has not run.
    menu.lessToolPanel->buttonMoreBrush = menu.buttonMoreBrush;
    auto* collapse = new RoundButton(&bar, RoundButton::Style::Tonal);
    collapse->setObjectName(QStringLiteral("Collapse"));
    collapse->SetAccessibleTerm("A11y_Collapse");
    // SetIconName reports whether it worked, and the second icon keeps the button from being blank
    // when the first is not to be had.
    if (!collapse->SetIconName("chevron_up"))
        collapse->SetIconName("palette");
    // Lowered by half of shadowUnits, which centres the button in the height that is left once
    // that strip is taken off the bar's top.
    RectTransform::Place(*collapse, AnchoredRect::Fixed({1.f, 0.5f}, {128.f, 128.f},
                                                        {-40.f, -SheetBackground::shadowUnits / 2.f}));
    menu.buttonCollapse = collapse;
}

} // namespace tintora
