#include "app/QuickRow.h"

#include "app/MainWindow.h"
#include "colour/ColorButton.h"
#include "colour/ColorButtonAction.h"
#include "colour/ColorButtonBuilder.h"
#include "colour/RowCell.h"
#include "colour/ToolButton.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "framework/BaseUI.h"
#include "painting/BrushManager.h"

#include <QEvent>
#include <QRegion>

namespace tintora {

namespace {

// The rows keep a phone's width, centred, on a wide window too.
constexpr float RowWidth = 984.f;
constexpr float ColourRowHeight = 120.f;
constexpr float ToolRowHeight = 200.f;
// How far a tab sits below its cell: the current one shows most of itself, the others their
// top half with the icon.
constexpr Vec2 RaisedTab{0.f, -30.f};
constexpr Vec2 SunkTab{0.f, -100.f};
constexpr Color EraserTab{0.85f, 0.85f, 0.88f, 1.f};
constexpr Color Rule{0.8f, 0.8f, 0.84f, 1.f};
constexpr Color IconInk{0.2f, 0.2f, 0.24f, 1.f};

// Keeps the canvas's mask on the tray's rectangle.
class MaskToTray : public QObject {
public:
    MaskToTray(QWidget& maskedCanvas, QWidget& trayWidget)
        : QObject(&trayWidget), canvas(&maskedCanvas), tray(&trayWidget) {
        trayWidget.installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Apply();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Apply() {
        // An empty mask would mean "no mask"; a region outside the canvas masks everything.
        const bool shown = !tray->isHidden() && !tray->geometry().isEmpty();
        canvas->setMask(shown ? QRegion(tray->geometry()) : QRegion(-2, -2, 1, 1));
    }

    QWidget* canvas;
    QWidget* tray;
};

// Lives on a tab's tool object, which the tab switches on while it is the current one.
class SelectsBrush : public Component {
public:
    explicit SelectsBrush(BrushType brushType) : type(brushType) {}
    void OnEnable() override { BrushManager::I().SetBrushActive(type); }

private:
    BrushType type;
};

// A white disc with the tool's icon, near the top of the tab so a sunk tab still shows it.
void AddIcon(ToolButton& tab, const char* icon) {
    auto* chip = new FillImage(tab.visualRoot);
    chip->SetCornerRadius(44.f);
    RectTransform::Place(*chip, AnchoredRect::Fixed({0.5f, 1.f}, {88.f, 88.f}, {0.f, -8.f}));
    auto* glyph = new IconView(chip);
    glyph->SetIcon(icon);
    glyph->SetColor(IconInk);
    RectTransform::Place(*glyph, AnchoredRect::Inset(18.f, 18.f, 18.f, 18.f));
}

Ref<ColorButtonBuilder> BuildColourRow(const Ref<GameObject>& tray) {
    auto row = GameObject::Create("QuickColours", tray)->AddComponent<ColorButtonBuilder>();
    row->rectTransform().SetPlacement(
        AnchoredRect::Fixed({0.5f, 1.f}, {RowWidth, ColourRowHeight}, {0.f, -24.f}));
    row->Template = [](const Ref<GameObject>& parent) {
        return GameObject::Create("Swatch", parent)->AddComponent<ColorButton>();
    };
    row->ColorOptions = QuickRow::Colours();
    row->DefaultColorIndex = 0;
    return row;
}

std::vector<Ref<ToolButton>> BuildToolRow(const Ref<GameObject>& tray) {
    auto row = GameObject::Create("QuickTools", tray)->AddComponent<BaseUI>();
    row->rectTransform().SetPlacement(AnchoredRect::Fixed({0.5f, 0.f}, {RowWidth, ToolRowHeight}));
    const auto& list = QuickRow::Tools();
    const int count = static_cast<int>(list.size());
    std::vector<Ref<ToolButton>> tabs;
    for (int i = 0; i < count; ++i) {
        const QuickTool& tool = list[static_cast<size_t>(i)];
        BrushManager::I().GetBrushInfo(tool.type);
        auto tab = GameObject::Create(tool.icon, row->GetGameObjectRef())->AddComponent<ToolButton>();
        tab->rectTransform().SetPlacement(RowCell(i, count, {14.f, 0.f}));
        tab->defaultAnchoredPosition = SunkTab;
        tab->selectedAnchoredPosition = RaisedTab;
        RectTransform::Of(*tab->visualRoot).SetAnchoredPosition(SunkTab);
        tab->selectByDefault = tool.type == BrushType::Brush;
        tab->useColorButtonColor = tool.type != BrushType::Eraser;
        tab->SetColor(EraserTab);
        // The tab switches its tool object on while current: that selects the tool.
        tab->toolRoot = GameObject::Create(std::string(tool.icon) + " tool");
        tab->toolRoot->SetActive(false);
        tab->toolRoot->AddComponent<SelectsBrush>(tool.type);
        AddIcon(*tab, tool.icon);
        tabs.push_back(tab);
    }
    return tabs;
}

} // namespace

const std::vector<Color>& QuickRow::Colours() {
    static const std::vector<Color> colours = {{0.93f, 0.26f, 0.21f, 1.f}, {1.f, 0.6f, 0.f, 1.f},
                                               {1.f, 0.85f, 0.1f, 1.f},    {0.3f, 0.69f, 0.31f, 1.f},
                                               {0.13f, 0.59f, 0.95f, 1.f}, {0.61f, 0.15f, 0.69f, 1.f},
                                               {0.47f, 0.33f, 0.28f, 1.f}, {0.1f, 0.1f, 0.1f, 1.f}};
    return colours;
}

const std::vector<QuickTool>& QuickRow::Tools() {
    static const std::vector<QuickTool> tools = {{BrushType::Bucket, "bucket"},
                                                 {BrushType::Brush, "brush"},
                                                 {BrushType::Pencil, "pencil"},
                                                 {BrushType::Eraser, "eraser"}};
    return tools;
}

QuickRow QuickRow::Build(MainWindow& window) {
    QuickRow row;
    row.canvas = new UICanvas(); // owned by the window from AddOverlay on
    window.AddOverlay(row.canvas);

    auto trayObject = GameObject::Create("QuickTray");
    row.tray = trayObject->AddComponent<BaseUI>();
    row.tray->SetWidget(new QWidget(row.canvas), true);
    row.tray->rectTransform().SetPlacement(AnchoredRect::BottomBand(0.f, TrayHeight));
    new MaskToTray(*row.canvas, row.tray->Widget()); // owned by the tray's widget
    auto* rule = new FillImage(&row.tray->Widget());
    rule->SetColor(Rule);
    RectTransform::Place(*rule, AnchoredRect::TopBand(0.f, 3.f));

    // Enabled before the colour row starts, so it hears the first colour too.
    row.toBrushes = GameObject::Create("ToBrushes", trayObject)->AddComponent<ColorButtonAction>();
    row.toBrushes->OnNewColor().Subscribe([](Color c) { BrushManager::I().SetColor(c); });
    row.colours = BuildColourRow(trayObject);
    row.tools = BuildToolRow(trayObject);
    return row;
}

Ref<ToolButton> QuickRow::ToolButtonOf(BrushType type) const {
    const auto& list = Tools();
    for (size_t i = 0; i < list.size() && i < tools.size(); ++i) {
        if (list[i].type == type)
            return tools[i];
    }
    return {};
}

int QuickRow::PixelHeight() const {
    return tray && tray->HasWidget() ? tray->Widget().height() : 0;
}

} // namespace tintora
