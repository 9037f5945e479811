#pragma once

#include <QString>
#include <QStringList>

// Splits one line of a sheet export into cells, cell for cell as the export has always been
// split (by the pattern `(?|((?=,+))|"((?:[^"]|"")+)"|([^,]+)),?`, matched again and again),
// but in one pass: the pattern's look-ahead and its quoted branch make a regular-expression
// engine go over a long line once per cell, which a sheet of many commas turns into minutes.
//
// From each cell's start: a comma is an empty cell; a quote opens a quoted cell when a closing
// quote follows (pairs of quotes inside it are kept as they are); anything else runs up to the
// next comma. A comma after a cell is consumed with it, so a trailing comma adds no cell and
// an empty line has none. Pure function.
class ExportLineSplitter {
public:
    static QStringList Split(const QString& line);

private:
    // Where the quoted cell opening at `open` closes, or -1 when it does not.
    static qsizetype ClosingQuote(const QString& line, qsizetype open);
};
