/*
 * Finds a header column by name and throws, naming the header row, when it is absent, so callers
 * can use the index unchecked.
 */
#include "RequiredColumns.h"

#include "tools/sheets/SheetError.h"

qsizetype RequiredColumns::Check(const ReadGoogleSheet& reader, const ReadGoogleSheet::Table& table,
                                 const QString& name, const QString& why) {
    const qsizetype column = ReadGoogleSheet::ColumnOf(table, name);
    if (column < 0) {
        throw SheetError(reader.Place().At({0}) + QStringLiteral(": no \"%1\" column %2").arg(name, why));
    }
    return column;
}
