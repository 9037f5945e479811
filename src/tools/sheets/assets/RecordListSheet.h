#pragma once

#include "AssetJson.h"
#include "AssetSheet.h"
#include "RecordSheet.h"
#include "RequiredColumns.h"
#include "UniqueKeys.h"

#include <string>
#include <utility>
#include <vector>

// An asset that is one list of records of type T under `listKey` ({"configs": [...]}), each
// record matched by the field `key` (a brush's type, a language's code). A sheet without the key
// column is refused: its rows could not be matched, and their asset references would be lost;
// so is a sheet that gives one key in two rows.
template <class T> class RecordListSheet : public AssetSheet {
public:
    RecordListSheet(QString type, std::string listName, std::string keyName,
                    std::vector<std::string> leftAlone = {})
        : typeName(std::move(type)), listKey(std::move(listName)), key(std::move(keyName)),
          sheet(std::move(leftAlone)) {}

    QString TypeName() const override { return typeName; }
    QString KeyName() const override { return QString::fromStdString(key); }

    QByteArray Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table,
                      const QByteArray& existing) const override {
        AssetJson::Json asset = AssetJson::Parse(existing);
        const qsizetype keyColumn = RequiredColumns::Check(
            reader, table, KeyName(), QStringLiteral("to match the rows to the asset's records"));
        const AssetJson::Json old = asset.contains(listKey) ? asset[listKey] : AssetJson::Json::array();
        AssetJson::Json list = AssetJson::Json::array();
        UniqueKeys keys(reader.Place(), QStringLiteral("records"));
        qsizetype row = 2;
        for (const AssetJson::Json& record : sheet.Records(reader, table)) {
            const AssetJson::Json& value = record[key];
            keys.Add(QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump()),
                     row++, keyColumn, KeyName());
            list.push_back(
                AssetJson::Merge(record, AssetJson::FindByKey(old, key, value), sheet.DeclaredKeys()));
        }
        asset[listKey] = std::move(list);
        return AssetJson::Dump(asset);
    }

    ReadGoogleSheet::Table Export(const QByteArray& text) const override {
        const AssetJson::Json asset = AssetJson::Parse(text);
        ReadGoogleSheet::Table table{sheet.HeaderRow(), sheet.HintRow()};
        if (asset.contains(listKey) && asset[listKey].is_array()) {
            for (const AssetJson::Json& record : asset[listKey]) {
                table.append(sheet.Cells(record));
            }
        }
        return table;
    }

private:
    QString typeName;
    std::string listKey;
    std::string key;
    RecordSheet<T> sheet;
};
