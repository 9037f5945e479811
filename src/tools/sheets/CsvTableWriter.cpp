/*
 * Joins cells with commas and rows with the given line end, quoting a cell only when its text
 * would otherwise be split or misread.
 */
#include "CsvTableWriter.h"

#include <QStringList>

namespace {

QString CsvCell(const QString& cell) {
    const bool needsQuotes =
        cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\r') || cell.contains(u'\n');
    if (!needsQuotes) {
        return cell;
    }
    QString quoted = cell;
    // Inner quotes are doubled before the outer pair is added: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString CsvTableWriter::Write(const ReadGoogleSheet::Table& table, const QString& lineEnd) {
    QString text;
    for (const ReadGoogleSheet::Row& row : table) {
        QStringList cells;
        for (const ReadGoogleSheet::Cell& cell : row) {
            cells.append(CsvCell(cell.value_or(QString())));
        }
        text += cells.join(u',') + lineEnd;
    }
    return text;
}
