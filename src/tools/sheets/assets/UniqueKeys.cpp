/*
 * Remembers the first row that gave a key, so a repeat is refused with both rows named.
 */
#include "UniqueKeys.h"

#include "tools/sheets/SheetError.h"

UniqueKeys::UniqueKeys(SheetPlace where, QString recordsName)
    : place(std::move(where)), records(std::move(recordsName)) {}

void UniqueKeys::Add(const QString& key, qsizetype row, qsizetype column, const QString& header) {
    const auto earlier = rowOf.constFind(key);
    if (earlier != rowOf.constEnd()) {
        throw SheetError(place.At({*earlier, row}, column, header) +
                         QStringLiteral(": two %1 with the key \"%2\"").arg(records, key));
    }
    // Reached by new keys only, since a repeat has thrown above.
    rowOf.insert(key, row);
}
