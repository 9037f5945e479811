#include "app/AppTour.h"

#include "app/DemoTour.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/ui/RoundButton.h"
#include "framework/UIManager.h"
#include "painting/BrushManager.h"
#include "painting/LevelManager.h"
#include "screens/detail/DetailMenu.h"
#include "screens/game/GameMenu.h"
#include "screens/home/CategoryUI.h"
#include "screens/home/HomeMenu.h"
#include "screens/onboarding/OnboardingTour.h"
#include "screens/saving/SavedPopup.h"
#include "screens/works/LibraryPanel.h"
#include "screens/works/ProfilePanel.h"

#include <QAbstractButton>

namespace tintora {

namespace {
Ref<HomeMenu> Home() {
    return RefCast<HomeMenu>(UIManager::GetMenu("HomeMenu", false));
}

void Click(QAbstractButton* button) {
    if (button)
        button->click();
}

// The cells are done when the queue is empty and no load runs.
bool CellsLoaded() {
    return TextureManager::LevelItemQueue().empty() && TextureManager::LoadingCount() == 0;
}

// Paints the way a user would, through the engine's input as the pointer: a few bucket taps
// in different colours around the picture's middle, then a brush stroke across it.
void Paint(AppContext& context) {
    LevelManager& level = LevelManager::I();
    if (!level.mainCamera || !level.coloringBook)
        return;
    Input& input = context.GetInput();
    const Vec2 centre =
        level.mainCamera->WorldToScreenPoint(level.coloringBook->gameObject().WorldPosition());
    const float reach = static_cast<float>(level.mainCamera->PixelWidth()) * 0.22f;
    auto tap = [&](Vec2 at) {
        input.QueuePointerMove(at);
        input.QueueMouseButton(Input::LeftButton, true, at);
        context.Loop().StepFrames(2);
        input.QueueMouseButton(Input::LeftButton, false, at);
        context.Loop().StepFrames(2);
    };
    BrushManager& brushes = BrushManager::I();
    brushes.SetBrushActive(BrushType::Bucket);
    const Color colours[] = {{0.98f, 0.55f, 0.62f, 1.f},
                             {1.f, 0.80f, 0.35f, 1.f},
                             {0.45f, 0.78f, 0.95f, 1.f},
                             {0.55f, 0.85f, 0.55f, 1.f},
                             {0.75f, 0.62f, 0.95f, 1.f}};
    const Vec2 spots[] = {{0.f, 0.f}, {-0.5f, 0.4f}, {0.5f, 0.4f}, {-0.4f, -0.5f}, {0.45f, -0.45f}};
    for (int i = 0; i < 5; ++i) {
        brushes.SetColor(colours[i]);
        tap(centre + spots[i] * reach);
    }
    brushes.SetBrushActive(BrushType::Brush);
    brushes.SetColor({0.44f, 0.32f, 0.95f, 1.f});
    input.QueueMouseButton(Input::LeftButton, true, centre - Vec2{reach, reach * 0.8f});
    for (int i = 0; i <= 12; ++i) {
        input.QueuePointerMove(
            centre + Vec2{reach * (i / 6.f - 1.f), -reach * 0.8f + reach * 0.15f * (i % 2 ? 1.f : -1.f)});
        context.Loop().StepFrames(1);
    }
    input.QueueMouseButton(Input::LeftButton, false, centre + Vec2{reach, -reach * 0.8f});
    context.Loop().StepFrames(2);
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
            Paint(context);
        },
        0.5);
    tour.AddStep(
        "saved",
        [] {
            if (auto game = GameMenu::I())
                Click(game->buttonDone);
        },
        0.6);
    tour.AddStep(
        "works",
        [&context] {
            if (auto saved = RefCast<SavedPopup>(UIManager::IsSpecificUIShown("SavedPopup")))
                Click(saved->buttonDone);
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
