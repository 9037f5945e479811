/*
 * Checks the conversion between the app's asset files and the spreadsheets that authors edit.
 * AssetSheets::Find picks a converter by type name; its Export turns an asset into a table, and
 * its Import merges a table into an existing asset, matching records by key. The cases cover the
 * round trip, what a merge keeps or drops, and the exact places named when a sheet is refused.
 * PaletteDocument, which merges palettes from JSON documents instead of tables, and the layout
 * written by AssetJson are checked on their own. The tests that go through AssetSheets keep an
 * AppContext alive throughout.
 */
#include "engine/core/AppContext.h"
#include "tools/sheets/CsvTableReader.h"
#include "tools/sheets/CsvTableWriter.h"
#include "tools/sheets/SheetError.h"
#include "tools/sheets/assets/AssetJson.h"
#include "tools/sheets/assets/AssetSheets.h"
#include "tools/sheets/assets/PaletteDocument.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>

using tintora::AppContext;

namespace {

using Json = AssetJson::Json;

// The folder macro is joined to "/" by the preprocessor's literal concatenation, so it must expand
// to a string literal. A file that does not open marks the test as failed but does not stop it;
// the result is then empty.
QByteArray ShippedAsset(const char* relativePath) {
    QFile file(QStringLiteral(TINTORA_ASSETS_DIR "/") + QLatin1String(relativePath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath;
    return file.readAll();
}

// What an author's spreadsheet holds after a save as CSV: the table written and read back.
ReadGoogleSheet::Table ThroughCsv(const ReadGoogleSheet::Table& table) {
    // CSV cannot tell an absent cell from an empty one, so absent cells come back empty. Tables to
    // be compared must therefore both have passed through here.
    return CsvTableReader::Read(CsvTableWriter::Write(table));
}

// Uses the ordinary CSV rules, so a line feed ends a row and a list cell with several lines needs
// quotes. The text is decoded as UTF-8 because some cases hold Vietnamese and French names.
ReadGoogleSheet::Table Sheet(const char* csv) {
    return CsvTableReader::Read(QString::fromUtf8(csv));
}

// The table is handed in ready made, so the reader gets a filler address and a log that drops
// every message. Find's result is dereferenced at once: `type` must be a name it knows. An empty
// `existing` means that there is no asset to merge into.
QByteArray Import(const char* type, ReadGoogleSheet::Table table, const QByteArray& existing) {
    const ReadGoogleSheet reader(QStringLiteral("http://unused"),
                                 SheetLog([](SheetLog::Level, const QString&) {}));
    return AssetSheets::Find(QString::fromLatin1(type))->Import(reader, table, existing);
}

// Key order counts: an asset keeps its records' fields in the order the app declares them.
Json Parsed(const QByteArray& text) {
    return Json::parse(text.toStdString());
}

// Only the owl has a previewSprite, and the rose has another addedIn than the animals, so a merge
// that loses these fields or gives them to the wrong picture shows up.
const char* const kCatalogue = R"({"categories": [
  {"name": "animals", "icon": "Pictures/Icons/animals", "textures": [
    {"isSVG": false, "textureName": "cat", "texturePath": "Pictures/animals/cat", "addedIn": "0.1.0"},
    {"isSVG": true, "textureName": "owl", "texturePath": "Pictures/animals/owl", "previewSprite": "Previews/owl",
     "addedIn": "0.1.0"}]},
  {"name": "flowers", "icon": "Pictures/Icons/flowers", "textures": [
    {"isSVG": false, "textureName": "rose", "texturePath": "Pictures/flowers/rose", "addedIn": "0.2.0"}]}]})";

