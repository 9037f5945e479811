/*
 * Imports a palette document into the palette asset. The document is recognised by its top-level
 * keys and read into one of two record types; a Converter turns that into palettes in the asset's
 * form, and Put then places them one by one in the asset's lists. All palettes are converted
 * before the asset is touched, and errors are thrown, so a bad colour or a nameless palette yields
 * no output at all.
 */
#include "PaletteDocument.h"

#include "AssetJson.h"
#include "PaletteLists.h"

#include "base/DrawingPalette.h"
#include "base/JsonCodec.h"
#include "base/TempRoot.h"
#include "tools/sheets/CellParser.h"
#include "tools/sheets/SheetError.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Json = AssetJson::Json;

// A converted palette with the key of the asset list it belongs in; Put needs both to tell a
// replacement from a move between lists.
struct ImportedPalette {
    std::string listKey;
    Json palette;
};

// Has one From overload per document type; both build their results through Palette, so naming,
// type and list are decided in one place.
class Converter {
public:
    explicit Converter(QString patterns) : patternFolder(std::move(patterns)) {}

    std::vector<ImportedPalette> From(const tintora::DrawingPalette& document) const {
        std::vector<ImportedPalette> palettes;
        for (const auto& source : document.drawing_palette_color) {
            palettes.push_back(Palette(source.id, source.name, tintora::ColorPackType::Plain,
                                       PlainSwatches(source.colors, source.name)));
        }
        for (const auto& source : document.drawing_palette_gradient) {
            Json swatches = Json::array();
            // The two lists may differ in length, and the longer one sets the number of swatches:
            // with 3 colours and 2 gradients, slot 2 is a swatch without "color2".
            for (std::size_t slot = 0; slot < std::max(source.colors.size(), source.gradients.size());
                 ++slot) {
                const tintora::Gradient* gradient =
                    slot < source.gradients.size() ? &source.gradients[slot] : nullptr;
                // When the colours have run out, the loop bound guarantees that this slot has a
                // gradient, so the pointer is not null here.
                const std::string colour =
                    slot < source.colors.size() ? source.colors[slot] : gradient->center_color;
                Json swatch = {{"color", Hex(colour, source.name)}};
                if (gradient != nullptr && !gradient->end_color.empty()) {
                    swatch["color2"] = Hex(gradient->end_color, source.name);
                }
                swatches.push_back(std::move(swatch));
            }
            palettes.push_back(
                Palette(source.id, source.name, tintora::ColorPackType::Gradient, std::move(swatches)));
        }
        for (const auto& source : document.drawing_palette_pattern) {
            Json swatches = Json::array();
            for (const std::string& pattern : source.patterns) {
                // Empty pattern names are skipped, so a swatch's position may differ from its
                // position in the document.
                if (!pattern.empty()) {
                    swatches.push_back({{"color", "#FFFFFF"}, {"texture", PatternPath(pattern)}});
                }
            }
            palettes.push_back(
                Palette(source.id, source.name, tintora::ColorPackType::Texture, std::move(swatches)));
        }
        return palettes;
    }

    std::vector<ImportedPalette> From(const tintora::TempRoot& document) const {
        std::vector<ImportedPalette> palettes;
        for (const auto& source : document.listColor) {
            // These entries are given no id, so one without a name makes Palette throw. The
            // document's type number is cast as it stands, and PaletteLists::ListOf decides which
            // list it leads to.
            palettes.push_back(Palette({}, source.name, static_cast<tintora::ColorPackType>(source.type),
                                       PlainSwatches(source.colors, source.name)));
        }
        return palettes;
    }

private:
    static Json PlainSwatches(const std::vector<std::string>& colours, const std::string& paletteName) {
        Json swatches = Json::array();
        for (const std::string& colour : colours) {
            swatches.push_back({{"color", Hex(colour, paletteName)}});
        }
        return swatches;
    }

    // Parses and formats again, so that the notations the parser accepts all end up in HexColour's
    // form. The parser's error is replaced by one naming the palette, as a document has no row or
    // column to point to.
    static std::string Hex(const std::string& text, const std::string& paletteName) {
        try {
            const auto c = CellParser::ParseHtmlColour(QString::fromStdString(text));
            return AssetJson::HexColour(tintora::Color(c[0], c[1], c[2], c[3]));
        } catch (const SheetError&) {
            throw SheetError(QStringLiteral("palette \"%1\": \"%2\" is not a colour")
                                 .arg(QString::fromStdString(paletteName), QString::fromStdString(text)));
        }
    }

