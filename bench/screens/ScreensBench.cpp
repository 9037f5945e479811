// Start-up and the catalogue grid.
//
//   screens_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// HomeFirstFrame: a fresh app context and window (offscreen), the app's own scene
// composition with a loading screen of 0 s; frames at 60 per second until the home screen is
// open and has been drawn once. Real time.
//
// GridVisibleCells: a catalogue of one category of 40 shipped pictures (the catalogue's
// first 40), 20 of them painted (bench/data/paint_2048.png as their painting, a progress file
// beside it, marked painted in the record so the cells show their marks), its grid opened
// on a 1080 x 1920 canvas; frames are paced at 60 per second, as the app's frame driver
// does, until every visible cell shows its outline's thumbnail and its painting's (written
// beside each painting as a save writes it). In the same run and fresh context, each visible
// cell's files are loaded one after another on one thread ("sequential": the two thumbnails
// read, decoded and made textures, as a cell does). The queue starts one load a frame, so the
// floor is (visible cells) frames plus the slowest single load. Counters: floor_ms,
// sequential_ms, slowest_ms, cells, and ratio = grid / floor (target: at most 1.2).
//
// BrowseEveryCategory: every category's grid scrolled to its end; the peak resident size
// after every shipped picture has been shown once (run it alone: the peak is the process's;
// bench/browse measures the whole app, back home included).

#include "app/AppIdentity.h"
#include "app/AppScene.h"
#include "app/MainWindow.h"
#include "app/ScreenTemplates.h"
#include "catalogue/DrawingFolder.h"
#include "catalogue/ProgressStore.h"
#include "catalogue/TextureConfigList.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/ResourceLoader.h"
#include "engine/gfx/Thumbnail.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/OffscreenApplication.h"
#include "engine/ui/UICanvas.h"
#include "framework/UIManager.h"
#include "save/GameData.h"
#include "screens/detail/CellImageJob.h"
#include "screens/detail/DetailMenu.h"
#include "screens/detail/LevelItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

using namespace tintora;

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

