#pragma once

#include "tools/sheets/FieldTable.h"
#include "tools/sheets/ReadGoogleSheet.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// A demonstration record for the tool: one row of the translation table, a "Term" column (the
// key) then one column per language code. The languages are whatever the header names, so the
// field table is built from the header row rather than written down once.
struct TermRecord {
    QString term;
    QHash<QString, QString> translations; // by language code

    // "Term" and every other non-empty header cell, in column order.
    static QStringList Languages(const ReadGoogleSheet::Row& header);
    static FieldTable<TermRecord> Fields(const QStringList& languages);
    // {"Term": key, <code>: text, ...} with every language of the header, "" where a cell is empty.
    nlohmann::ordered_json ToJson(const QStringList& languages) const;
    static nlohmann::ordered_json Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table);
};
