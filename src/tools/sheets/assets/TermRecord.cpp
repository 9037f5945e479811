/*
 * Reads a translation table whose languages are known only from its header. Import takes the
 * languages from the first row, builds the field table from them, and passes the same list to
 * ToJson, so that filling and writing agree on the columns.
 */
#include "TermRecord.h"

namespace {

const QString kTermColumn = QStringLiteral("Term");

} // namespace

QStringList TermRecord::Languages(const ReadGoogleSheet::Row& header) {
    QStringList languages;
    for (const ReadGoogleSheet::Cell& cell : header) {
        const QString name = cell.value_or(QString()).remove(QLatin1Char('\r'));
        // "Term" is left out so that no language can overwrite the key in ToJson; a repeated
        // header counts once.
        if (!name.isEmpty() && name != kTermColumn && !languages.contains(name)) {
            languages.append(name);
        }
    }
    return languages;
}

FieldTable<TermRecord> TermRecord::Fields(const QStringList& languages) {
    FieldTable<TermRecord> fields;
    fields.String(kTermColumn, &TermRecord::term);
    for (const QString& language : languages) {
        // The language is captured by value because the converter runs after this loop has ended.
        fields.Converted(language, [language](TermRecord& record, const QString& cell) {
            record.translations.insert(language, cell);
        });
    }
    return fields;
}

nlohmann::ordered_json TermRecord::ToJson(const QStringList& languages) const {
    nlohmann::ordered_json json = {{kTermColumn.toStdString(), term.toStdString()}};
    for (const QString& language : languages) {
        // A language with no stored translation gives an empty string, so all records have the
        // same keys in header order.
        json[language.toStdString()] = translations.value(language).toStdString();
    }
    return json;
}

nlohmann::ordered_json TermRecord::Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    if (table.isEmpty()) {
        return records;
    }
    const QStringList languages = Languages(table[0]);
    for (const TermRecord& record : reader.FillTable(table, Fields(languages))) {
        records.push_back(record.ToJson(languages));
    }
    return records;
}
