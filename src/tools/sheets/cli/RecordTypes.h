#pragma once

#include "tools/sheets/ReadGoogleSheet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <nlohmann/json.hpp>

// The record types tintora-sheets turns a sheet into (a JSON array of records in the asset
// form): the app's records, declared once with their Fields() visitor, and "terms", rows of the
// translation table keyed by the languages its header names. Main thread.
class RecordTypes {
public:
    // Fills records from the table; throws SheetError as the fill does.
    using Importer = std::function<nlohmann::ordered_json(const ReadGoogleSheet&, ReadGoogleSheet::Table&)>;

    // The importer of `name`, or null.
    static const Importer* Find(const QString& name);
    // The type names, sorted.
    static QStringList Names();
};
