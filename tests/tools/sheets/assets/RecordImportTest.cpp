/*
 * Checks how ImportRecords turns table rows into JSON records of an app type, matching header
 * cells to the type's declared field names. Tables come from export-style text, where only
 * carriage returns end a row. Row 1 is the header and row 2 holds notes, so records start at row
 * 3.
 */
#include "base/BrushConfig.h"
#include "base/DrawingPaletteColor.h"
#include "engine/core/AppContext.h"
#include "tools/sheets/SheetError.h"
#include "tools/sheets/assets/FieldsTable.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {
ReadGoogleSheet::Table TableOf(const QString& csv) {
    ReadGoogleSheet reader;
    ReadGoogleSheet::Table result;
    reader.GetTableCvs(csv, [&](ReadGoogleSheet::Table t) { result = std::move(t); });
    return result;
}
} // namespace

TEST(RecordImport, FieldsOfAppRecordsAreFilledByTheirDeclaredNames) {
    AppContext ctx({.logToStderr = false});
    ReadGoogleSheet reader;
    // Rows end at carriage returns, as sheet exports do; line feeds separate list items.
    auto table = TableOf("type,name,soundPlayOne,soundStartTime,unknown,tool\r"
                         "int,string,bool,float,x,json\r"
                         "4,Pencil,true,0.5,zzz,{}\r"
                         "13,Smudge,false,oops,zzz,{}\r"
                         ",end\r"
                         "2,Never\r");
    const auto records = ImportRecords<BrushConfig>(reader, table);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["type"], 4);
    EXPECT_EQ(records[0]["name"], "Pencil");
    EXPECT_EQ(records[0]["soundPlayOne"], true);
    EXPECT_EQ(records[0]["soundStartTime"], 0.5);
    EXPECT_EQ(records[1]["soundStartTime"], 0.0); // a bad number keeps the default
    EXPECT_FALSE(records[0].contains("unknown"));
}

TEST(RecordImport, ListCellsTakeOneElementPerLine) {
    AppContext ctx({.logToStderr = false});
    ReadGoogleSheet reader;
    // The line feeds need no quotes because they do not end rows here. The colour cell has four
    // lines, one of them empty and skipped, so the list gets three elements.
    auto table = TableOf("id,name,colors\rnotes\rwarm,Warm,#ff0000\n#00ff00\n\n#0000ff\r");
    const auto records = ImportRecords<DrawingPaletteColor>(reader, table);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["colors"], nlohmann::ordered_json({"#ff0000", "#00ff00", "#0000ff"}));
}

TEST(RecordImport, EnumCellsTakeAValueByNameOrNumber) {
    AppContext ctx({.logToStderr = false});
    ReadGoogleSheet reader;
    // Spaces around a number are ignored: " 13 " gives 13.
    auto table = TableOf("type,name\r-,-\rBucket,a\r 13 ,b\r");
    const auto records = ImportRecords<BrushConfig>(reader, table);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["type"], 1);
    EXPECT_EQ(records[1]["type"], 13);

    // Refused are a number no brush type has, a name in the wrong case and a fraction.
    for (const char* cell : {"99", "bucket", "1.5"}) {
        auto refused = TableOf(QStringLiteral("name,type\r-,-\rx,%1\r").arg(cell));
        try {
            ImportRecords<BrushConfig>(reader, refused);
            ADD_FAILURE() << cell << " imported";
        } catch (const SheetError& error) {
            // Here `type` is the second column, hence B, and the refused cell's own text closes
            // the message.
            EXPECT_TRUE(
                error.Message().startsWith("row 3, column B \"type\": Input is not a BrushType: one of "
                                           "Eraser, Bucket, "))
                << error.what();
            EXPECT_TRUE(error.Message().endsWith(QStringLiteral(" - ") + cell)) << error.what();
        }
    }
}
