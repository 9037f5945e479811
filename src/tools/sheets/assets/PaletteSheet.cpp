#include "PaletteSheet.h"

#include "PaletteLists.h"

#include "tools/sheets/SheetError.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using Json = AssetJson::Json;

std::string Text(const Json& row, const char* key) {
    return row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
}

} // namespace

QByteArray PaletteSheet::Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table,
                                const QByteArray& existing) const {
    Json asset = AssetJson::Parse(existing);
    if (asset.empty()) {
        asset = PaletteLists::EmptyAsset();
    }
    const std::vector<std::string> named = sheet.HeaderColumns(table);
    const auto names = [&](const char* column) {
        return std::find(named.begin(), named.end(), column) != named.end();
    };
    if (!names("packId") && !names("name")) {
        throw SheetError(
            QStringLiteral("the sheet has neither a \"packId\" nor a \"name\" column to match its "
                           "rows to the asset's palettes"));
    }

    std::map<std::string, Json> lists; // by list key: the palettes the sheet puts there, in row order
    std::set<std::string> imported;
    int rowNumber = 3; // as a spreadsheet numbers it: header, notes, then the records
    for (const Json& row : sheet.Records(reader, table)) {
        std::string packId = Text(row, "packId");
        if (packId.empty()) {
            packId = Text(row, "name");
        }
        if (packId.empty()) {
            throw SheetError(QStringLiteral("row %1: a palette needs a packId or a name").arg(rowNumber));
        }
        std::string oldList;
        const Json* old = PaletteLists::Find(asset, packId, &oldList);
        std::string listKey = Text(row, "list");
        if (listKey.empty()) {
            listKey = oldList.empty() ? PaletteLists::Keys()[0] : oldList;
        } else if (!PaletteLists::IsListKey(listKey)) {
            throw SheetError(
                QStringLiteral("row %1: unknown list \"%2\" (colorPacks, gradientPacks or texturePacks)")
                    .arg(rowNumber)
                    .arg(QString::fromStdString(listKey)));
        }
        Json palette = {{"packId", packId}, {"type", static_cast<int>(PaletteLists::KindOf(listKey))}};
        if (row.contains("name")) {
            palette["name"] = row["name"];
        }
        if (row.contains("colors")) {
            Json swatches = Json::array();
            for (const Json& colour : row["colors"]) {
                swatches.push_back({{"color", colour}});
            }
            palette["colors"] = std::move(swatches);
        }
        Json& list = lists.try_emplace(listKey, Json::array()).first->second;
        list.push_back(PaletteLists::MergePalette(palette, old));
        imported.insert(packId);
        ++rowNumber;
    }

    for (const std::string& key : PaletteLists::Keys()) {
        if (lists.count(key) != 0) {
            asset[key] = std::move(lists[key]);
        } else if (asset.contains(key) && asset[key].is_array()) {
            // A palette the sheet moved to another list leaves this one.
            Json& kept = asset[key];
            kept.erase(std::remove_if(kept.begin(), kept.end(),
                                      [&](const Json& palette) {
                                          return palette.is_object() &&
                                                 imported.count(Text(palette, "packId")) != 0;
                                      }),
                       kept.end());
        }
    }
    return AssetJson::Dump(asset);
}

ReadGoogleSheet::Table PaletteSheet::Export(const QByteArray& text) const {
    const Json asset = AssetJson::Parse(text);
    ReadGoogleSheet::Table table{sheet.HeaderRow(),
                                 {QStringLiteral("colorPacks, gradientPacks or texturePacks"),
                                  QStringLiteral("empty: the name"), QStringLiteral("text"),
                                  QStringLiteral("#RRGGBB, one a line")}};
    for (const std::string& key : PaletteLists::Keys()) {
        if (!asset.contains(key) || !asset[key].is_array()) {
            continue;
        }
        for (const Json& palette : asset[key]) {
            Json row = {{"list", key}, {"packId", Text(palette, "packId")}, {"name", Text(palette, "name")}};
            Json colours = Json::array();
            if (palette.contains("colors") && palette["colors"].is_array()) {
                for (const Json& swatch : palette["colors"]) {
                    // A swatch without a colour has the default one, clear.
                    colours.push_back(swatch.is_object() && swatch.contains("color")
                                          ? swatch["color"]
                                          : Json(AssetJson::HexColour(tintora::Color::Clear())));
                }
            }
            row["colors"] = std::move(colours);
            table.append(sheet.Cells(row));
        }
    }
    return table;
}