// One frame as the frame driver runs it, then the rest of the 1/60 s waiting for Qt events.
void PacedFrame(AppContext& ctx, QElapsedTimer& clock, qint64& nextFrameNs) {
    ctx.Loop().Step(static_cast<float>(FrameSeconds));
    QCoreApplication::processEvents();
    nextFrameNs += static_cast<qint64>(FrameSeconds * 1e9);
    while (clock.nsecsElapsed() < nextFrameNs) {
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
}

void HomeFirstFrame(benchmark::State& state) {
    double buildSum = 0.0;
    int framesSum = 0;
    for (auto _ : state) {
        QTemporaryDir data;
        QElapsedTimer clock;
        clock.start();
        double seconds = 0.0;
        {
            AppContext ctx({.dataFolder = data.path().toStdString(),
                            .resourceRoots = AppIdentity::ResourceRoots(),
                            .logToStderr = false});
            MainWindow window(ctx);
            window.resize(540, 960);
            AppScene::Build(window, {.dataFolder = data.path().toStdString(), .loadingSeconds = 0.0});
            window.show();
            buildSum += clock.nsecsElapsed() / 1e9;
            qint64 next = clock.nsecsElapsed();
            for (int frame = 1; frame <= 600; ++frame) {
                PacedFrame(ctx, clock, next);
                if (auto home = UIManager::IsSpecificUIShown("HomeMenu")) {
                    window.grab(); // the home screen's first drawn frame
                    framesSum += frame;
                    break;
                }
            }
            seconds = clock.nsecsElapsed() / 1e9;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.SetIterationTime(seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["build_ms"] = buildSum / n * 1e3;
    state.counters["frames"] = framesSum / n;
}
BENCHMARK(HomeFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

struct GridFixture {
    QTemporaryDir data;
    std::string catalogueJson;
    std::vector<std::string> painted;

    GridFixture() {
        AppContext ctx({.dataFolder = data.path().toStdString(),
                        .resourceRoots = AppIdentity::ResourceRoots(),
                        .logToStderr = false});
        std::string text;
        if (!ResourceLoader::LoadText("Configs/TextureConfigList", ".json", text)) {
            std::fprintf(stderr, "screens_bench: no built catalogue\n");
            std::exit(1);
        }
        auto full = TextureConfigList::FromJsonText(text);
        full->InitTextureList();
        QByteArray painting;
        if (!FileUtil::ReadFile(TINTORA_BENCH_DATA "/paint_2048.png", painting)) {
            std::fprintf(stderr, "screens_bench: cannot read bench/data/paint_2048.png\n");
            std::exit(1);
        }
        const QImage paintingImage = QImage::fromData(painting);
        QDir().mkpath(QString::fromStdString(DrawingFolder::Path()));
        catalogueJson = R"({"categories": [{"name": "bench", "textures": [)";
        for (int i = 0; i < 40; ++i) {
            const auto& p = full->textures[static_cast<std::size_t>(i)];
            catalogueJson += (i ? "," : "") + std::string(R"({"isSVG": )") + (p->isSVG ? "true" : "false") +
                             R"(, "textureName": ")" + p->textureName + R"(", "texturePath": ")" +
                             p->texturePath + "\"}";
            if (i % 2 == 0) {
                const std::string file = DrawingFolder::FileFor(p->textureName);
                FileUtil::WriteFileAtomically(file, painting);
                Thumbnail::Write(paintingImage, DrawingFolder::ThumbnailOf(file)); // as a save does
                // Its progress, as a save leaves it beside the painting: the cells show it.
                ProgressStore::WriteFile(ProgressStore::FileFor(DrawingFolder::Path(), p->textureName),
                                         {100, i * 2, i == 0}, nullptr);
                painted.push_back(p->textureName);
            }
        }
        catalogueJson += "]}]}";
    }
};

GridFixture& Grid() {
    static GridFixture fixture;
    return fixture;
}

// A context over the fixture's data folder with its catalogue and the screens registered,
// on a 1080 x 1920 canvas.
struct GridContext {
    AppContext ctx;
    UICanvas canvas;
    // `marks`: the record says which pictures are painted, so their cells read their progress
    // and show their marks; without, the same paintings load with no mark (the comparison).
    explicit GridContext(GridFixture& f, bool marks = true)
        : ctx({.dataFolder = f.data.path().toStdString(),
               .resourceRoots = AppIdentity::ResourceRoots(),
               .logToStderr = false}) {
        canvas.resize(1080, 1920);
        canvas.show();
        UIManager::UseCanvas(canvas);
        TextureConfigList::SetInstance(TextureConfigList::FromJsonText(f.catalogueJson));
        TextureConfigList::I()->InitTextureList();
        for (const auto& name : f.painted)
            if (marks)
                GameData::I().SetTextureIsPainted(name, true);
        ScreenTemplates::RegisterAll();
    }
};

bool CellDone(const LevelItem& cell, const GridFixture& f) {
    if (!cell.textureConfigItem || cell.container->isHidden())
        return true;
    const bool painted =
        std::find(f.painted.begin(), f.painted.end(), cell.textureConfigItem->textureName) != f.painted.end();
    return cell.isLoaded && cell.PreviewSprite() && (!painted || cell.IsDrawTextureEnabled());
}

// A thumbnail file read, decoded and made a texture, as a cell's job and its routine do.
void LoadThumbnail(const std::string& file) {
    QByteArray bytes;
    DecodedImage image;
    if (file.empty() || !FileUtil::ReadFile(file, bytes) || !ImageCodec::Decode(bytes, image, nullptr))
        return;
    const QImage view(image.rgba.data(), image.width, image.height, static_cast<qsizetype>(image.width) * 4,
                      QImage::Format_RGBA8888);
    auto texture = Texture2D::FromQImage(Thumbnail::Of(view).copy());
    benchmark::DoNotOptimize(texture);
}

// One cell's files loaded the plain way, on this thread; seconds.
double SequentialLoad(const TextureConfigItem& picture) {
    QElapsedTimer t;
    t.start();
    LoadThumbnail(
        AppContext::Current().GetResources().Find(Thumbnail::ResourcePathFor(picture.texturePath), {".png"}));
    const std::string file = DrawingFolder::FileFor(picture.textureName);
    if (FileUtil::Exists(file))
        LoadThumbnail(DrawingFolder::ThumbnailOf(file));
    return t.nsecsElapsed() / 1e9;
}

void GridVisibleCells(benchmark::State& state, bool marks) {
    GridFixture& f = Grid();
    double floorSum = 0.0, sequentialSum = 0.0, slowestSum = 0.0, gridSum = 0.0;
    int cellsCount = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<TextureConfigItem>> visible;
        double gridSeconds = 0.0;
        {
            GridContext run(f, marks);
            auto grid =
                RefCast<DetailMenu>(UIManager::Show("DetailMenu", {TextureConfigList::I()->categories[0]}));
            QElapsedTimer clock;
            clock.start();
            qint64 next = 0;
            std::vector<Ref<LevelItem>> cells;
            for (ListCellView* view : grid->scroller->ActiveCells())
                for (const auto& cell : grid->Rows().at(view)->items)
                    cells.push_back(cell);
            for (int frame = 0; frame < 1200; ++frame) {
                PacedFrame(run.ctx, clock, next);
                if (std::all_of(cells.begin(), cells.end(),
                                [&](const Ref<LevelItem>& c) { return CellDone(*c, f); }))
                    break;
            }
            run.canvas.grab(); // drawn
            gridSeconds = clock.nsecsElapsed() / 1e9;
            for (const auto& cell : cells)
                if (cell->textureConfigItem && !cell->container->isHidden())
                    visible.push_back(cell->textureConfigItem);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        double sequential = 0.0, slowest = 0.0;
        {
            GridContext plain(f);
            for (const auto& picture : visible) {
                const double s = SequentialLoad(*picture);
                sequential += s;
                slowest = std::max(slowest, s);
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double floor = static_cast<double>(visible.size()) * FrameSeconds + slowest;
        state.SetIterationTime(gridSeconds);
        gridSum += gridSeconds;
        floorSum += floor;
        sequentialSum += sequential;
        slowestSum += slowest;
        cellsCount = static_cast<int>(visible.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorSum / n * 1e3;
    state.counters["sequential_ms"] = sequentialSum / n * 1e3;
    state.counters["slowest_ms"] = slowestSum / n * 1e3;
    state.counters["cells"] = cellsCount;
    state.counters["ratio"] = gridSum / floorSum;
}
BENCHMARK_CAPTURE(GridVisibleCells, marks, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(GridVisibleCells, no_marks, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Memory after a user has scrolled through every category of the shipped catalogue: cells
// read thumbnails, and a grid left lets its cells' images go. Reports the process's peak
// resident size and the pictures shown.
void BrowseEveryCategory(benchmark::State& state) {
    QTemporaryDir data;
    for (auto _ : state) {
        AppContext ctx({.dataFolder = data.path().toStdString(),
                        .resourceRoots = AppIdentity::ResourceRoots(),
                        .logToStderr = false});
        UICanvas canvas;
        canvas.resize(540, 960);
        canvas.show();
        UIManager::UseCanvas(canvas);
        ScreenTemplates::RegisterAll();
        auto catalogue = TextureConfigList::I();
        catalogue->InitTextureList();
        QElapsedTimer clock;
        clock.start();
        qint64 next = 0;
        for (const auto& category : catalogue->categories) {
            auto grid = RefCast<DetailMenu>(UIManager::Show("DetailMenu", {category}));
            for (float y = 0.f; y <= grid->scroller->ScrollSize() + 400.f; y += 200.f) {
                grid->scroller->SetScrollPosition(y);
                for (int f = 0; f < 12; ++f)
                    PacedFrame(ctx, clock, next);
            }
            while (!TextureManager::LevelItemQueue().empty() || TextureManager::LoadingCount() > 0)
                PacedFrame(ctx, clock, next);
            grid->Hide();
        }
        int read = 0;
        for (const auto& picture : catalogue->textures)
            read += picture->outlineThumbnail || picture->outlineSprite ? 1 : 0;
        state.counters["pictures"] = read;
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BrowseEveryCategory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OffscreenApplication::Ensure();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
