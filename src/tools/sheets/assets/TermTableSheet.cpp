/*
 * Merges a sheet of translations into a CSV table with one row per term and one column per
 * language, and turns such a table back into a sheet. Import reads the old table, joins both sets
 * of languages, then builds a new table row by row from the sheet. The sheet decides which terms
 * exist and in what order; the old table only supplies the languages the sheet lacks. Both
 * directions go through ReadTable, which guarantees that the term is in column 0 of a table that
 * is not empty.
 */
#include "TermTableSheet.h"

#include "RequiredColumns.h"
#include "TermRecord.h"
#include "UniqueKeys.h"

#include "tools/sheets/CsvTableReader.h"
#include "tools/sheets/CsvTableWriter.h"
#include "tools/sheets/SheetError.h"

#include <QHash>
#include <QStringDecoder>

namespace {

const QString kTermColumn = QStringLiteral("Term");

// The table's rows under its header; throws when it does not start with the "Term" column.
ReadGoogleSheet::Table ReadTable(const QByteArray& text) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    ReadGoogleSheet::Table table =
        CsvTableReader::Read(utf8.decode(text), SheetPlace(QStringLiteral("the translation table")));
    // An empty table passes, which lets an import start from nothing.
    if (!table.isEmpty() && table[0].value(0).value_or(QString()) != kTermColumn) {
        throw SheetError(QStringLiteral("the translation table does not start with a \"Term\" column"));
    }
    return table;
}

// A row may be shorter than the header; its absent cells read as empty.
QString CellOf(const ReadGoogleSheet::Row& row, qsizetype column) {
    return column < row.size() ? row[column].value_or(QString()) : QString();
}

} // namespace

QByteArray TermTableSheet::Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table,
                                  const QByteArray& existing) const {
    const ReadGoogleSheet::Table old = ReadTable(existing);
    const QStringList sheetLanguages = table.isEmpty() ? QStringList() : TermRecord::Languages(table[0]);
    const qsizetype termColumn = RequiredColumns::Check(
        reader, table, kTermColumn, QStringLiteral("to match the rows to the table's terms"));
    if (sheetLanguages.isEmpty()) {
        throw SheetError(reader.Place().At({0}) +
                         QStringLiteral(": no language column: at least one language"));
    }
    // Old languages keep their places and new ones go at the end: de, fr in the table and fr, it
    // in the sheet give de, fr, it.
    QStringList languages = old.isEmpty() ? QStringList() : TermRecord::Languages(old[0]);
    for (const QString& language : sheetLanguages) {
        if (!languages.contains(language)) {
            languages.append(language);
        }
    }
    QHash<QString, qsizetype> oldRows; // term -> first row of the table with it
    // Runs backwards because insert replaces an earlier entry: with one term in rows 3 and 7, row
    // 7 goes in first and row 3 then takes its place. Row 0 is the header and is skipped.
    for (qsizetype row = old.size() - 1; row >= 1; --row) {
        oldRows.insert(CellOf(old[row], 0), row);
    }
    const auto oldColumn = [&](const QString& language) {
        return old.isEmpty() ? qsizetype(-1) : old[0].indexOf(language);
    };

    ReadGoogleSheet::Row header{kTermColumn};
    for (const QString& language : languages) {
        header.append(language);
    }
    ReadGoogleSheet::Table written{header};
    UniqueKeys terms(reader.Place(), QStringLiteral("terms"));
    // Zero-based, past the header and the notes row, to match the places used in messages.
    qsizetype tableRow = 2;
    for (const TermRecord& record : reader.FillTable(table, TermRecord::Fields(sheetLanguages))) {
        terms.Add(record.term, tableRow++, termColumn, kTermColumn);
        ReadGoogleSheet::Row row{record.term};
        const auto oldRow = oldRows.constFind(record.term);
        for (const QString& language : languages) {
            // The sheet wins for its own languages even when a cell is empty, so clearing a cell
            // clears the translation. The old text is used only for a language the sheet has no
            // column for.
            if (sheetLanguages.contains(language)) {
                row.append(record.translations.value(language));
            } else if (oldRow != oldRows.constEnd() && oldColumn(language) >= 0) {
                row.append(CellOf(old[*oldRow], oldColumn(language)));
            } else {
                row.append(QString());
            }
        }
        written.append(row);
    }
    // One CRLF anywhere in the old text makes all line ends CRLF; a new table gets LF.
    const QString lineEnd = existing.contains("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    return CsvTableWriter::Write(written, lineEnd).toUtf8();
}

ReadGoogleSheet::Table TermTableSheet::Export(const QByteArray& asset) const {
    ReadGoogleSheet::Table table = ReadTable(asset);
    // The header row must exist before the hints are sized by it and inserted below it at index 1.
    if (table.isEmpty()) {
        table.append(ReadGoogleSheet::Row{kTermColumn});
    }
    ReadGoogleSheet::Row hints{QStringLiteral("key")};
    for (qsizetype column = 1; column < table[0].size(); ++column) {
        hints.append(QStringLiteral("text, empty: not translated"));
    }
    table.insert(1, hints);
    return table;
}
