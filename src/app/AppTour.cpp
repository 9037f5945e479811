#include "app/AppTour.h"

#include "app/DemoTour.h"
#include "catalogue/TextureManager.h"
#include "colour/ColorPage.h"
#include "colour/ColorPageItem.h"
#include "colour/ColorPaletteListView.h"
#include "colour/ColorSubPage.h"
#include "colour/CustomSubPageTab.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/ui/RoundButton.h"
#include "framework/UIManager.h"
#include "painting/LevelManager.h"
#include "screens/brushes/BrushItem.h"
#include "screens/brushes/BrushPanel.h"
#include "screens/detail/CategoryUI.h"
#include "screens/detail/DetailMenu.h"
#include "screens/game/GameMenu.h"
#include "screens/home/HomeMenu.h"
#include "screens/onboarding/OnboardingTour.h"
#include "screens/saving/RatePopup.h"
#include "screens/saving/SavedPopup.h"
#include "screens/works/LibraryPanel.h"
#include "screens/works/ProfilePanel.h"
#include "services/ads/SplashAds.h"
#include "services/ads/TestAdOverlay.h"

#include <QAbstractButton>
#include <algorithm>

namespace tintora {

namespace {
Ref<HomeMenu> Home() {
    return RefCast<HomeMenu>(UIManager::GetMenu("HomeMenu", false));
}

template <class T> Ref<T> Shown(const char* identifier) {
    return RefCast<T>(UIManager::IsSpecificUIShown(identifier));
}

void Click(QAbstractButton* button) {
    if (button)
        button->click();
}

// The cells are done when the queue is empty and no load runs.
bool CellsLoaded() {
    return TextureManager::LevelItemQueue().empty() && TextureManager::LoadingCount() == 0;
}

// The pause between two gestures, about as long as a hand takes to move on.
constexpr double kGesturePauseSeconds = 0.2;

// The pointer over the picture, through the engine's input as the platform feeds it. Places
// are offsets from the picture's middle in `reach` units (0.22 of the view's width).
class PicturePointer {
public:
    explicit PicturePointer(AppContext& appContext) : context(appContext), input(appContext.GetInput()) {
        LevelManager& level = LevelManager::I();
        ready = level.mainCamera && level.coloringBook;
        if (!ready)
            return;
        centre = level.mainCamera->WorldToScreenPoint(level.coloringBook->gameObject().WorldPosition());
        reach = static_cast<float>(level.mainCamera->PixelWidth()) * 0.22f;
    }

    bool Ready() const { return ready; }

    void Tap(Vec2 place) {
        const Vec2 at = At(place);
        input.QueuePointerMove(at);
        input.QueueMouseButton(Input::LeftButton, true, at);
        context.Loop().StepFrames(2);
        input.QueueMouseButton(Input::LeftButton, false, at);
        context.Loop().StepSeconds(kGesturePauseSeconds);
    }

    // A wavy line from `from` to `to`, a frame per step, as a finger draws it.
    void Stroke(Vec2 from, Vec2 to) {
        constexpr int steps = 16;
        input.QueuePointerMove(At(from));
        input.QueueMouseButton(Input::LeftButton, true, At(from));
        context.Loop().StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            const float wave = i == steps ? 0.f : 0.08f * (i % 2 ? 1.f : -1.f);
            input.QueuePointerMove(At(from + (to - from) * t + Vec2{0.f, wave}));
            context.Loop().StepFrames(1);
        }
        input.QueueMouseButton(Input::LeftButton, false, At(to));
        context.Loop().StepSeconds(kGesturePauseSeconds);
    }

private:
    Vec2 At(Vec2 place) const { return centre + place * reach; }

    AppContext& context;
    Input& input;
    bool ready = false;
    Vec2 centre;
    float reach = 0.f;
};

// A tool of the painting screen's brush row, as a tap on it.
void ChooseBrush(BrushType type) {
    auto game = GameMenu::I();
    if (!game || !game->brushPanel)
        return;
    for (const auto& item : game->brushPanel->items) {
        if (item && item->type == type) {
            Click(item);
            return;
        }
    }
}

// Swatch `index` of the palette the strip shows now, as a tap on it.
void ChooseStripSwatch(int index) {
    auto game = GameMenu::I();
    if (!game || !game->colorPaletteListView)
        return;
    const ColorPaletteListView& strip = *game->colorPaletteListView;
    if (strip.currentIndex < 0 || strip.currentIndex >= strip.PageCount())
        return;
    const auto& page = strip.pages[static_cast<size_t>(strip.currentIndex)];
    if (page && index < static_cast<int>(page->colorItems.size()))
        Click(page->colorItems[static_cast<size_t>(index)]);
}

// Bucket taps in five colours of the strip around the picture's middle, then a brush line
// over the background above the heads.
void PaintWithBucketAndBrush(AppContext& context) {
    PicturePointer pointer(context);
    if (!pointer.Ready())
        return;
    ChooseBrush(BrushType::Bucket);
    const int swatches[] = {8, 2, 5, 3, 7};
    const Vec2 places[] = {{0.f, 0.f}, {0.66f, 0.05f}, {-1.1f, -0.7f}, {-0.4f, -0.5f}, {0.45f, -0.45f}};
    for (int i = 0; i < 5; ++i) {
        ChooseStripSwatch(swatches[i]);
        pointer.Tap(places[i]);
    }
    ChooseBrush(BrushType::Brush);
    ChooseStripSwatch(6);
    pointer.Stroke({-1.45f, 1.4f}, {-0.6f, 1.4f});
}

// The second swatch of the first palette row below the recent colours on the colour page's
// open tab, as a tap on it.
void ChooseColourPageSwatch() {
    auto page = ColorPage::I();
    if (!page || !page->_selectedTab)
        return;
    const auto tab = std::find(page->tabs.begin(), page->tabs.end(), page->_selectedTab);
    const auto index = static_cast<size_t>(tab - page->tabs.begin());
    if (index >= page->pages.size() || !page->pages[index])
        return;
    const auto& rows = page->pages[index]->items;
    if (rows.size() > 1 && rows[1] && rows[1]->items.size() > 1)
        Click(rows[1]->items[1]);
}

// Closing a page or popup may bring a transition interstitial (on the desktop a test ad,
// after a short loading overlay); the tour sits it out and closes it as a user would.
void CloseInterstitial(AppContext& context) {
    auto splashing = [] {
        auto splash = SplashAds::ins();
        return splash && splash->objLoading && splash->objLoading->ActiveSelf();
    };
    for (int frame = 0; frame < 60 * 10; ++frame) {
        const auto ads = context.GetScene().FindObjectsOfType<TestAdOverlay>();
        if (ads.empty() && !splashing())
            return;
        for (const auto& ad : ads) {
            if (ad->CanClose())
                Click(ad->CloseButton());
        }
        context.Loop().StepFrames(1);
    }
}
} // namespace