// Two imports of the same sheet are checked. Into the original asset, nothing may change; into an
// empty one, the result must export to the same sheet again.
TEST(AssetSheets, TheAppsAssetsSurviveExportAndImport) {
    AppContext ctx({.logToStderr = false});
    const struct {
        const char* type;
        QByteArray asset;
    } cases[] = {
        {"ColorPackList", ShippedAsset("Configs/ColorPackList.json")},
        {"BrushConfigs", ShippedAsset("Configs/BrushConfigs.json")},
        {"LanguageConfigs", ShippedAsset("Configs/LanguageConfigs.json")},
        {"TermTable", ShippedAsset("i18n/terms.csv")},
        {"TextureConfigList", QByteArray(kCatalogue)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const ReadGoogleSheet::Table sheet = ThroughCsv(AssetSheets::Find(c.type)->Export(c.asset));
        // More than three rows means a header, a notes row and at least two records. Without this
        // check an empty export could pass the comparisons below.
        ASSERT_GT(sheet.size(), 3) << "a header, a notes row and records";

        const QByteArray merged = Import(c.type, sheet, c.asset);
        // The term table is compared byte for byte, while JSON is compared after parsing, so that
        // its spacing and line breaks do not count.
        if (QLatin1String(c.type) == QLatin1String("TermTable")) {
            EXPECT_EQ(merged, c.asset) << "quoting and line ends as the table had them";
        } else {
            EXPECT_EQ(Parsed(merged), Parsed(c.asset));
        }
        // Into no asset at all: every column the sheet shows is written, not taken from the asset.
        const QByteArray fresh = Import(c.type, sheet, QByteArray());
        // The fresh asset cannot be compared with the original, since fields without a column in
        // the sheet are missing from it. Comparing the sheets leaves those fields out.
        EXPECT_EQ(ThroughCsv(AssetSheets::Find(c.type)->Export(fresh)), sheet);
    }
}

// `asset` is the text before the import, `sheet` the edited table as ordinary CSV, and `expected`
// the whole asset after it, so a record that should have gone is noticed too.
struct MergeCase {
    const char* name;
    const char* type;
    const char* asset;
    const char* sheet;
    const char* expected;
};

// The sheet decides which records exist and in what order, and the old record with the same key
// supplies what the sheet does not. In the brush case, brush 4 takes its new name, its empty
// soundPlayOne becomes false, and soundStartTime, which has no column, stays 0.5. Its sound stays
// "Sounds/pencil" although the sheet's cell says otherwise. Brush 1 has no row and goes; brush 7
// is new and has only what its row fills in.
TEST(AssetSheets, KeepWhatTheSheetDoesNotFillFromTheRecordWithTheSameKey) {
    AppContext ctx({.logToStderr = false});
    // In the palette case, "Sky" matches by packId: its first two colours keep the textures of
    // slots one and two, and the third has none to take. "Basic" leaves packId empty, so its name
    // is the key; it moves to gradientPacks and its type changes from 1 to 2. "Night" names no
    // list and lands in colorPacks. No row goes to texturePacks, so that list stays whole.
    const MergeCase cases[] = {
        {"brush icons, tool, sound, unknown keys and a missing column kept; an empty cell is the default",
         "BrushConfigs",
         R"({"version": 2, "configs": [
              {"type": 4, "name": "Pencil", "icon": "Icons/pencil", "bigIcon": "Icons/pencil_big",
               "tool": {"radius": 0.08}, "sound": "Sounds/pencil", "soundPlayOne": true,
               "soundStartTime": 0.5, "note": "kept"},
              {"type": 1, "name": "Bucket", "icon": "Icons/bucket"}]})",
         "type,name,sound,soundPlayOne\n-,-,-,-\n4,Fine pencil,Sounds/other,\n7,Spray,,true\n",
         R"({"version": 2, "configs": [
              {"type": 4, "name": "Fine pencil", "icon": "Icons/pencil", "bigIcon": "Icons/pencil_big",
               "tool": {"radius": 0.08}, "sound": "Sounds/pencil", "soundPlayOne": false,
               "soundStartTime": 0.5, "note": "kept"},
              {"type": 7, "name": "Spray", "soundPlayOne": true}]})"},
        {"flags kept by code, in the sheet's order", "LanguageConfigs",
         R"({"configs": [{"name": "English", "code": "en", "icon": "UI/Flags/en"},
                         {"name": "Tiếng Việt", "code": "vi", "icon": "UI/Flags/vi"}]})",
         "code,name\n-,-\nvi,Tiếng Việt Nam\nfr,Français\n",
         R"({"configs": [{"name": "Tiếng Việt Nam", "code": "vi", "icon": "UI/Flags/vi"},
                         {"name": "Français", "code": "fr"}]})"},
        {"palettes: textures kept by slot, a palette moved between lists, a list no row names kept",
         "ColorPackList",
         R"({"colorPacks": [{"packId": "Basic", "type": 1, "name": "Basic", "colors": [{"color": "#FF0000"}]}],
             "gradientPacks": [{"packId": "Sky", "type": 2, "name": "Sky", "preview": "Previews/sky", "colors": [
               {"color": "#FFFFFF", "texture": "Gradients/dawn"}, {"color": "#FFFFFF", "texture": "Gradients/dusk"}]}],
             "texturePacks": [{"packId": "Dots", "type": 3, "name": "Dots",
                               "colors": [{"color": "#FFFFFF", "texture": "Swatches/dots"}]}]})",
         // Columns in any order; with "name" first, a row may leave its list empty.
         "name,list,packId,colors\n-,-,-,-\n"
         "Blue sky,gradientPacks,Sky,\"#EEEEEE\n#DDDDDD\n#00000080\"\n"
         "Basic,gradientPacks,,#00FF00\n"
         "Night,,,#112233\n",
         R"({"colorPacks": [{"packId": "Night", "type": 1, "name": "Night", "colors": [{"color": "#112233"}]}],
             "gradientPacks": [
               {"packId": "Sky", "type": 2, "name": "Blue sky", "preview": "Previews/sky", "colors": [
                 {"color": "#EEEEEE", "texture": "Gradients/dawn"}, {"color": "#DDDDDD", "texture": "Gradients/dusk"},
                 {"color": "#00000080"}]},
               {"packId": "Basic", "type": 2, "name": "Basic", "colors": [{"color": "#00FF00"}]}],
             "texturePacks": [{"packId": "Dots", "type": 3, "name": "Dots",
                               "colors": [{"color": "#FFFFFF", "texture": "Swatches/dots"}]}]})"},
        {"catalogue: previews and versions kept by picture wherever it moves, icons by category",
         "TextureConfigList", kCatalogue,
         "category,textureName,isSVG,texturePath\n-,-,-,-\n"
         "flowers,owl,true,Pictures/animals/owl\n"
         "flowers,rose,false,Pictures/flowers/rose2\n"
         "birds,owl,true,Pictures/animals/owl\n",
         R"({"categories": [
              {"name": "flowers", "icon": "Pictures/Icons/flowers", "textures": [
                {"isSVG": true, "textureName": "owl", "texturePath": "Pictures/animals/owl",
                 "previewSprite": "Previews/owl", "addedIn": "0.1.0"},
                {"isSVG": false, "textureName": "rose", "texturePath": "Pictures/flowers/rose2",
                 "addedIn": "0.2.0"}]},
              {"name": "birds", "textures": [
                {"isSVG": true, "textureName": "owl", "texturePath": "Pictures/animals/owl",
                 "previewSprite": "Previews/owl", "addedIn": "0.1.0"}]}]})"},
    };
    // In the catalogue case the owl is listed under two categories, and both entries get its
    // preview and version from the old animals entry. "animals" has no rows left and disappears,
    // and "birds" has no icon because no old category has that name.
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are parsed, so a case's own indentation has no effect on the result.
        EXPECT_EQ(Parsed(Import(c.type, Sheet(c.sheet), c.asset)), Json::parse(c.expected));
    }
}

