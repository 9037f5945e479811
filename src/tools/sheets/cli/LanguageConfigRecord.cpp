/*
 * Turns table rows into JSON records: the field table tells the reader's fill which columns go to
 * which members, and the filled records are then serialised in turn.
 */
#include "LanguageConfigRecord.h"

const FieldTable<LanguageConfigRecord>& LanguageConfigRecord::Fields() {
    static const FieldTable<LanguageConfigRecord> fields =
        FieldTable<LanguageConfigRecord>()
            .String(QStringLiteral("name"), &LanguageConfigRecord::name)
            .String(QStringLiteral("code"), &LanguageConfigRecord::code)
            .AssetRef(QStringLiteral("icon"));
    return fields;
}

// The ordered JSON type keeps the keys as listed here; after an import, icon is an empty string.
nlohmann::ordered_json LanguageConfigRecord::ToJson() const {
    return {{"name", name.toStdString()}, {"code", code.toStdString()}, {"icon", icon.toStdString()}};
}

nlohmann::ordered_json LanguageConfigRecord::Import(const ReadGoogleSheet& reader,
                                                    ReadGoogleSheet::Table& table) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const LanguageConfigRecord& record : reader.FillTable(table, Fields())) {
        records.push_back(record.ToJson());
    }
    return records;
}
