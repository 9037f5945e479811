#pragma once

#include "tools/sheets/FieldTable.h"
#include "tools/sheets/ReadGoogleSheet.h"

#include <QString>

#include <nlohmann/json.hpp>

// A demonstration record for the tool: one offered language, as the language list keeps it
// (`name`, `code`, and `icon`, an asset reference set by hand and so never read from a sheet).
struct LanguageConfigRecord {
    QString name;
    QString code;
    QString icon;

    static const FieldTable<LanguageConfigRecord>& Fields();
    nlohmann::ordered_json ToJson() const;
    // The table's records as a JSON array; throws SheetError as the fill does.
    static nlohmann::ordered_json Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table);
};
