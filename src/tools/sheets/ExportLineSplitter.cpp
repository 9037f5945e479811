#include "ExportLineSplitter.h"

QStringList ExportLineSplitter::Split(const QString& line) {
    QStringList cells;
    const qsizetype size = line.size();
    qsizetype at = 0;
    while (at < size) {
        if (line[at] == u',') {
            cells.append(QString());
            ++at;
            continue;
        }
        const qsizetype close = line[at] == u'"' ? ClosingQuote(line, at) : -1;
        if (close >= 0) {
            cells.append(line.mid(at + 1, close - at - 1));
            at = close + 1;
        } else {
            qsizetype end = line.indexOf(u',', at);
            end = end < 0 ? size : end;
            cells.append(line.mid(at, end - at));
            at = end;
        }
        if (at < size && line[at] == u',') {
            ++at;
        }
    }
    return cells;
}

// The quoted branch takes, greedily, single characters other than a quote and pairs of quotes,
// at least one of them, then wants a quote. Reading runs of quotes: an even run is all pairs and
// the cell goes on; an odd run ends the cell at its last quote. A line that ends first gives
// back its last pair, whose first quote then closes the cell. Only when that scan reaches the
// line's end does it fail, and then no quote follows the opening run: no line is scanned twice.
qsizetype ExportLineSplitter::ClosingQuote(const QString& line, qsizetype open) {
    const qsizetype size = line.size();
    qsizetype lastPair = -1;
    qsizetype at = open + 1;
    while (at < size) {
        if (line[at] != u'"') {
            ++at;
            continue;
        }
        qsizetype run = 1;
        while (at + run < size && line[at + run] == u'"') {
            ++run;
        }
        if (run % 2 == 1) {
            const qsizetype close = at + run - 1;
            return close > open + 1 ? close : -1; // nothing between the quotes: not a quoted cell
        }
        lastPair = at + run - 2;
        at += run;
    }
    return lastPair > open + 1 ? lastPair : -1;
}
