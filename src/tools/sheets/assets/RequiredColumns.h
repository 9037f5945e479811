#pragma once

#include "tools/sheets/ReadGoogleSheet.h"

#include <QString>

// Refuses a sheet whose header lacks a column an asset cannot do without: the key that
// matches its rows to the asset's records (without it every row would be a new record and the
// asset's references would be lost), or a field that has no default. Pure.
class RequiredColumns {
public:
    // Throws SheetError "<sheet>, row 1: no "<name>" column <why>" when the header lacks `name`;
    // else returns the column's index.
    static qsizetype Check(const ReadGoogleSheet& reader, const ReadGoogleSheet::Table& table,
                           const QString& name, const QString& why);
};
