#pragma once

#include <QString>

#include <initializer_list>

// Where something is in a sheet, said the way its author finds it in the spreadsheet: the
// sheet's name, rows numbered from 1, columns lettered from A, and the column's header, as in
// `palettes.csv, row 4, column B "type"`. Rows are given as indexes into the table read from
// the sheet; `rowShift` accounts for a notes row the reader added (-1: the table's row 2 is
// the sheet's row 2, not 3). Cheap to copy; pure.
class SheetPlace {
public:
    SheetPlace() = default;
    // An empty `sheet` leaves the name out.
    explicit SheetPlace(QString sheet, int rowShift = 0);

    const QString& Sheet() const { return sheet; }

    // "<sheet>, row 4" or "<sheet>, rows 3 and 5", then ", column B" and its header when
    // `column` is not negative and `header` not empty.
    QString At(std::initializer_list<qsizetype> rows, qsizetype column = -1,
               const QString& header = {}) const;
    // "<sheet>, row 1, columns B and D "name"": a header naming one field twice.
    QString AtColumns(qsizetype first, qsizetype second, const QString& header) const;

    // The row number the author sees for table row `row`.
    qsizetype RowNumber(qsizetype row) const;
    // "A" for column 0, "Z", "AA" for 26, ...
    static QString ColumnLetters(qsizetype column);

private:
    QString Start() const;

    QString sheet;
    int rowShift = 0;
};