void AppTour::AddSteps(DemoTour& tour, AppContext& context, double loadingSeconds) {
    tour.AddStep("welcome", nullptr, 0.5);
    tour.AddStep("home", nullptr, loadingSeconds + 1.2, CellsLoaded);
    for (const auto& step : OnboardingTour::FirstRunSteps())
        tour.AddStep(step.name, step.action, step.settleSeconds);
    tour.AddStep(
        "works-empty",
        [] {
            if (auto home = Home(); home && home->mainTabs.size() > 1)
                Click(home->mainTabs[1]->Button());
        },
        0.3);
    tour.AddStep(
        "category",
        [&context] {
            if (auto home = Home(); home && !home->mainTabs.empty())
                Click(home->mainTabs[0]->Button());
            context.Loop().StepFrames(2);
            if (auto home = Home(); home && home->libraryPanel && home->libraryPanel->categoryUI) {
                const auto& items = home->libraryPanel->categoryUI->Items();
                if (!items.empty())
                    Click(items.front()->button);
            }
        },
        1.0, CellsLoaded);
    tour.AddStep(
        "opening",
        [] {
            auto grid = RefCast<DetailMenu>(UIManager::GetMenu("DetailMenu", false));
            if (!grid)
                return;
            for (const auto& [view, row] : grid->Rows()) {
                if (row && row->Cell() && row->Cell()->dataIndex == 0 && !row->items.empty()) {
                    Click(row->items.front()->button);
                    return;
                }
            }
        },
        0.4);
    tour.AddStep(
        "picture",
        [&context] {
            context.Loop().StepSeconds(1.0);
            // The first picture opens with the drawing tutorial (shown in the settings steps).
            if (auto tutorial = UIManager::IsSpecificUIShown("TutorialPopup"))
                tutorial->Hide();
            context.Loop().StepSeconds(0.3);
            PaintWithBucketAndBrush(context);
        },
        0.5);
    tour.AddStep(
        "colour-page",
        [] {
            if (auto game = GameMenu::I())
                Click(game->buttonMoreColor);
        },
        0.5);
    tour.AddStep(
        "pencil",
        [&context] {
            // A swatch tap paints with it and closes the page; its close button otherwise.
            ChooseColourPageSwatch();
            if (auto page = ColorPage::I(); page && page->IsOpen())
                Click(page->buttonClose);
            CloseInterstitial(context);
            context.Loop().StepSeconds(0.3);
            ChooseBrush(BrushType::Pencil);
            PicturePointer pointer(context);
            if (pointer.Ready())
                pointer.Stroke({0.45f, 1.45f}, {1.45f, 1.45f});
        },
        0.5);
    tour.AddStep(
        "saved",
        [] {
            if (auto game = GameMenu::I())
                Click(game->buttonDone);
        },
        0.6);
    // The first save into the gallery of an install asks for a rating.
    tour.AddStep(
        "rate",
        [] {
            if (auto saved = Shown<SavedPopup>(SavedPopup::Identifier))
                Click(saved->buttonPublish);
        },
        0.6);
    tour.AddStep(
        "published",
        [] {
            if (auto rate = Shown<RatePopup>(RatePopup::Identifier))
                Click(rate->buttonNotNow);
        },
        0.6);
    tour.AddStep(
        "works",
        [&context] {
            if (auto saved = Shown<SavedPopup>(SavedPopup::Identifier))
                Click(saved->buttonDone);
            CloseInterstitial(context);
            context.Loop().StepSeconds(0.6);
            if (auto home = Home(); home && home->mainTabs.size() > 1)
                Click(home->mainTabs[1]->Button());
        },
        0.5, CellsLoaded);
    tour.AddStep(
        "work-popup",
        [] {
            if (auto home = Home(); home && home->profilePanel && !home->profilePanel->levelItems.empty())
                Click(home->profilePanel->levelItems.front()->button);
        },
        0.5);
    tour.AddStep(
        "home-again", [] { UIManager::HideAllLayer(eUILayer::Popup); }, 0.4);
    for (const auto& step : OnboardingTour::SettingsSteps())
        tour.AddStep(step.name, step.action, step.settleSeconds);
}

} // namespace tintora
