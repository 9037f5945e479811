/*
 * Scans the text once, character by character, collecting a cell, then a row, then the table. A
 * single flag says whether the scan is inside quotes, where commas and line ends are ordinary
 * text.
 */
#include "CsvTableReader.h"

#include "SheetError.h"

ReadGoogleSheet::Table CsvTableReader::Read(const QString& csvText, const SheetPlace& place) {
    ReadGoogleSheet::Table table;
    ReadGoogleSheet::Row row;
    QString cell;
    bool inQuotes = false;
    qsizetype quoteRow = 0;
    qsizetype quoteColumn = 0;
    const auto endLine = [&] {
        row.append(cell);
        // Not row.clear(): that keeps the buffer's capacity, so every row after a wide one
        // would reserve the wide one's size.
        table.append(std::move(row));
        row = ReadGoogleSheet::Row();
        cell.clear();
    };
    for (qsizetype i = 0; i < csvText.size(); ++i) {
        const QChar ch = csvText[i];
        const bool nextIsQuote = i + 1 < csvText.size() && csvText[i + 1] == u'"';
        if (inQuotes) {
            if (ch != u'"') {
                cell.append(ch);
            } else if (nextIsQuote) {
                cell.append(ch);
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (ch == u'"') {
            // A quote may open in the middle of a cell too: a"b,c" gives the one cell ab,c.
            inQuotes = true;
            // Kept only for the error message, since the missing end is noticed only after the
            // whole text is read.
            quoteRow = table.size();
            quoteColumn = row.size();
        } else if (ch == u',') {
            row.append(cell);
            cell.clear();
        } else if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < csvText.size() && csvText[i + 1] == u'\n') {
                ++i;
            }
            endLine();
        } else {
            cell.append(ch);
        }
    }
    if (inQuotes) {
        throw SheetError(place.At({quoteRow}, quoteColumn) +
                         QStringLiteral(": a quote opens here and is never closed"));
    }
    // Adds a last line that has no line end. For "a," the row already holds "a", so the empty cell
    // after the comma is added as well.
    if (!cell.isEmpty() || !row.isEmpty()) {
        endLine();
    }
    return table;
}
