/*
 * Turns sheet rows into palettes of the asset and the asset's palettes back into rows. On import
 * each row is resolved to a packId and a list, completed from the old palette with that packId,
 * and gathered in `lists`; the asset itself changes only after the last row. That order matters,
 * because every row looks up its old palette in the asset, and a row must not see what earlier
 * rows did. Export writes a header, a notes row and then the palettes, the layout that the row
 * numbers in import errors count on.
 */
#include "PaletteSheet.h"

#include "PaletteLists.h"
#include "RequiredColumns.h"
#include "UniqueKeys.h"

#include "tools/sheets/SheetError.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using Json = AssetJson::Json;

// A missing key and a value that is not text both read as empty, so callers treat them like an
// empty cell.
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
    const qsizetype packIdColumn = RequiredColumns::Check(
        reader, table, KeyName(), QStringLiteral("to match the rows to the asset's palettes"));
    const qsizetype nameColumn = ReadGoogleSheet::ColumnOf(table, QStringLiteral("name"));
    const qsizetype listColumn = ReadGoogleSheet::ColumnOf(table, QStringLiteral("list"));
    const SheetPlace& place = reader.Place();

    std::map<std::string, Json> lists; // by list key: the palettes the sheet puts there, in row order
    std::set<std::string> imported;
    UniqueKeys keys(place, QStringLiteral("palettes"));
    // Zero-based index of the first record, after the header (0) and the notes row (1); it stands
    // for row 3 of the sheet in messages.
    qsizetype row = 2;
    for (const Json& fields : sheet.Records(reader, table)) {
        std::string packId = Text(fields, "packId");
        // Remembers where the id came from, so that a duplicate is reported at the cell the author
        // filled in.
        const bool named = packId.empty();
        if (named) {
            packId = Text(fields, "name");
        }
        if (packId.empty()) {
            throw SheetError(place.At({row}, packIdColumn, KeyName()) +
                             QStringLiteral(": a palette needs a packId or a name"));
        }
        // Ids taken from names share one set with the typed ones: a row with packId "Sea" clashes
        // with a row that has only the name "Sea".
        keys.Add(QString::fromStdString(packId), row, named ? nameColumn : packIdColumn,
                 named ? QStringLiteral("name") : KeyName());
        std::string oldList;
        // The search covers all lists, so a palette that changes list still finds its old swatch
        // textures and second colours.
        const Json* old = PaletteLists::Find(asset, packId, &oldList);
        std::string listKey = Text(fields, "list");
        if (listKey.empty()) {
            listKey = oldList.empty() ? PaletteLists::Keys()[0] : oldList;
        } else if (!PaletteLists::IsListKey(listKey)) {
            throw SheetError(place.At({row}, listColumn, QStringLiteral("list")) +
                             QStringLiteral(": unknown list (colorPacks, gradientPacks or texturePacks) - %1")
                                 .arg(QString::fromStdString(listKey)));
        }
        // The type is written for every row, so the merge cannot bring back the old kind when a
        // palette moves to another list.
        Json palette = {{"packId", packId}, {"type", static_cast<int>(PaletteLists::KindOf(listKey))}};
        // A field is present only if the header names its column. Without a "colors" column the
        // old swatches stay; with the column, an empty cell gives an empty list and the palette
        // loses its swatches.
        if (fields.contains("name")) {
            palette["name"] = fields["name"];
        }
        if (fields.contains("colors")) {
            Json swatches = Json::array();
            for (const Json& colour : fields["colors"]) {
                swatches.push_back({{"color", colour}});
            }
            palette["colors"] = std::move(swatches);
        }
        // The array is created by the first row for this list; later rows append to it, which
        // keeps the sheet's order.
        Json& list = lists.try_emplace(listKey, Json::array()).first->second;
        list.push_back(PaletteLists::MergePalette(palette, old));
        imported.insert(packId);
        ++row;
    }

    for (const std::string& key : PaletteLists::Keys()) {
        // A list with at least one row is replaced whole, so its palettes that the sheet leaves
        // out are dropped. A sheet with no rows changes no list.
        if (lists.count(key) != 0) {
            asset[key] = std::move(lists[key]);
        } else if (asset.contains(key) && asset[key].is_array()) {
            // A palette the sheet moved to another list leaves this one.
            Json& kept = asset[key];
            // The rest keep their order. Entries that are not objects or have no packId stay too,
            // since `imported` never holds an empty id.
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
    // The hints are matched to the columns by position, so they must follow the field order of
    // PaletteRow.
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
                // Each swatch gives one line, even without a colour. Skipping one would move the
                // later colours up a slot, and the next import would pair them with the wrong
                // textures.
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
