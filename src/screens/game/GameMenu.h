#pragma once
// GameMenu ("GameMenu"): the screen on which a picture is painted, and the bridge between
// the colour system and the painting core — every colour choice made here ends in the
// brush manager (BrushManager::SetColor / SetTexture, which also store it in GameData).
// The picture itself is drawn by the painting scene in a scene view beneath the screen's
// panels; every touch the panels do not take reaches the painting.
//
// It holds: back, done, tutorial, painting over lines, history, picking a colour, the
// previous and next palette page, undo and redo (bound straight to LevelManager), the brush
// row, the palette strip and the black-to-white lightness slider; the tool area as the
// full panel or the compact bar (expand / collapse); the brush page and the colour page over
// the whole screen; the timed ad's countdown badge. The done button stays disabled after
// each picture load until the first stroke (PaintedChecker).
//
// The fit button (FitViewButton) and the 0 key fit the picture back into view, straightened.
//
// Desktop habits: Ctrl+Z undo, Ctrl+Shift+Z and Ctrl+Y redo, + and - zoom, [ and ] turn the
// picture, the wheel zooms (Shift + wheel and R + drag turn it, see ViewNavigation),
// Escape is the back key (it closes an open page first).
//
// Made on its first showing and kept; its subscriptions last as long as it does. I() is the
// one painting screen and selectedColorItem the strip swatch chosen last, both class-wide
// (held by the app context). Main thread only.

#include "colour/ColorMenuHost.h"
#include "colour/EventSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Color.h"
#include "framework/BaseMenu.h"

#include <QPointer>
#include <memory>

class QAbstractButton;

namespace tintora {

class BrushPage;
class BrushPanel;
class ColorItem;
class ColorPage;
class ColorPaletteListView;
class FitViewButton;
class EyedropperLoupe;
class GradientGenerator;
class LessToolPanel;
class PaintingStage;
class PaintingView;
struct PrimaryPointer;
class RoundButton;
class SwatchFace;

class GameMenu : public BaseMenu, public ColorMenuHost {
public:
    static constexpr const char* Name = "GameMenu";
    // Offsets of the tool area, in layout units.
    static constexpr float BottomOffset = 225.f;
    static constexpr float LessHiddenY = -200.f;
    static constexpr float MoreHiddenY = -700.f;
    static constexpr float PanelTweenSeconds = 0.3f;

    // Registers the screen's template ("UI/GameMenu").
    static void RegisterTemplate();
    static Ref<GameMenu> I();
    // The strip swatch chosen last; empty until one is tapped.
    static QPointer<ColorItem>& selectedColorItem();

    // Layout references (built in Awake).
    QPointer<QWidget> BottomLayout;
    QPointer<RoundButton> buttonBack;
    QPointer<RoundButton> buttonDone;
    Ref<GradientGenerator> gradientGenerator;
    Ref<BrushPanel> brushPanel;
    Ref<BrushPage> brushPage;
    QPointer<RoundButton> buttonMoreBrush;
    QPointer<RoundButton> buttonPickColor;
    // The pick button's child "selected", shown while picking.
    QPointer<QWidget> pickSelected;
    Ref<ColorPage> colorPage;
    QPointer<QAbstractButton> buttonMoreColor;
    Ref<ColorPaletteListView> colorPaletteListView;
    QPointer<QWidget> moreToolPanel;
    Ref<LessToolPanel> lessToolPanel;
    QPointer<RoundButton> buttonExpand;
    QPointer<RoundButton> buttonCollapse;
    QPointer<QAbstractButton> buttonHistory;
    QPointer<SwatchFace> rawImageHistory;
    QPointer<QWidget> historySelected;
    QPointer<RoundButton> buttonOver;
    // The first child of buttonOver: shown while painting over lines is on.
    QPointer<QWidget> overIndicator;
    QPointer<RoundButton> buttonNextColorPage;
    QPointer<RoundButton> buttonBackColorPage;
    QPointer<RoundButton> buttonTutorial;
    QPointer<RoundButton> buttonUndo;
    QPointer<RoundButton> buttonRedo;
    QPointer<FitViewButton> buttonFitView;
    QPointer<PaintingView> sceneView;
    // The magnifier over the view while a pick is held; made on the first pick.
    QPointer<EyedropperLoupe> loupe;
    Ref<GameObject> sliderContainer;

    int currentColorPackIndex = 0;
    bool isOver = false;

    // ColorMenuHost
    void OnSelectColor(ColorItem& item) override;
    void OnSelectColor(ColorPageColorItem& item) override;
    void FocusColorPack(const std::shared_ptr<ColorPack>& colorPack, bool isRefresh) override;
    void UpdateGradientGenerator(const Color& color) override;
    void OnColorChanged(const Color& color, bool updateMainColor) override;
    // A colour read from the picture: a plain colour (even over a texture swatch) that no
    // swatch holds, so no swatch stays marked.
    void OnColorPicked(const Color& color);

    std::shared_ptr<ColorPack> GetCurrentColorPack() const;
    int selectedColorPackIndex() const;

    void Init(const UIParams& params) override;
    void HandleAndroidBack() override;
    void AcFingerUp();

    void OnButtonBackClick();
    void OnButtonDoneClick();
    void OnButtonPickColorClick();
    void OnButtonMoreBrushClick();
    void OnButtonCloseMoreBrushClick();
    void OnButtonMoreColorClick();
    void OnButtonCloseMoreColorClick();
    void OnButtonExpandClick();
    void OnButtonCollapseClick();
    void OnButtonHistoryClick();
    void OnButtonOverClick();
    void OnButtonNextColorPageClick();
    void OnButtonBackColorPageClick();
    void OnButtonTutorialClick();

    // True while the pick routine runs (the pick button highlighted).
    bool IsPicking() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class GameMenuBuilder;

    void WireButtons();
    void ResetLayout();
    void UpdateUIButtonOver();
    void UpdateOnScrollChanged(int index);
    void OnLevelPreload();
    void OnPreLoad();
    void ShowHistoryFace();
    void ApplySwatch(const Color& mainColor, const ColorConfig& config);
    void OnSliderChanged();
    void UpdatePaintingArea();
    void HandleShortcuts();
    bool PageOpen() const;
    Routine CRPickColor();
    // Ends picking: highlight off, loupe and reader off, brushes on.
    void EndPicking();
    // The loupe follows a held pointer while picking, and goes when it is lifted.
    void ShowLoupe(const PrimaryPointer& pointer);
    static void ShowEnabled(QWidget& button, bool enabled);

    PaintingStage* stage = nullptr;
    bool picking = false;
    std::shared_ptr<ColorConfig> selectedColorConfig;
    Event<>::Token preLoadToken = 0;
    Event<const Color&>::Token pickedToken = 0;
    Event<Color>::Token brushColorToken = 0;
    Event<Ref<Texture2D>>::Token brushTextureToken = 0;
    Event<const Ref<Object>&>::Token fingerUpToken = 0;
    Event<float>::Token sliderToken = 0;
    Event<bool>::Token paintedToken = 0;
    EventSubscription<int> scrollSubscription;
};

} // namespace tintora
