#pragma once

#include "tools/sheets/SheetPlace.h"

#include <QHash>
#include <QString>

// The keys of a sheet's records, to refuse a key that two rows give: the second row would
// replace the first in the asset, or both be matched to one record. Used while an import reads
// its rows; one per list of records.
class UniqueKeys {
public:
    // `records` names them in the message ("palettes", "languages").
    UniqueKeys(SheetPlace place, QString records);

    // Throws SheetError "<sheet>, rows 3 and 5, column B "<header>": two <records> with the key
    // "<key>"" when an earlier row gave `key`.
    void Add(const QString& key, qsizetype row, qsizetype column, const QString& header);

private:
    SheetPlace place;
    QString records;
    QHash<QString, qsizetype> rowOf;
};