// Columns of the old table come first and new languages follow, giving en, de, vi. "Hello" keeps
// its German text, "Bye" is new and gets an empty German cell, and "Gone" is dropped because the
// sheet has no row for it.
TEST(AssetSheets, TranslationsOfLanguagesTheSheetLacksAreKeptByTerm) {
    AppContext ctx({.logToStderr = false});
    const QByteArray table = "Term,en,de\r\nHello,Hello,Hallo\r\nGone,Gone,Weg\r\n";
    const ReadGoogleSheet::Table sheet =
        Sheet("Term,en,vi\n-,-,-\nBye,Bye,\"Tạm biệt, nhé\"\nHello,Hi,Xin chào\n");
    // Only the Vietnamese text with a comma is written in quotes, and lines end in CR-LF although
    // the sheet's text used line feeds.
    EXPECT_EQ(QString::fromUtf8(Import("TermTable", sheet, table)),
              "Term,en,de,vi\r\nBye,Bye,,\"Tạm biệt, nhé\"\r\nHello,Hi,Hallo,Xin chào\r\n");
}

// A refused sheet throws a SheetError that says where the trouble is. Rows are counted from 1 with
// the header, and row 2 holds the notes, so the first record is row 3; columns have letters as in
// a spreadsheet.
TEST(AssetSheets, RefuseWhatTheyCannotWriteSafely) {
    AppContext ctx({.logToStderr = false});
    // Keys are compared after they are resolved. "Pencil" is the name of brush type 4, so rows 3
    // and 5 of the brush case clash. A palette without a packId is keyed by its name, so "Basic"
    // in one column clashes with "Basic" in the other. Pictures clash only within one category:
    // "cat" under birds is accepted between the two under animals.
    const struct {
        const char* type;
        const char* asset;
        const char* sheet;
        const char* reason;
    } cases[] = {
        // Without its key column a sheet's rows could not be matched to the asset's records.
        {"BrushConfigs", "", "name,count,tags\n-,-,-\nA,1,x\n", "row 1: no \"type\" column"},
        {"LanguageConfigs", "", "name,count,tags\n-,-,-\nA,1,x\n", "row 1: no \"code\" column"},
        {"ColorPackList", "", "name,count,tags\n-,-,-\nA,1,x\n", "row 1: no \"packId\" column"},
        {"TextureConfigList", "", "textureName\n-\ncat\n", "row 1: no \"category\" column"},
        {"TextureConfigList", "", "category,count,tags\n-,-,-\nA,1,x\n", "row 1: no \"textureName\" column"},
        {"TermTable", "", "name,count,tags\n-,-,-\nA,1,x\n", "row 1: no \"Term\" column"},
        {"TermTable", "", "Term\n-\nHello\n", "row 1: no language column"},
        // One key in two rows: one of them would be lost.
        {"BrushConfigs", "", "type,name\n-,-\n4,Pencil\n1,Bucket\nPencil,Fine pencil\n",
         "rows 3 and 5, column A \"type\": two records with the key \"4\""},
        {"LanguageConfigs", "", "name,code\n-,-\nEnglish,en\nEnglish (UK),en\n",
         "rows 3 and 4, column B \"code\": two records with the key \"en\""},
        {"ColorPackList", "", "name,packId\n-,-\nBasic,\nOther,Basic\n",
         "rows 3 and 4, column B \"packId\": two palettes with the key \"Basic\""},
        {"TextureConfigList", "", "category,textureName\n-,-\nanimals,cat\nbirds,cat\nanimals,cat\n",
         "rows 3 and 5, column B \"textureName\": two pictures in \"animals\" with the key \"cat\""},
        {"TermTable", "", "Term,en\n-,-\nHello,Hello\nHello,Hi\n",
         "rows 3 and 4, column A \"Term\": two terms with the key \"Hello\""},
        {"LanguageConfigs", "", "code,name,name\n-,-,-\nen,English,Anglais\n",
         "row 1, columns B and C \"name\": two columns for one field"},
        {"BrushConfigs", "{\"configs\": [", "type\n-\n4\n", "not valid JSON"},
        {"LanguageConfigs", "[]", "code\n-\nen\n", "not a JSON object"},
        {"ColorPackList", "", "list,packId,name\n-,-,-\ncolorPacks,,\n",
         "row 3, column B \"packId\": a palette needs a packId or a name"},
        {"ColorPackList", "", "list,packId,name\n-,-,-\nplain,,Basic\n",
         "row 3, column A \"list\": unknown list (colorPacks, gradientPacks or texturePacks) - plain"},
        {"ColorPackList", "", "packId,colors\n-,-\nBasic,#12\n",
         "row 3, column B \"colors\": line 1: Input is not a colour - #12"},
        // Only a list of texts skips empty lines.
        {"ColorPackList", "", "packId,colors\n-,-\nBasic,\"#FFFFFF\n\n#000000\"\n",
         "row 3, column B \"colors\": line 2: Input is not a colour - #FFFFFF\\n\\n#000000"},
        {"TextureConfigList", "", "textureName,category\n-,-\ncat,\n",
         "row 3, column B \"category\": a picture needs a category"},
        {"TermTable", "Key,en\n", "Term,en\n-,-\nHello,Hello\n", "does not start with a \"Term\" column"},
    };
    for (const auto& c : cases) {
        // Several cases share a type, so the sheet's text is added to tell them apart in a
        // failure.
        SCOPED_TRACE(std::string(c.type) + ": " + c.sheet);
        try {
            Import(c.type, Sheet(c.sheet), c.asset);
            // Reached only when Import did not throw. An exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << "imported";
        } catch (const SheetError& error) {
            // The reason needs only to be part of the message, so the message may say more around
            // it.
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.reason))) << error.what();
        }
    }
}

