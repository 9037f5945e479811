/*
 * Builds a full-page grid of the configured brushes and passes the choice on to the brush row.
 * Awake creates the cells once, and OnEnable moves the marker at each opening, since the current
 * brush can change while the page is closed. A cell click goes through BrushPanel, which makes the
 * brush current, then back here to the marker, the closing and the ad calls. The row, the ad timer
 * and the ad manager may each be absent, and their step is then skipped.
 */
#include "screens/brushes/BrushPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "painting/BrushConfigs.h"
#include "painting/BrushManager.h"
#include "screens/brushes/BrushPageItem.h"
#include "screens/brushes/BrushPanel.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsTimeManager.h"

namespace tintora {

namespace {
// Awake counts from 0 up to Smudge, so a brush type numbered above Smudge would get no cell.
constexpr int kBrushTypeCount = static_cast<int>(BrushType::Smudge) + 1;
constexpr int kColumns = 4;
constexpr float kCellWidth = 228.f;
constexpr float kCellHeight = 268.f;
constexpr float kGap = 24.f;
constexpr float kHeaderHeight = 240.f;
} // namespace

// Build runs first so that the background lies beneath the cells, which are created later on the
// same widget.
void BrushPage::Awake() {
    Build();
    const Ref<BrushConfigs> configs = BrushConfigs::I();
    for (int k = 0; k < kBrushTypeCount; ++k) {
        // Without the brush list, or for a type it lacks, no cell is made. The grid below uses
        // positions in `items`, so a skipped type leaves no gap.
        const BrushConfig* config = configs ? configs->Find(static_cast<BrushType>(k)) : nullptr;
        if (!config)
            continue;
        auto* cell = new BrushPageItem(&Widget()); // owned by the page's widget
        cell->setObjectName(QString::fromStdString("BrushPageItem_" + config->name));
        cell->Init(*config);
        QObject::connect(cell, &QAbstractButton::clicked, [this, cell] { OnCellClicked(*cell); });
        items.emplace_back(cell);
    }
    // A grid of kColumns under the header, centred across the page.
    const float gridWidth = kColumns * kCellWidth + (kColumns - 1) * kGap;
    // The grid is 4 * 228 + 3 * 24 = 984 units wide, so the first cell's centre is at x = -492 +
    // 114 = -378 and the next at -126. Rows go down in steps of 292: the first centre is at y =
    // -374, the second at -666.
    for (size_t i = 0; i < items.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        const float x = -gridWidth / 2.f + col * (kCellWidth + kGap) + kCellWidth / 2.f;
        const float y = -kHeaderHeight - row * (kCellHeight + kGap) - kCellHeight / 2.f;
        AnchoredRect at = AnchoredRect::Fixed({0.5f, 1.f}, {kCellWidth, kCellHeight}, {x, y});
        // x and y are cell centres measured from the page's top middle, so the pivot has to be the
        // cell's centre too.
        at.pivot = {0.5f, 0.5f};
        RectTransform::Place(*items[i], at);
    }
}

void BrushPage::Build() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("BrushPage"));
    // Owned by the page's widget.
    auto* background = new FillImage(&root); // owned by the page's widget, as everything below
    background->SetColor(t.background);
    RectTransform::Place(*background, AnchoredRect::Stretch());
    auto* title = new TextLabel(&root);
    title->SetTerm("Brush_Title");
    title->SetFontSize(t.titleSize);
    title->SetWeight(QFont::Bold);
    title->SetColor(t.textPrimary);
    RectTransform::Place(*title, AnchoredRect::TopBand(64.f, 110.f, t.margin));
    auto* close = new RoundButton(&root, RoundButton::Style::Surface);
    close->setObjectName(QStringLiteral("BrushPageClose"));
    close->SetIconName("close");
    close->SetAccessibleTerm("Palette_Close");
    RectTransform::Place(*close,
                         AnchoredRect::Fixed({1.f, 1.f}, {t.buttonSize, t.buttonSize}, {-t.margin, -48.f}));
    buttonClose = close;
    QObject::connect(close, &QAbstractButton::clicked, [this] { OnCloseClicked(); });
}

void BrushPage::OnEnable() {
    BaseUI::OnEnable();
    RefreshMarkers();
}

// Clears the old marks before setting the new one, so at most one cell stays marked. If the
// current brush has no cell, none is.
void BrushPage::RefreshMarkers() {
    for (auto& cell : items) {
        if (cell)
            cell->SetSelected(false);
    }
    const BrushType current = BrushManager::CurrentBrushType();
    for (auto& cell : items) {
        if (cell && cell->type == current) {
            cell->SetSelected(true);
            break;
        }
    }
}

// Takes this page's object off the ad timer's ignore list after hiding it, so both ways of closing
// end the exemption.
void BrushPage::Close() {
    gameObject().SetActive(false);
    if (auto timer = AdsTimeManager::I())
        timer->RemoveIgnoreMenu(GetGameObjectRef());
}

// The row must switch brushes first, because RefreshMarkers reads the current brush from the
// manager. The page is closed before the ad is requested.
void BrushPage::OnCellClicked(BrushPageItem& cell) {
    if (auto row = BrushPanel::I())
        row->OnMoreBrushChanged(cell.type);
    RefreshMarkers();
    Close();
    if (auto ads = AdsManager::ins()) {
        ads->ShowInterWithSplash();
        ads->HideMrec(true);
    }
}

// Leaves the brush and the row as they were.
void BrushPage::OnCloseClicked() {
    Close();
    if (auto ads = AdsManager::ins()) {
        ads->HideMrec(true);
        ads->ShowInterWithSplash();
    }
}

} // namespace tintora
