// sheets_bench: a ragged sheet (one row of many commas above short rows) read both ways, and
// one line of commas split the way the export is read. The "cells" counter is what the table
// holds, the measure of its memory; time should grow with the input, not its square.

#include "tools/sheets/CsvTableReader.h"
#include "tools/sheets/ReadGoogleSheet.h"

#include <benchmark/benchmark.h>

namespace {

// A header, a notes row, one row of `width` commas, then `rows` two-cell rows.
QString RaggedSheet(qsizetype width, qsizetype rows, const QString& lineEnd) {
    QString text = QStringLiteral("name,code") + lineEnd + QStringLiteral("-,-") + lineEnd;
    text += QString(width, u',') + lineEnd;
    for (qsizetype i = 0; i < rows; ++i) {
        text += QStringLiteral("en,English") + lineEnd;
    }
    return text;
}

qsizetype CellCount(const ReadGoogleSheet::Table& table) {
    qsizetype cells = 0;
    for (const ReadGoogleSheet::Row& row : table) {
        cells += row.size();
    }
    return cells;
}

// Width and row count grow together, so the input grows by 2 and a padded table by 4.
void RaggedArguments(benchmark::internal::Benchmark* bench) {
    for (int scale : {1, 2, 4}) {
        bench->Args({2500 * scale, 500 * scale});
    }
}

void BM_RaggedSheetCsv(benchmark::State& state) {
    const QString text = RaggedSheet(state.range(0), state.range(1), QStringLiteral("\n"));
    qsizetype cells = 0;
    for (auto _ : state) {
        const ReadGoogleSheet::Table table = CsvTableReader::Read(text);
        cells = CellCount(table);
        benchmark::DoNotOptimize(cells);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_RaggedSheetCsv)->Apply(RaggedArguments)->Unit(benchmark::kMillisecond);

void BM_RaggedSheetRaw(benchmark::State& state) {
    const QString text = RaggedSheet(state.range(0), state.range(1), QStringLiteral("\r"));
    qsizetype cells = 0;
    for (auto _ : state) {
        ReadGoogleSheet::GetTableCvs(text,
                                     [&](const ReadGoogleSheet::Table& table) { cells = CellCount(table); });
        benchmark::DoNotOptimize(cells);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_RaggedSheetRaw)->Apply(RaggedArguments)->Unit(benchmark::kMillisecond);

void BM_RawSplitOfACommaLine(benchmark::State& state) {
    const QString line = QStringLiteral("x") + QString(state.range(0), u',');
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadGoogleSheet::SplitCsvLine(line).size());
    }
}
BENCHMARK(BM_RawSplitOfACommaLine)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