// Unlike a sheet, a palette document leaves palettes it does not mention in place: "Warm" survives
// the first import untouched. A match is made by name, so "Basic" keeps its packId and does not
// take the document's "c1"; the nameless palette uses its id "c2" as both packId and name.
TEST(PaletteDocument, PutsEachDocumentPaletteInTheListOfItsKind) {
    const QByteArray asset = R"({"colorPacks": [
        {"packId": "Basic", "type": 1, "name": "Basic", "colors": [{"color": "#000000"}]},
        {"packId": "Warm", "type": 1, "name": "Warm", "colors": [{"color": "#FF0000"}]}],
      "gradientPacks": [{"packId": "Sky", "type": 2, "name": "Sky",
                         "colors": [{"color": "#FFFFFF", "texture": "Gradients/dawn"}]}],
      "texturePacks": []})";
    // The document mixes spellings on purpose of the expected result: "#abc" becomes "#AABBCC" and
    // "navy" becomes "#000080". Keys that are no palette data, such as debug_info_1, leave no
    // trace in the asset.
    const QByteArray drawing = R"({"debug_info_1": "export 3",
      "drawing_palette_color": [{"id": "c1", "name": "Basic", "colors": ["#112233", "#abc", "navy"],
                                 "market_availability_dev_note_not_parsed": "all"},
                                {"id": "c2", "name": "", "colors": ["#FFFFFF"]}],
      "drawing_palette_gradient": [{"id": "g1", "name": "Sky", "colors": ["#FF8800"],
                                    "gradients": [{"center_color": "#FF0000", "end_color": "#0000FF"},
                                                  {"center_color": "#00FF00", "end_color": "#FFFF00"}]}],
      "drawing_palette_pattern": [{"id": "p1", "name": "Dots", "patterns": ["dots", "", "Other/stripes"]}]})";
    // Slot by slot, a gradient takes its first colour from "colors" and falls back to
    // center_color: "#FF8800" wins in slot one, "#00FF00" fills slot two. end_color becomes
    // color2, and the old texture stays with slot one. A bare pattern name gets the folder given
    // as third argument, "Other/stripes" keeps its own path, and the empty pattern is skipped.
    EXPECT_EQ(Parsed(PaletteDocument::Import(drawing, asset, QStringLiteral("Swatches"))), Json::parse(R"({
      "colorPacks": [
        {"packId": "Basic", "type": 1, "name": "Basic",
         "colors": [{"color": "#112233"}, {"color": "#AABBCC"}, {"color": "#000080"}]},
        {"packId": "Warm", "type": 1, "name": "Warm", "colors": [{"color": "#FF0000"}]},
        {"packId": "c2", "type": 1, "name": "c2", "colors": [{"color": "#FFFFFF"}]}],
      "gradientPacks": [{"packId": "Sky", "type": 2, "name": "Sky", "colors": [
        {"color": "#FF8800", "color2": "#0000FF", "texture": "Gradients/dawn"},
        {"color": "#00FF00", "color2": "#FFFF00"}]}],
      "texturePacks": [{"packId": "Dots", "type": 3, "name": "Dots", "colors": [
        {"color": "#FFFFFF", "texture": "Swatches/dots"}, {"color": "#FFFFFF", "texture": "Other/stripes"}]}]})"));

    // A TempRoot palette of kind 3 goes with the textures, leaving the plain list it was in.
    const QByteArray root =
        R"({"name": "tmp", "listColor": [{"type": 3, "name": "Warm", "colors": ["#FFFFFF"]},
                                                          {"type": 0, "name": "Cold", "colors": ["#0000FF"]}]})";
    // This starts again from the original asset, not from the result above. "Warm" leaves
    // colorPacks and "Cold", of kind 0, is added as type 1, so the list still has two palettes,
    // with "Cold" in second place.
    const Json moved = Parsed(PaletteDocument::Import(root, asset));
    EXPECT_EQ(moved["colorPacks"].size(), 2u);
    EXPECT_EQ(moved["colorPacks"][1], Json::parse(R"({"packId": "Cold", "type": 1, "name": "Cold",
                                                      "colors": [{"color": "#0000FF"}]})"));
    // The moved palette changes its type to 3 and takes the document's colour in place of its old
    // one.
    EXPECT_EQ(moved["texturePacks"], Json::parse(R"([{"packId": "Warm", "type": 3, "name": "Warm",
                                                      "colors": [{"color": "#FFFFFF"}]}])"));
}

