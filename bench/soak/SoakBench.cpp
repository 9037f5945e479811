// Memory soak over the real app: a fresh data folder, the app's own scene composition
// (offscreen window, loading screen of 0 s, no ads), then for each of the catalogue's first N
// pictures (60 by default) what a user does: the picture opens as a new one from the home
// screen (the load action of its cell), a bucket tap and a brush line are painted through the
// engine's input, Done saves it and the saved popup's Done returns home. The resident size
// (RSS) is read after each picture.
//
//   build/release/bin/soak_bench [pictures] [--csv]
//
// Prints one line a picture (index, name, RSS MB, peak MB) and then:
//   peak_after_5_mb, peak_after_N_mb, final_rss_mb, ratio = peak after N / peak after 5.
// The target is a ratio of at most 1.25. Run it alone: the peak is the process's.

#include "app/AppScene.h"
#include "app/MainWindow.h"
#include "catalogue/TextureConfigList.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/OffscreenApplication.h"
#include "engine/ui/RoundButton.h"
#include "framework/UIManager.h"
#include "painting/BrushManager.h"
#include "painting/LevelManager.h"
#include "screens/detail/LevelItem.h"
#include "screens/game/GameMenu.h"
#include "screens/saving/SavedPopup.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace tintora;

namespace {

double CurrentRssMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Seconds(AppContext& ctx, double s) {
    const int frames = static_cast<int>(s * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
        ctx.Loop().Step(1.f / 60.f);
        QCoreApplication::processEvents();
    }
}

template <class T> Ref<T> Shown(const char* identifier) {
    return RefCast<T>(UIManager::IsSpecificUIShown(identifier));
}

// A bucket tap in the picture's middle and a brush line across it, as the pointer gives them.
void Paint(AppContext& ctx) {
    LevelManager& level = LevelManager::I();
    if (!level.mainCamera || !level.coloringBook)
        return;
    Input& input = ctx.GetInput();
    const Vec2 centre =
        level.mainCamera->WorldToScreenPoint(level.coloringBook->gameObject().WorldPosition());
    const float reach = static_cast<float>(level.mainCamera->PixelWidth()) * 0.22f;
    BrushManager::I().SetBrushActive(BrushType::Bucket);
    input.QueuePointerMove(centre);
    input.QueueMouseButton(Input::LeftButton, true, centre);
    ctx.Loop().StepFrames(2);
    input.QueueMouseButton(Input::LeftButton, false, centre);
    Seconds(ctx, 0.2);
    BrushManager::I().SetBrushActive(BrushType::Brush);
    const Vec2 from = centre + Vec2{-reach, reach * 0.5f}, to = centre + Vec2{reach, reach * 0.5f};
    input.QueuePointerMove(from);
    input.QueueMouseButton(Input::LeftButton, true, from);
    ctx.Loop().StepFrames(1);
    for (int i = 1; i <= 16; ++i) {
        input.QueuePointerMove(from + (to - from) * (static_cast<float>(i) / 16.f));
        ctx.Loop().StepFrames(1);
    }
    input.QueueMouseButton(Input::LeftButton, false, to);
    Seconds(ctx, 0.2);
}

void Click(QAbstractButton* button) {
    if (button)
        button->click();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OffscreenApplication::Ensure();
    int count = 60;
    if (argc > 1 && std::atoi(argv[1]) > 0)
        count = std::atoi(argv[1]);

    QTemporaryDir data;
    AppContext ctx({.dataFolder = data.path().toStdString(), .logToStderr = false});
    MainWindow window(ctx);
    window.resize(540, 960);
    AppScene::Build(window, {.dataFolder = data.path().toStdString(), .noAds = true, .loadingSeconds = 0.0});
    window.show();
    for (int frame = 0; frame < 600 && !UIManager::IsSpecificUIShown("HomeMenu"); ++frame)
        Seconds(ctx, 1.0 / 60.0);
    Seconds(ctx, 2.0);
    for (const char* popup : {"ChooseLanguagePopup", "FirstPopup"})
        if (auto shown = UIManager::IsSpecificUIShown(popup))
            shown->Hide();
    Seconds(ctx, 1.0);

    auto catalogue = TextureConfigList::I();
    if (!catalogue || static_cast<int>(catalogue->textures.size()) < count) {
        std::fprintf(stderr, "soak_bench: the catalogue has fewer than %d pictures\n", count);
        return 1;
    }
    std::printf("start rss %.1f MB\n", CurrentRssMb());
    double peakAfter5 = 0.0;
    for (int i = 0; i < count; ++i) {
        const auto picture = catalogue->textures[static_cast<std::size_t>(i)];
        LevelItem::StartNew(picture);
        Seconds(ctx, 1.0);
        if (auto tutorial = UIManager::IsSpecificUIShown("TutorialPopup"))
            tutorial->Hide();
        Seconds(ctx, 0.3);
        Paint(ctx);
        if (auto game = GameMenu::I())
            Click(game->buttonDone);
        Seconds(ctx, 0.5);
        if (auto saved = Shown<SavedPopup>("SavedPopup"))
            Click(saved->buttonDone);
        Seconds(ctx, 1.0);
        double artwork = 0.0;
        for (const auto& p : catalogue->textures)
            artwork += static_cast<double>(TextureManager::ArtworkBytes(p->textureName)) / (1024.0 * 1024.0);
        std::printf("%2d %-28s rss %7.1f MB  peak %7.1f MB  artwork held %6.1f MB\n", i + 1,
                    picture->textureName.c_str(), CurrentRssMb(), PeakRssMb(), artwork);
        std::fflush(stdout);
        if (i + 1 == 5)
            peakAfter5 = PeakRssMb();
    }
    const double peakAfterAll = PeakRssMb();
    const QStringList saved = QDir(data.path() + "/Drawing").entryList({"*.png"}, QDir::Files);
    std::printf("paintings_saved %lld\n", static_cast<long long>(saved.size()));
    std::printf("peak_after_5_mb %.1f\npeak_after_%d_mb %.1f\nfinal_rss_mb %.1f\nratio %.3f\n", peakAfter5,
                count, peakAfterAll, CurrentRssMb(), peakAfter5 > 0.0 ? peakAfterAll / peakAfter5 : 0.0);
    return 0;
}
