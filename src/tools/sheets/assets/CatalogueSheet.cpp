/*
 * Converts the picture catalogue between its nested JSON, categories holding pictures, and a flat
 * table with one picture a row. Import groups the rows by their category cell, merges every
 * picture and then every category with its old record, and replaces the asset's category list;
 * Export flattens the list again. Old categories and pictures that no row names are therefore gone
 * after an import, while the asset's other top-level keys stay.
 */
#include "CatalogueSheet.h"

#include "RequiredColumns.h"
#include "UniqueKeys.h"

#include "catalogue/TextureCategory.h"
#include "tools/sheets/SheetError.h"

#include <algorithm>

namespace {

using Json = AssetJson::Json;

const QString kCategoryColumn = QStringLiteral("category");

const Json* FindCategory(const Json& categories, const std::string& name) {
    return AssetJson::FindByKey(categories, "name", name);
}

// The asset's picture called `textureName`: in `category` first, else in any category.
const Json* FindPicture(const Json& categories, const Json* category, const Json& textureName) {
    // The same picture may stand in two categories with different hand-set fields, so the row's
    // own category is searched before the rest.
    if (category != nullptr && category->contains("textures")) {
        if (const Json* found = AssetJson::FindByKey((*category)["textures"], "textureName", textureName)) {
            return found;
        }
    }
    if (!categories.is_array()) {
        return nullptr;
    }
    for (const Json& other : categories) {
        if (other.is_object() && other.contains("textures")) {
            if (const Json* found = AssetJson::FindByKey(other["textures"], "textureName", textureName)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

QByteArray CatalogueSheet::Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table,
                                  const QByteArray& existing) const {
    static const std::vector<std::string> categoryKeys = DeclaredFieldNames<tintora::TextureCategory>();
    Json asset = AssetJson::Parse(existing);
    // Both columns are checked before any row is read, since grouping needs the one and matching
    // the other.
    const qsizetype categoryColumn =
        RequiredColumns::Check(reader, table, kCategoryColumn, QStringLiteral("to put each picture in"));
    const qsizetype nameColumn = RequiredColumns::Check(
        reader, table, KeyName(), QStringLiteral("to match the rows to the asset's pictures"));
    // A copy, so the pointers FindCategory and FindPicture return into it stay good while the
    // asset is rebuilt.
    const Json old = asset.contains("categories") ? asset["categories"] : Json::array();

    const std::vector<Json> rows = pictures.Records(reader, table);
    std::vector<std::string> order;
    std::vector<Json> texturesOf;    // parallel to `order`
    std::vector<UniqueKeys> namesOf; // parallel to `order`: a picture may be in two categories, once each
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Records start at table row 2, after the header and the notes row, so record 0 is table
        // row 2.
        const qsizetype tableRow = static_cast<qsizetype>(i) + 2;
        const ReadGoogleSheet::Row& row = table[tableRow];
        // A row may be shorter than the header and a cell may hold no value; both count as an
        // empty category. Spaces and case are kept, so "Cats" and "cats" are two categories.
        const QString category =
            (categoryColumn < row.size() ? row[categoryColumn].value_or(QString()) : QString()).remove(u'\r');
        if (category.isEmpty()) {
            throw SheetError(reader.Place().At({tableRow}, categoryColumn, kCategoryColumn) +
                             QStringLiteral(": a picture needs a category"));
        }
        // A linear search over `order` keeps the categories in order of first appearance, and the
        // index found serves all three parallel vectors.
        auto at = std::find(order.begin(), order.end(), category.toStdString());
        if (at == order.end()) {
            order.push_back(category.toStdString());
            texturesOf.push_back(Json::array());
            namesOf.emplace_back(reader.Place(), QStringLiteral("pictures in \"%1\"").arg(category));
            // The push_back may have moved the vector's storage, so the iterator is taken anew.
            at = order.end() - 1;
        }
        const Json& name = rows[i]["textureName"];
        namesOf[static_cast<std::size_t>(at - order.begin())].Add(
            QString::fromStdString(name.is_string() ? name.get<std::string>() : std::string()), tableRow,
            nameColumn, KeyName());
        // A picture moved to another category still finds its old record, through the search of
        // all categories, and so keeps the fields the sheet lacks.
        const Json* picture = FindPicture(old, FindCategory(old, category.toStdString()), name);
        texturesOf[static_cast<std::size_t>(at - order.begin())].push_back(
            AssetJson::Merge(rows[i], picture, pictures.DeclaredKeys()));
    }

    Json categories = Json::array();
    for (std::size_t c = 0; c < order.size(); ++c) {
        // The list of pictures is taken whole from the sheet; what the category record keeps from
        // the asset is its other keys, such as an icon.
        const Json fromSheet = {{"name", order[c]}, {"textures", std::move(texturesOf[c])}};
        categories.push_back(AssetJson::Merge(fromSheet, FindCategory(old, order[c]), categoryKeys));
    }
    asset["categories"] = std::move(categories);
    return AssetJson::Dump(asset);
}

ReadGoogleSheet::Table CatalogueSheet::Export(const QByteArray& text) const {
    const Json asset = AssetJson::Parse(text);
    // The category column is put in front of the header and the hints alike, so both rows stay
    // aligned with the cells appended below.
    ReadGoogleSheet::Table table{ReadGoogleSheet::Row{kCategoryColumn} + pictures.HeaderRow(),
                                 ReadGoogleSheet::Row{QStringLiteral("text")} + pictures.HintRow()};
    // An asset without a category list still gives a usable sheet, with its header and hints.
    if (!asset.contains("categories") || !asset["categories"].is_array()) {
        return table;
    }
    for (const Json& category : asset["categories"]) {
        if (!category.is_object() || !category.contains("textures") || !category["textures"].is_array()) {
            continue;
        }
        const QString name = category.contains("name") && category["name"].is_string()
                                 ? QString::fromStdString(category["name"].get<std::string>())
                                 : QString();
        for (const Json& picture : category["textures"]) {
            table.append(ReadGoogleSheet::Row{name} + pictures.Cells(picture));
        }
    }
    return table;
}
