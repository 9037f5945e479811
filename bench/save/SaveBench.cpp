// save_bench: the saved record of a well-used install (300 painted pictures, 20 custom
// palettes, a full recent palette) rendered as text and saved; the palette asset loaded.

#include "base/ColorPackList.h"
#include "engine/core/AppContext.h"
#include "save/GameData.h"
#include "save/JsonHelper.h"
#include "save/SaveManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tintora;

namespace {

// Fills the shared GameData record; callers create their AppContext first. Registry and Load run
// before the entries are added, so the additions go on top of whatever was loaded.
GameData& WellUsedRecord() {
    GameData& data = GameData::I();
    data.Registry();
    SaveManager::I().Load();
    // Every third picture gets false: 0, 3, 6 and so on, 100 of the 300.
    for (int i = 0; i < 300; ++i)
        data.SetTextureIsPainted("picture_" + std::to_string(i), i % 3 != 0);
    for (int i = 0; i < 20; ++i) {
        auto pack = std::make_shared<ColorPack>();
        pack->packId = data.GetNewPackId();
        pack->name = "New Palette " + pack->packId;
        // InitEmpty has to come before the loop below, which writes through existing colour slots.
        pack->InitEmpty();
        for (int s = 0; s < 10; ++s)
            pack->colors[static_cast<size_t>(s)]->color = {s / 10.f, i / 20.f, 0.3f, 1.f};
        data.SavePack(pack);
    }
    // Red steps from 0 to 0.9, so the ten swatches all differ.
    for (int i = 0; i < 10; ++i) {
        auto swatch = std::make_shared<ColorConfig>();
        swatch->color = {i / 10.f, 0.5f, 0.7f, 1.f};
        data.AddToRecentPack(swatch);
    }
    return data;
}

// The record is filled once before the loop, so only turning it into text is timed.
void BM_RecordToText(benchmark::State& state) {
    AppContext ctx({.logToStderr = false});
    GameData& data = WellUsedRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = JsonHelper::Dump(data.GetData());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecordToText)->Unit(benchmark::kMicrosecond);

void BM_SavePass(benchmark::State& state) {
    // Declared before the context so that it is destroyed after it; the data folder exists for as
    // long as the context does.
    QTemporaryDir dir;
    AppContext ctx({.dataFolder = dir.path().toStdString(), .logToStderr = false});
    WellUsedRecord();
    for (auto _ : state)
        SaveManager::I().Save();
}
// Real time is used because waiting on the disk does not show up as CPU time.
BENCHMARK(BM_SavePass)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same bytes written in place with no temporary file and no flush to disk: what the
// crash safety costs.
void BM_InPlaceWriteOfSameBytes(benchmark::State& state) {
    QTemporaryDir dir;
    AppContext ctx({.logToStderr = false});
    // The text is made once, outside the loop, so the figure holds file work alone.
    const std::string text = JsonHelper::Dump(WellUsedRecord().GetData());
    const QString path = dir.filePath("GameData");
    for (auto _ : state) {
        // The file closes when it leaves scope, so each iteration times the open, the write and
        // the close.
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
}
BENCHMARK(BM_InPlaceWriteOfSameBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoadPaletteAsset(benchmark::State& state) {
    for (auto _ : state) {
        // A new context per iteration keeps one pass from reusing another's state; building it and
        // tearing it down count towards the figure.
        AppContext ctx({.logToStderr = false});
        benchmark::DoNotOptimize(ColorPackList::I().Get());
    }
}
BENCHMARK(BM_LoadPaletteAsset)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
