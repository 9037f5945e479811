/*
 * Runs the painting screen: colour choices made on it end in the brush manager, and the rectangle
 * its panels leave free goes to the painting stage. Awake builds the widgets through
 * GameMenuBuilder and then attaches the handlers, so no handler is wired before its button exists.
 * From then on events drive the colour side, while Update works out the painting area, refreshes
 * undo and redo and reads the shortcuts. Brush changes come back through subscriptions that
 * repaint the current-colour button. Picking a colour is a routine that spans frames, and
 * EndPicking closes it whether it finishes or the menu is disabled.
 */
#include "screens/game/GameMenu.h"

#include "colour/ColorEvents.h"
#include "colour/ColorItem.h"
#include "colour/ColorPage.h"
#include "colour/ColorPageColorItem.h"
#include "colour/ColorPaletteListView.h"
#include "colour/GradientGenerator.h"
#include "colour/SwatchFace.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/paint/ColorReader.h"
#include "engine/paint/PaintEvents.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutShape.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"
#include "framework/UITemplates.h"
#include "painting/BrushManager.h"
#include "painting/LevelManager.h"
#include "painting/PrimaryPointer.h"
#include "save/GameData.h"
#include "screens/brushes/BrushPage.h"
#include "screens/brushes/BrushPanel.h"
#include "screens/brushes/LessToolPanel.h"
#include "screens/game/EyedropperLoupe.h"
#include "screens/game/FitViewButton.h"
#include "screens/game/GameMenuBuilder.h"
#include "screens/game/PaintingArea.h"
#include "screens/game/PaintingShortcuts.h"
#include "screens/game/PaintingStage.h"
#include "screens/game/PaintingView.h"
#include "screens/saving/SaveFailureNotice.h"
#include "screens/widgets/BannerSpace.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsTimeManager.h"

#include <QAbstractButton>
#include <algorithm>

