#pragma once

#include "AssetSheet.h"

// The translation table (assets/i18n/terms.csv, a CSV table "Term,en,vi,...") as a sheet: a
// "Term" column, the key, then one column per language code. A language the sheet lacks keeps
// its texts from the table by term; a language new to the table is added after the others.
// The table is written as it was read: cells quoted only where they must be, the same line
// ends (a line feed for a new table), no notes row.
class TermTableSheet : public AssetSheet {
public:
    QString TypeName() const override { return QStringLiteral("TermTable"); }
    QString KeyName() const override { return QStringLiteral("Term"); }
    QByteArray Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table,
                      const QByteArray& existing) const override;
    ReadGoogleSheet::Table Export(const QByteArray& asset) const override;
};
