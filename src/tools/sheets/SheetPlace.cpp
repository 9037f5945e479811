/*
 * Builds the text that points a sheet's author to a cell: the optional sheet name from Start, then
 * row numbers from RowNumber and letters from ColumnLetters.
 */
#include "SheetPlace.h"

#include <QStringList>

SheetPlace::SheetPlace(QString sheetName, int shift) : sheet(std::move(sheetName)), rowShift(shift) {}

QString SheetPlace::At(std::initializer_list<qsizetype> rows, qsizetype column, const QString& header) const {
    QStringList numbers;
    for (const qsizetype row : rows) {
        numbers.append(QString::number(RowNumber(row)));
    }
    QString place = Start() + (numbers.size() == 1 ? QStringLiteral("row ") : QStringLiteral("rows ")) +
                    numbers.join(QStringLiteral(" and "));
    if (column >= 0) {
        place += QStringLiteral(", column ") + ColumnLetters(column);
        if (!header.isEmpty()) {
            place += QStringLiteral(" \"%1\"").arg(header);
        }
    }
    return place;
}

QString SheetPlace::AtColumns(qsizetype first, qsizetype second, const QString& header) const {
    return Start() + QStringLiteral("row 1, columns %1 and %2 \"%3\"")
                         .arg(ColumnLetters(first), ColumnLetters(second), header);
}

// Row 0 is the header and stays 1 whatever the shift; table row 3 gives 4 with `rowShift` 0, and 3
// with -1.
qsizetype SheetPlace::RowNumber(qsizetype row) const {
    return row == 0 ? 1 : row + 1 + rowShift;
}

QString SheetPlace::ColumnLetters(qsizetype column) {
    QString letters;
    // Letters have no zero digit, hence n - 1: column 27 starts at n = 28, giving B, then n = 1
    // gives A, so "AB".
    for (qsizetype n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
    }
    return letters;
}

QString SheetPlace::Start() const {
    return sheet.isEmpty() ? QString() : sheet + QStringLiteral(", ");
}