TEST(PaletteDocument, RefusesWhatIsNoPaletteDocument) {
    // The second document is valid JSON but has none of the palette lists. The third has a colour
    // of five digits, which fits no form of hex colour, and the message names both the palette and
    // the text.
    const struct {
        const char* document;
        const char* reason;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"colors": []})", "not a palette document"},
        {R"({"drawing_palette_color": [{"name": "Basic", "colors": ["#12345"]}]})",
         "palette \"Basic\": \"#12345\" is not a colour"},
        {R"({"listColor": [{"type": 1, "colors": ["#FFFFFF"]}]})", "neither a name nor an id"},
    };
    for (const auto& c : cases) {
        try {
            PaletteDocument::Import(c.document, QByteArray());
            ADD_FAILURE() << c.document;
        } catch (const SheetError& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.reason))) << error.what();
        }
    }
}

// "configs" is short but holds an object, so it is opened up while the object inside stays on one
// line. "long" holds only texts but would take 110 characters on one line, so each text gets its
// own. An empty list stays as [], and the text ends with a line feed.
TEST(AssetJson, KeepsShortPlainContainersOnOneLine) {
    const Json asset =
        Json::parse(R"({"configs": [{"name": "English", "code": "en"}], "empty": [], "count": 2,
        "long": ["aaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbb", "cccccccccccccccccccc", "dddddddddddddddddddd",
                 "eeeeeeeeee"]})");
    EXPECT_EQ(AssetJson::Dump(asset).toStdString(), "{\n"
                                                    "  \"configs\": [\n"
                                                    "    {\"name\": \"English\", \"code\": \"en\"}\n"
                                                    "  ],\n"
                                                    "  \"empty\": [],\n"
                                                    "  \"count\": 2,\n"
                                                    "  \"long\": [\n"
                                                    "    \"aaaaaaaaaaaaaaaaaaaa\",\n"
                                                    "    \"bbbbbbbbbbbbbbbbbbbb\",\n"
                                                    "    \"cccccccccccccccccccc\",\n"
                                                    "    \"dddddddddddddddddddd\",\n"
                                                    "    \"eeeeeeeeee\"\n"
                                                    "  ]\n"
                                                    "}\n");
}

} // namespace