    static ImportedPalette Palette(const std::string& id, const std::string& name,
                                   tintora::ColorPackType kind, Json swatches) {
        // The name is preferred as the key: id "7" with name "Autumn" gives packId "Autumn", while
        // id "7" without a name gives "7" for both packId and name.
        const std::string packId = name.empty() ? id : name;
        if (packId.empty()) {
            throw SheetError(QStringLiteral("a palette of the document has neither a name nor an id"));
        }
        const std::string listKey = PaletteLists::ListOf(kind);
        Json palette = {{"packId", packId},
                        {"type", static_cast<int>(PaletteLists::KindOf(listKey))},
                        {"name", name.empty() ? packId : name},
                        {"colors", std::move(swatches)}};
        return {listKey, std::move(palette)};
    }

    // A pattern with a slash is taken as a full path and left alone; a bare "dots" with the folder
    // "Patterns" becomes "Patterns/dots".
    std::string PatternPath(const std::string& pattern) const {
        if (pattern.find('/') != std::string::npos) {
            return pattern;
        }
        return (patternFolder + u'/' + QString::fromStdString(pattern)).toStdString();
    }

    QString patternFolder;
};

bool HasAny(const nlohmann::json& document, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* key) { return document.contains(key); });
}

// Puts `imported` in its list: in place of the palette with its packId (from whichever list),
// else at the end.
void Put(Json& asset, const ImportedPalette& imported) {
    // The list first: adding a key may move the asset's other values, and `old` points into them.
    if (!asset.contains(imported.listKey) || !asset[imported.listKey].is_array()) {
        asset[imported.listKey] = Json::array();
    }
    const std::string packId = imported.palette["packId"].get<std::string>();
    std::string oldList;
    const Json* old = PaletteLists::Find(asset, packId, &oldList);
    // Merged into a value of its own before any list changes, because `old` points into the asset
    // and the steps below overwrite or erase what it refers to.
    Json merged = PaletteLists::MergePalette(imported.palette, old);
    Json& list = asset[imported.listKey];
    if (old != nullptr && oldList == imported.listKey) {
        for (Json& palette : list) {
            // Compared by address, to hit exactly the palette that was found. Replacing it in its
            // slot keeps the order of the list.
            if (&palette == old) {
                palette = std::move(merged);
                return;
            }
        }
    }
    // Reached with an old palette when it sits in a different list, for instance one that was
    // plain and now is a gradient; it is taken out there so that the packId does not end up in
    // both.
    if (old != nullptr) {
        Json& previous = asset[oldList];
        // Erasing shifts the later palettes down, so `old` must not be used after this.
        previous.erase(std::remove_if(previous.begin(), previous.end(),
                                      [&](const Json& palette) { return &palette == old; }),
                       previous.end());
    }
    list.push_back(std::move(merged));
}

} // namespace

QByteArray PaletteDocument::Import(const QByteArray& document, const QByteArray& existing,
                                   const QString& patternFolder) {
    const nlohmann::json parsed =
        nlohmann::json::parse(document.constData(), document.constData() + document.size(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        throw SheetError(QStringLiteral("the palette document is not a JSON object"));
    }
    const Converter converter(patternFolder);
    std::vector<ImportedPalette> palettes;
    // This key is tested first, so a document that also has "drawing_palette_..." keys is read for
    // its "listColor" alone.
    if (parsed.contains("listColor")) {
        tintora::TempRoot root;
        tintora::JsonCodec::ReadRecord(parsed, root, tintora::JsonForm::Asset);
        palettes = converter.From(root);
    } else if (HasAny(parsed,
                      {"drawing_palette_color", "drawing_palette_gradient", "drawing_palette_pattern"})) {
        tintora::DrawingPalette drawing;
        tintora::JsonCodec::ReadRecord(parsed, drawing, tintora::JsonForm::Asset);
        palettes = converter.From(drawing);
    } else {
        throw SheetError(QStringLiteral("not a palette document: no \"drawing_palette_color\", "
                                        "\"drawing_palette_gradient\", \"drawing_palette_pattern\" or "
                                        "\"listColor\""));
    }
    Json asset = AssetJson::Parse(existing);
    // Covers blank text as well as a bare "{}": both start from the empty asset that PaletteLists
    // defines.
    if (asset.empty()) {
        asset = PaletteLists::EmptyAsset();
    }
    // Palettes go in one at a time, in document order, and the lookup in Put sees those already
    // placed: a later palette with the same packId is merged onto the earlier one.
    for (const ImportedPalette& imported : palettes) {
        Put(asset, imported);
    }
    return AssetJson::Dump(asset);
}