namespace tintora {

namespace {
// Held in a slot of the app context instead of in globals. The QPointer empties itself when the
// swatch widget is destroyed, so a selection can vanish without any call here.
struct GameMenuStatics {
    Ref<GameMenu> instance;
    QPointer<ColorItem> selectedColorItem;
};

GameMenuStatics& Statics() {
    return AppContext::Current().Slot<GameMenuStatics>();
}

// The selection slot no swatch has.
constexpr int NoSwatch = -1;
// Room between the picture and the panels around it.
constexpr float kPictureMargin = 24.f;
// Opacity of a button that cannot be pressed; ShowEnabled puts it back to 1 when the button is
// enabled.
constexpr float kDisabledAlpha = 0.4f;
} // namespace

void GameMenu::RegisterTemplate() {
    UITemplates::Register<GameMenu>(Name);
}

// Empty until Awake has run and again after OnDestroy, so a caller outside the screen's lifetime
// has to test it.
Ref<GameMenu> GameMenu::I() {
    return Statics().instance;
}

QPointer<ColorItem>& GameMenu::selectedColorItem() {
    return Statics().selectedColorItem;
}

// The order matters: the stage comes first because the builder takes its camera, and the buttons
// are wired only once the builder has made them. The tokens kept here are what OnDestroy needs to
// take the handlers off again.
void GameMenu::Awake() {
    Statics().instance = SelfRef<GameMenu>();
    ColorMenuHost::Register(SelfRef<GameMenu>());
    stage = &PaintingStage::Ensure();
    GameMenuBuilder::Build(*this, *stage);
    WireButtons();

    preLoadToken = LevelManager::OnPreLoad().Subscribe([this] {
        OnLevelPreload();
        OnPreLoad();
    });
    fingerUpToken = PaintEvents::Current().onFingerUp.Subscribe([this](const Ref<Object>&) { AcFingerUp(); });
    scrollSubscription = EventSubscription<int>(ColorEvents::Current().scrollColorChanged,
                                                [this](int index) { UpdateOnScrollChanged(index); });
    pickedToken = LevelManager::ColorPicked().Subscribe([this](const Color& c) { OnColorPicked(c); });
    // The current-colour button shows what the brushes paint with, whoever chose it (swatch,
    // slider, gradient bar, picker). The events come before the saved record is updated.
    brushColorToken = BrushManager::OnColorChanged().Subscribe([this](Color c) {
        if (rawImageHistory)
            rawImageHistory->SetColor(c);
    });
    brushTextureToken = BrushManager::OnTextureChanged().Subscribe([this](const Ref<Texture2D>& t) {
        if (rawImageHistory)
            rawImageHistory->SetTexture(t);
    });

    // The done button needs a first stroke after every picture load.
    const Ref<InteractableFlag>& painted = stage->scene.paintedButton;
    // The subscription below reports changes only, so the state the flag already has is applied
    // once by hand.
    ShowEnabled(*buttonDone, painted->Interactable());
    paintedToken = painted->OnChanged.Subscribe([this](bool on) {
        if (buttonDone)
            ShowEnabled(*buttonDone, on);
    });
}

// Ties each button to its handler. A button the builder left null is skipped, so a layout without
// it still works.
void GameMenu::WireButtons() {
    // Connected without a receiver object, so a connection lasts until its button is destroyed,
    // not until this menu is.
    auto wire = [](QAbstractButton* button, auto handler) {
        if (button)
            QObject::connect(button, &QAbstractButton::clicked, handler);
    };
    wire(buttonBack, [this] { OnButtonBackClick(); });
    wire(buttonDone, [this] { OnButtonDoneClick(); });
    wire(buttonPickColor, [this] { OnButtonPickColorClick(); });
    wire(buttonMoreBrush, [this] { OnButtonMoreBrushClick(); });
    wire(buttonMoreColor, [this] { OnButtonMoreColorClick(); });
    wire(buttonExpand, [this] { OnButtonExpandClick(); });
    wire(buttonCollapse, [this] { OnButtonCollapseClick(); });
    wire(buttonHistory, [this] { OnButtonHistoryClick(); });
    wire(buttonNextColorPage, [this] { OnButtonNextColorPageClick(); });
    wire(buttonBackColorPage, [this] { OnButtonBackColorPageClick(); });
    wire(buttonTutorial, [this] { OnButtonTutorialClick(); });
    wire(buttonOver, [this] { OnButtonOverClick(); });
    // Undo and redo go straight to the painting session.
    wire(buttonUndo, [] { LevelManager::I().Undo(); });
    wire(buttonRedo, [] { LevelManager::I().Redo(); });
    wire(buttonFitView, [this] { stage->navigation->FitView(); });
}

// Brings the colour controls in line with the saved record. The slider is hidden while a texture
// is current, because lightness applies to a plain colour. Its handler is attached before the
// progress is set to the middle, so a change raised by that call would already reach
// OnSliderChanged.
void GameMenu::Start() {
    sliderContainer->SetActive(!GameData::I().CurrentTexture());
    sliderToken = gradientGenerator->OnProgressChanged.Subscribe([this](float) { OnSliderChanged(); });
    gradientGenerator->ForcePreviewColor(gradientGenerator->GetColorByBlackToWhite());
    gradientGenerator->SetMainColor(GameData::I().CurrentColor(), true);
    gradientGenerator->SetProgress(0.5f);
    // Page 0 is the one the history button stands for, so the strip opens on the page after it.
    colorPaletteListView->JumpToIndex(1);
}

void GameMenu::OnDisable() {
    BaseMenu::OnDisable();
    // A pick routine ends with its owner; it must not leave the reader on and the brushes off.
    if (picking)
        EndPicking();
}

// Gives back the tokens taken in Awake and Start, since the events are shared and would otherwise
// go on calling a destroyed menu. The stage and the gradient are tested first, as they may not
// have been set.
void GameMenu::OnDestroy() {
    LevelManager::OnPreLoad().Unsubscribe(preLoadToken);
    LevelManager::ColorPicked().Unsubscribe(pickedToken);
    BrushManager::OnColorChanged().Unsubscribe(brushColorToken);
    BrushManager::OnTextureChanged().Unsubscribe(brushTextureToken);
    PaintEvents::Current().onFingerUp.Unsubscribe(fingerUpToken);
    if (stage && stage->scene.paintedButton)
        stage->scene.paintedButton->OnChanged.Unsubscribe(paintedToken);
    if (gradientGenerator)
        gradientGenerator->OnProgressChanged.Unsubscribe(sliderToken);
    // Cleared only while it still points here, so another menu that has registered itself since
    // stays reachable.
    if (Statics().instance.Get() == this)
        Statics().instance.Reset();
}

// Puts the screen back to its starting look: panels at rest, current colour and badge redrawn from
// the stored state. A pending tutorial has its flag cleared before the popup is shown, so the next
// Init does not show it again.
void GameMenu::Init(const UIParams& params) {
    BaseMenu::Init(params);
    ResetLayout();
    ShowHistoryFace();
    UpdateUIButtonOver();
    GameData& data = GameData::I();
    if (data.NeedShowTutorial()) {
        data.SetNeedShowTutorial(false);
        UIManager::Show("TutorialPopup");
    }
}

// Full panel up, compact bar hidden. Running slides are killed before the positions are set,
// otherwise they would go on moving the panels away from them. The offset given to BottomLayout is
// the same one Arrange uses in both window shapes, so this is right in portrait and in landscape.
void GameMenu::ResetLayout() {
    QWidget& less = lessToolPanel->Widget();
    WidgetTweens::Kill(*moreToolPanel);
    WidgetTweens::Kill(less);
    moreToolPanel->show();
    less.hide();
    RectTransform::Of(*moreToolPanel).SetAnchoredPosition({0.f, 0.f});
    RectTransform::Of(less).SetAnchoredPosition({0.f, 0.f});
    RectTransform::Of(*BottomLayout).SetAnchoredPosition({0.f, BottomOffset});
}

// Swaps the full panel for the compact bar. Both slide at once over 0.3 seconds, the bar from -200
// up to 0 and the panel down to -700, and the panel is hidden only when its slide ends. The bar is
// put at -200 first because a slide cut short may have left it elsewhere.
void GameMenu::OnButtonExpandClick() {
    QWidget& less = lessToolPanel->Widget();
    WidgetTweens::Kill(*moreToolPanel);
    WidgetTweens::Kill(less);
    RectTransform::Of(less).SetAnchoredPosition({0.f, LessHiddenY});
    less.show();
    WidgetTweens::AnchorPosY(less, 0.f, PanelTweenSeconds);
    // The completion holds a QPointer, as the panel may be destroyed before the slide ends.
    QPointer<QWidget> more = moreToolPanel;
    WidgetTweens::AnchorPosY(*moreToolPanel, MoreHiddenY, PanelTweenSeconds)->OnComplete([more] {
        if (more)
            more->hide();
    });
}

// The way back to the full panel. Its position is not reset, so it rises from wherever it is: one
// stopped halfway at -350 covers only the remaining 350 units, in the same 0.3 seconds.
void GameMenu::OnButtonCollapseClick() {
    QWidget& less = lessToolPanel->Widget();
    WidgetTweens::Kill(*moreToolPanel);
    WidgetTweens::Kill(less);
    moreToolPanel->show();
    WidgetTweens::AnchorPosY(*moreToolPanel, 0.f, PanelTweenSeconds);
    QPointer<QWidget> bar = &less;
    WidgetTweens::AnchorPosY(less, LessHiddenY, PanelTweenSeconds)->OnComplete([bar] {
        if (bar)
            bar->hide();
    });
}

// Reads the saved record, not the brushes, so callers that change the colour must do so before
// calling it.
void GameMenu::ShowHistoryFace() {
    const GameData& data = GameData::I();
    rawImageHistory->SetColor(data.CurrentColor());
    rawImageHistory->SetTexture(data.CurrentTexture());
}

// The gradient takes mainColor and the brushes take the config's own colour, which may differ. The
// brushes are set after the gradient, so the swatch has the last word if the gradient raises a
// change. The texture is passed on even when empty: that is how a plain swatch removes the texture
// of the one before.
void GameMenu::ApplySwatch(const Color& mainColor, const ColorConfig& config) {
    gradientGenerator->SetMainColor(mainColor, true);
    sliderContainer->SetActive(!config.texture);
    BrushManager& brushes = BrushManager::I();
    brushes.SetColor(config.color);
    brushes.SetTexture(config.texture);
    ShowHistoryFace();
}

// Moves the mark from the old swatch to the new one; tapping the marked swatch again clears and
// sets it, ending marked. A swatch without a config is marked but leaves the brushes alone.
void GameMenu::OnSelectColor(ColorItem& item) {
    QPointer<ColorItem>& selected = selectedColorItem();
    if (selected)
        selected->SetSelected(false);
    selected = &item;
    item.SetSelected(true);
    // Kept apart from the widget: a strip page may later show another palette in it.
    selectedColorConfig = item.Config();
    if (item.Config())
        ApplySwatch(item.color, *item.Config());
    // Remembers, per palette type, which page the choice was made on; selectedColorPackIndex reads
    // it back for the history button.
    if (const auto& pack = item.PackConfig())
        colorPaletteListView->SetColorPackSelectedIndex(
            pack->type, colorPaletteListView->GetCurrentColorPackId(pack->packId));
}

void GameMenu::OnSelectColor(ColorPageColorItem& item) {
    if (const auto& config = item.GetColorConfig())
        ApplySwatch(config->color, *config);
}

// A null pack does nothing at all, not even close the page. Otherwise the strip moves to the pack
// first and the colour page over it closes after that.
void GameMenu::FocusColorPack(const std::shared_ptr<ColorPack>& colorPack, bool isRefresh) {
    if (!colorPack)
        return;
    colorPaletteListView->Focus(colorPack);
    if (colorPage)
        colorPage->Close();
    if (isRefresh)
        ColorEvents::OnRefreshColorPack().Raise();
    if (auto page = ColorPage::I())
        page->Close();
}

void GameMenu::UpdateGradientGenerator(const Color& color) {
    gradientGenerator->SetMainColor(color, false);
}

// The slider passes false for updateMainColor: its colour is a shade made from the main colour,
// and feeding that back would turn each shade into the base of the next.
void GameMenu::OnColorChanged(const Color& color, bool updateMainColor) {
    BrushManager::I().SetColor(color);
    if (updateMainColor)
        gradientGenerator->SetMainColor(color, false);
}

// The texture is cleared along with the new colour, since a texture left on the brush would
// outlast the pick, and the slider returns because the colour is now plain.
void GameMenu::OnColorPicked(const Color& color) {
    BrushManager& brushes = BrushManager::I();
    brushes.SetColor(color);
    brushes.SetTexture({});
    sliderContainer->SetActive(true);
    gradientGenerator->SetMainColor(color, false);
    GameData& data = GameData::I();
    // The index is written before the event is raised, so a listener that reads it finds no swatch
    // chosen. With nothing marked already, the refresh is skipped.
    if (data.IndexOnColorPack() != NoSwatch) {
        data.SetIndexOnColorPack(NoSwatch);
        ColorEvents::OnRefreshColorPack().Raise();
    }
}

// Turns the slider's position into a shade, shows it on the slider and hands it to the brush; the
// gradient's main colour stays the same.
void GameMenu::OnSliderChanged() {
    const Color color = gradientGenerator->GetColorByBlackToWhite();
    gradientGenerator->ForcePreviewColor(color);
    OnColorChanged(color, false);
}

std::shared_ptr<ColorPack> GameMenu::GetCurrentColorPack() const {
    return colorPaletteListView->GetCurrentColorPack(GameData::I().CurrentColorPackId());
}

int GameMenu::selectedColorPackIndex() const {
    return colorPaletteListView->GetColorPackSelectedIndex(colorPaletteListView->currentType);
}

// Switches between the page of the chosen palette and page 0. With the choice on page 3, a press
// there goes to 0; the next press finds page 0 is not 3 and goes back to 3. From any other page it
// goes to 3.
void GameMenu::OnButtonHistoryClick() {
    const int sel = selectedColorPackIndex();
    if (sel == currentColorPackIndex && colorPaletteListView->currentIndex != 0)
        colorPaletteListView->JumpToIndex(0);
    else
        colorPaletteListView->JumpToIndex(sel);
}

void GameMenu::OnButtonBackColorPageClick() {
    if (currentColorPackIndex > 0)
        colorPaletteListView->JumpToIndex(currentColorPackIndex - 1);
}

void GameMenu::OnButtonNextColorPageClick() {
    colorPaletteListView->JumpToIndex(currentColorPackIndex + 1);
}

// The strip reports its page here, whether a button or a swipe moved it, and the previous, next
// and history buttons count from the number kept. The ring on the history button marks page 0.
void GameMenu::UpdateOnScrollChanged(int index) {
    currentColorPackIndex = index;
    historySelected->setVisible(index == 0);
}

// A colour joins the recent pack when the finger lifts, not when its swatch is tapped, so swatches
// merely tried out are not recorded. It needs both a swatch that still exists and the config kept
// from it.
void GameMenu::AcFingerUp() {
    if (selectedColorItem() && selectedColorConfig)
        GameData::I().AddToRecentPack(selectedColorConfig);
}

// A press during a pick only shows the highlight again. A second routine would wait for the same
// release and end the pick twice.
void GameMenu::OnButtonPickColorClick() {
    pickSelected->show();
    if (!picking)
        StartCoroutine(CRPickColor());
}

// Brushes go off and the reader on, so the drag that follows reads the picture instead of painting
// it. The pick lasts until the pointer is released.
Routine GameMenu::CRPickColor() {
    picking = true;
    BrushManager::I().DisableBrush();
    if (const Ref<ColorReader>& reader = LevelManager::I().readColor)
        reader->gameObject().SetActive(true);
    // The button is clicked by a release, and in this same frame that release could still be read
    // as the end of the pick.
    co_await Wait::NextFrame();
    // The condition does work too: each check moves the loupe before it reports whether the
    // pointer was let go.
    co_await Wait::Until([this] {
        const PrimaryPointer pointer = PrimaryPointer::Read();
        ShowLoupe(pointer);
        return pointer.released;
    });
    EndPicking();
}

// Hides the loupe when the pointer is up, or when there is no reader, camera or view to magnify.
// It is made as a child of the scene view, so it shares that view's coordinates and is destroyed
// with it.
void GameMenu::ShowLoupe(const PrimaryPointer& pointer) {
    const Ref<ColorReader>& reader = LevelManager::I().readColor;
    Camera* camera = reader ? reader->ReadingCamera() : nullptr;
    if (!pointer.held || pointer.released || !camera || !sceneView) {
        if (loupe)
            loupe->hide();
        return;
    }
    if (!loupe)
        loupe = new EyedropperLoupe(sceneView);
    loupe->ShowAt(*camera, pointer.position);
}

// Undoes what CRPickColor switched on, in one place for both ways a pick can end. The widgets are
// tested because OnDisable may call this while the screen is being taken down.
void GameMenu::EndPicking() {
    picking = false;
    if (loupe)
        loupe->hide();
    if (pickSelected)
        pickSelected->hide();
    if (const Ref<ColorReader>& reader = LevelManager::I().readColor)
        reader->gameObject().SetActive(false);
    BrushManager::I().EnableBrush();
}

bool GameMenu::IsPicking() const {
    return picking;
}

// The masker is on exactly when painting over lines is off. Without a masker the flag and its
// badge still change.
void GameMenu::OnButtonOverClick() {
    isOver = !isOver;
    if (const Ref<ColoringBookMasker>& masker = LevelManager::I().masker)
        masker->SetEnabled(!isOver);
    UpdateUIButtonOver();
}

void GameMenu::UpdateUIButtonOver() {
    overIndicator->setVisible(isOver);
}

void GameMenu::OnLevelPreload() {
    pickSelected->hide();
}

void GameMenu::OnPreLoad() {
    isOver = false;
    UpdateUIButtonOver();
}

void GameMenu::OnButtonBackClick() {
    UIManager::Show("SaveConfirmPopup");
}

// Does nothing without a picture to save. A failed save shows its notice and returns, so the saved
// popup appears only after a save that worked.
void GameMenu::OnButtonDoneClick() {
    LevelManager& level = LevelManager::I();
    if (!level.textureConfigItem)
        return;
    if (const PaintingSaveError failure = level.SaveTexture(); failure != PaintingSaveError::None) {
        SaveFailureNotice::Show(failure);
        return;
    }
    UIManager::Show("SavedPopup");
}

void GameMenu::OnButtonTutorialClick() {
    UIManager::Show("TutorialPopup");
}

// While the brush page is open it stands on the ad timer's ignore list;
// OnButtonCloseMoreBrushClick takes it off again, so the two calls must stay paired. Timer and ads
// may each be absent.
void GameMenu::OnButtonMoreBrushClick() {
    brushPage->gameObject().SetActive(true);
    if (auto timer = AdsTimeManager::I())
        timer->AddIgnoreMenu(brushPage->GetGameObjectRef());
    if (auto ads = AdsManager::ins())
        ads->ShowBanner();
}

void GameMenu::OnButtonCloseMoreBrushClick() {
    brushPage->gameObject().SetActive(false);
    if (auto timer = AdsTimeManager::I())
        timer->RemoveIgnoreMenu(brushPage->GetGameObjectRef());
}

void GameMenu::OnButtonMoreColorClick() {
    colorPage->gameObject().SetActive(true);
    if (auto timer = AdsTimeManager::I())
        timer->AddIgnoreMenu(colorPage->GetGameObjectRef());
}

void GameMenu::OnButtonCloseMoreColorClick() {
    // The page leaves the ad timer's ignore list itself whenever it closes.
    colorPage->Close();
}

bool GameMenu::PageOpen() const {
    return (brushPage && brushPage->IsActiveAndEnabled()) || (colorPage && colorPage->IsOpen());
}

// Peels off one layer for each press: the brush page, then the colour page, then the screen
// itself. Nothing happens during a menu switch. The brush page is closed through its own button,
// so that whatever is wired to that click runs as well.
void GameMenu::HandleAndroidBack() {
    if (SwitchMenu::IsSwitching())
        return;
    if (brushPage && brushPage->IsActiveAndEnabled()) {
        brushPage->buttonClose->click();
        return;
    }
    if (colorPage && colorPage->IsOpen()) {
        colorPage->Close();
        return;
    }
    if (buttonBack)
        buttonBack->click();
}

// Runs each frame. The painting area is set before the shortcuts are read, so a zoom or fit by key
// comes after this frame's rectangle is in place. Undo and redo are polled, which is cheap because
// ShowEnabled returns early when nothing changed.
void GameMenu::Update() {
    UpdatePaintingArea();
    const PaintStateManager& history = PaintStateManager::Current();
    ShowEnabled(*buttonUndo, history.CanUndo());
    ShowEnabled(*buttonRedo, history.CanRedo());
    HandleShortcuts();
}

// Keys count only when the painting itself has the user's attention: no popup, no input taken
// elsewhere, no switch, no open page, and a picture in play.
void GameMenu::HandleShortcuts() {
    if (UIManager::IsPopupShown() || UIManager::IsInputTaken() || SwitchMenu::IsSwitching() || PageOpen() ||
        !LevelManager::IsPlaying())
        return;
    for (const PaintingShortcut shortcut : PaintingShortcuts::Read(AppContext::Current().GetInput())) {
        switch (shortcut) {
        case PaintingShortcut::Undo:
            LevelManager::I().Undo();
            break;
        case PaintingShortcut::Redo:
            LevelManager::I().Redo();
            break;
        case PaintingShortcut::ZoomIn:
            // A key has no pointer position to zoom about, so the middle of the view is used.
            stage->navigation->ZoomNotches(1.f, stage->navigation->ViewCentre());
            break;
        case PaintingShortcut::ZoomOut:
            stage->navigation->ZoomNotches(-1.f, stage->navigation->ViewCentre());
            break;
        case PaintingShortcut::Fit:
            stage->navigation->FitView();
            break;
        case PaintingShortcut::TurnLeft:
            stage->navigation->RotateStep(1);
            break;
        case PaintingShortcut::TurnRight:
            stage->navigation->RotateStep(-1);
            break;
        case PaintingShortcut::None:
            break;
        }
    }
}

// Finds the rectangle the picture may fill and gives it to the stage. It is worked out anew each
// frame, so it follows panels while they slide and windows while they change shape. Positions are
// in root pixels; layout units are multiplied by ppu.
void GameMenu::UpdatePaintingArea() {
    if (!sceneView)
        return;
    QWidget& root = Widget();
    const float ppu = RectTransform::PixelsPerUnit(&root).y;
    const int viewHeight = sceneView->height();
    // The free part of the screen: under the top bar, above the highest visible panel (a
    // panel sliding away is cut off at the tool area's top edge).
    const float clipTop = static_cast<float>(BottomLayout->mapTo(&root, QPoint(0, 0)).y());
    // Starts at the tool area's bottom edge, which stands if both panels are hidden. With the area
    // from 1400 to 2300 and a panel top at 1600, the result is 1600; during a swap both panels
    // count and the higher one wins.
    float panelTop = clipTop + static_cast<float>(BottomLayout->height());
    for (QWidget* panel : {moreToolPanel.data(), &lessToolPanel->Widget()}) {
        if (panel && !panel->isHidden())
            panelTop = std::min(panelTop,
                                std::max(clipTop, static_cast<float>(panel->mapTo(&root, QPoint(0, 0)).y())));
    }
    const float margin = kPictureMargin * ppu;
    const PixelSize picture =
        stage->scene.coloringBook ? stage->scene.coloringBook->OutlineSize() : PixelSize{};
    QRectF area;
    if (LayoutShape::Of(&root).IsLandscape()) {
        // Between the rail down the left edge and the side panel, the whole height above the
        // banner when one shows (it runs along the whole bottom edge).
        float railRight = 0.f;
        for (const QWidget* button : {buttonBack.data(), buttonUndo.data(), buttonRedo.data(),
                                      buttonPickColor.data(), buttonOver.data(), buttonTutorial.data()}) {
            if (button && !button->isHidden())
                railRight = std::max(
                    railRight, static_cast<float>(button->mapTo(&root, QPoint(button->width(), 0)).x()));
        }
        const float panelLeft = static_cast<float>(BottomLayout->mapTo(&root, QPoint(0, 0)).x());
        const float left = railRight + margin;
        const float banner = BannerSpace::Height() * ppu;
        // The lower limit of 1 keeps the rectangle from turning inside out in a tiny window. With
        // one pixel per unit, a view 1080 high and a banner of 100, the height is 1080 - 48 - 100
        // = 932.
        const QRectF free(left, margin, std::max(1.f, panelLeft - margin - left),
                          std::max(1.f, static_cast<float>(viewHeight) - 2.f * margin - banner));
        area = PaintingArea::Choose(free, QRectF(), QSizeF(picture.x, picture.y), margin);
    } else {
        const float top = GameMenuBuilder::TopBarHeight * ppu;
        const float height = std::max(1.f, panelTop - margin - top);
        const float width = std::max(1.f, static_cast<float>(sceneView->width()) - 2.f * margin);
        // Starts as a null rectangle, which Qt's union ignores, so the result bounds just the
        // visible buttons and stays null when there are none.
        QRectF rail;
        for (const QWidget* button : {buttonPickColor.data(), buttonOver.data(), buttonTutorial.data()}) {
            if (button && !button->isHidden())
                rail |= QRectF(button->mapTo(&root, QPoint(0, 0)), QSizeF(button->size()));
        }
        area = PaintingArea::Choose(QRectF(margin, top, width, height), rail, QSizeF(picture.x, picture.y),
                                    margin);
    }
    // Qt counts y downwards from the top, the stage upwards from the bottom. In a view 1920 high,
    // an area from 200 to 1200 gets y = 1920 - 1200 = 720.
    stage->Shape().SetRect({static_cast<float>(area.x()), static_cast<float>(viewHeight - area.bottom()),
                            static_cast<float>(area.width()), static_cast<float>(area.height())});
}

// A fresh button has no canvas group, so the first call goes through even when the state already
// matches, and gives it the right opacity. Later calls that change nothing stop here.
void GameMenu::ShowEnabled(QWidget& button, bool enabled) {
    if (button.isEnabled() == enabled && CanvasGroup::Find(&button))
        return;
    button.setEnabled(enabled);
    CanvasGroup::Of(button).SetAlpha(enabled ? 1.f : kDisabledAlpha);
}

} // namespace tintora
