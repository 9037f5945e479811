/*
 * Checks how CSV text becomes typed records, without any network access. Sample has a field for
 * each kind of conversion, and its table ties column headers to those fields; small sheets are run
 * through the reader and the resulting records and log are compared. Row one holds the headers,
 * row two is skipped, and records run from row three to the first row whose first cell is empty.
 * Failures come in two kinds: a bad single number, flag or colour is logged and the default stays,
 * while a bad enum, list or vector throws.
 */
#include "tools/sheets/ReadGoogleSheet.h"
#include "tools/sheets/SheetError.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include <array>
#include <functional>

namespace {

// The gap between 1 and 5 is deliberate test data: 3 is a valid integer that names no member, and
// the failure test relies on it.
enum class Shape { Round = 0, Square = 1, Star = 5 };

// Lists names and values by hand and must match Shape, since nothing ties the two together at
// compile time.
const SheetEnum kShape(QStringLiteral("Shape"), {{QStringLiteral("Round"), 0},
                                                 {QStringLiteral("Square"), 1},
                                                 {QStringLiteral("Star"), 5}});

// The defaults differ from what a failed conversion might leave behind, such as 0 or an empty
// string. A count of 7 or a size of 1.5 after a fill therefore proves that the field was not
// written.
class Sample {
public:
    QString label = QStringLiteral("none");
    QString note;
    int count = 7;
    float size = 1.5f;
    bool on = false;
    Shape shape = Shape::Round;
    QList<int> ints;
    QList<float> floats;
    QList<bool> flags;
    QStringList words;
    QList<Shape> shapes;
    std::array<float, 2> offset{};
    std::array<float, 3> position{};
    std::array<float, 4> tint{1, 1, 1, 1};
    // Its column is registered without a pointer to this member, so a fill leaves "keep" in place.
    QString icon = QStringLiteral("keep");

    int Secret() const { return secret; }
    // Has to be a member, because it takes the address of the private field secret.
    static const FieldTable<Sample>& Fields();

private:
    int secret = 0;
};

// Vectors and the colour go through setter functions that receive a plain array, while the other
// stored types use member pointers. The icon and colors columns are registered by name with no
// place to store a value.
const FieldTable<Sample>& Sample::Fields() {
    static const FieldTable<Sample> fields =
        FieldTable<Sample>()
            .String("label", &Sample::label)
            .String("note", &Sample::note)
            .Int("count", &Sample::count)
            .Float("size", &Sample::size)
            .Bool("on", &Sample::on)
            .Enum("shape", &Sample::shape, kShape)
            .IntList("ints", &Sample::ints)
            .FloatList("floats", &Sample::floats)
            .BoolList("flags", &Sample::flags)
            .StringList("words", &Sample::words)
            .EnumList("shapes", &Sample::shapes, kShape)
            .Vector2("offset", [](Sample& s, std::array<float, 2> v) { s.offset = v; })
            .Vector3("position", [](Sample& s, std::array<float, 3> v) { s.position = v; })
            .Colour("tint", [](Sample& s, std::array<float, 4> c) { s.tint = c; })
            .AssetRef("icon")
            .OtherList("colors", "ColorConfig")
            .Int("secret", &Sample::secret);
    return fields;
}

// Records and log of one fill. The log mixes all levels in the order of arrival.
struct Filled {
    QList<Sample> records;
    QStringList log;
};

// Runs one CSV text through a new reader, so no log entries carry over between cases. The callback
// has run by the time FillDataCvs returns; if it is not called, the records stay empty.
Filled Fill(const QString& csv) {
    Filled filled;
    const ReadGoogleSheet reader(
        QStringLiteral("http://unused"),
        SheetLog([&](SheetLog::Level, const QString& text) { filled.log.append(text); }));
    reader.FillDataCvs<Sample>(csv, Sample::Fields(),
                               [&](QList<Sample> records) { filled.records = std::move(records); });
    return filled;
}

TEST(FillData, ReadsRecordsFromRowTwoUntilTheFirstEmptyFirstCell) {
    // Column 1 has no header, "Count" is not "count", "nonsense" names no field.
    ReadGoogleSheet::Table table;
    // Counting from 0, count is column 3 and size is column 5. The "first" row has five cells and
    // so no size cell; the "second" row gives count 3 and size 2.5. The row after it starts empty
    // and ends the records, so "third" is not read.
    ReadGoogleSheet::GetTableCvs("label,,Count,count,nonsense,size\r"
                                 "hint,9,9,9,9,9\r"
                                 "first,5,6,,x\r"
                                 "second,5,6,3,x,2.5\r"
                                 ",after the end\r"
                                 "third,1,1,1",
                                 [&](ReadGoogleSheet::Table t) { table = std::move(t); });
    // A table built by hand may hold absent cells inside a row.
    table[2][3] = std::nullopt;
    // Growing the row from two cells to four adds absent ones. This is the end row, so they must
    // still be absent after the fill.
    table[4].resize(4);
    const ReadGoogleSheet reader(QStringLiteral("http://unused"),
                                 SheetLog([](SheetLog::Level, const QString&) {}));
    // The fill works on the caller's table and may change it, which the last three checks look at.
    const QList<Sample> records = reader.FillTable(table, Sample::Fields());

    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].label, "first");
    EXPECT_EQ(records[0].count, 7) << "an empty cell keeps the default";
    EXPECT_FLOAT_EQ(records[0].size, 1.5f) << "an absent cell keeps the default";
    EXPECT_EQ(records[1].label, "second");
    EXPECT_EQ(records[1].count, 3);
    EXPECT_FLOAT_EQ(records[1].size, 2.5f);
    EXPECT_EQ(table[2].size(), 5) << "a short row is not padded to the header's width";
    EXPECT_EQ(table[2][3], QString()) << "an absent cell of a record row is stored back as empty";
    EXPECT_FALSE(table[4][3].has_value()) << "rows after the end are not touched";
}

TEST(FillData, YieldsNothingWhenTheThirdRowStartsEmpty) {
    // The first sheet has a blank third row, so "later" is not reached. The others have fewer than
    // three rows, down to an empty text.
    const char* sheets[] = {"label\rhint\r\rlater", "label\rhint", "label", ""};
    for (const char* csv : sheets) {
        EXPECT_TRUE(Fill(csv).records.isEmpty()) << csv;
    }
}

// One cell under one header, with a check on the record and the exact log expected. An empty log
// means that the conversion must be silent.
struct ConversionCase {
    const char* header;
    const char* cell; // CSV text of the cell, quoted where it needs to be
    std::function<void(const Sample&)> expect;
    QStringList log;
};

TEST(FillData, ConvertsEachCellByItsFieldType) {
    const ConversionCase cases[] = {
        {"count", "42", [](const Sample& s) { EXPECT_EQ(s.count, 42); }, {}},
        {"count", " -3 ", [](const Sample& s) { EXPECT_EQ(s.count, -3); }, {}},
        {"count",
         "4.5",
         [](const Sample& s) { EXPECT_EQ(s.count, 7); },
         {"row 3, column B \"count\": Input is not a whole number - 4.5"}},
        {"count",
         "99999999999",
         [](const Sample& s) { EXPECT_EQ(s.count, 7); },
         {"row 3, column B \"count\": Value is out of range for a 32-bit integer - 99999999999"}},
        {"size", "2.25", [](const Sample& s) { EXPECT_FLOAT_EQ(s.size, 2.25f); }, {}},
        {"size", "-1e3", [](const Sample& s) { EXPECT_FLOAT_EQ(s.size, -1000.f); }, {}},
        {"size",
         "abc",
         [](const Sample& s) { EXPECT_FLOAT_EQ(s.size, 1.5f); },
         {"row 3, column B \"size\": Input is not a number - abc"}},
        {"size",
         "1e60",
         [](const Sample& s) { EXPECT_FLOAT_EQ(s.size, 1.5f); },
         {"row 3, column B \"size\": Value is out of range for a float - 1e60"}},
        {"on", "TRUE", [](const Sample& s) { EXPECT_TRUE(s.on); }, {}},
        {"on",
         "yes",
         [](const Sample& s) { EXPECT_FALSE(s.on); },
         {"row 3, column B \"on\": Input is not true or false - yes"}},
        {"note", "\"two\nlines\"", [](const Sample& s) { EXPECT_EQ(s.note, "two\nlines"); }, {}},
        {"note", "\"cr\r\nlf\"", [](const Sample& s) { EXPECT_EQ(s.note, "cr\nlf"); }, {}},
        {"shape", "Square", [](const Sample& s) { EXPECT_EQ(s.shape, Shape::Square); }, {}},
        {"shape", " 5 ", [](const Sample& s) { EXPECT_EQ(s.shape, Shape::Star); }, {}},
        {"ints",
         "\"1\n2\n3\"",
         [](const Sample& s) {
             // A list cell holds one item per line, so it has to be quoted for its line feeds to
             // stay inside the cell.
             EXPECT_EQ(s.ints, QList<int>({1, 2, 3}));
         },
         {}},
        {"floats",
         "\"0.5\n2\"",
         [](const Sample& s) {
             EXPECT_EQ(s.floats, QList<float>({0.5f, 2.f}));
         },
         {}},
        {"flags",
         "\"true\nFalse\"",
         [](const Sample& s) {
             // Letter case is ignored for true and false, unlike for enum names.
             EXPECT_EQ(s.flags, QList<bool>({true, false}));
         },
         {}},
        {"words",
         "\"a\n\nb\"",
         [](const Sample& s) {
             // Text lists drop blank lines, whereas a blank line in a number list throws, as the
             // failure test shows.
             EXPECT_EQ(s.words, QStringList({"a", "b"}));
         },
         {}},
        {"shapes",
         "\"Round\nStar\"",
         [](const Sample& s) {
             EXPECT_EQ(s.shapes, QList<Shape>({Shape::Round, Shape::Star}));
         },
         {"Shape"}},
        // A comma survives the split only inside tripled quotes.
        {"offset",
         "\"\"\"(1, 2.5)\"\"\"",
         [](const Sample& s) {
             EXPECT_EQ(s.offset, (std::array<float, 2>{1, 2.5f}));
         },
         {}},
        {"position",
         "\"\"\"(1,2,3)\"\"\"",
         [](const Sample& s) {
             EXPECT_EQ(s.position, (std::array<float, 3>{1, 2, 3}));
         },
         {}},
        {"tint",
         "#ff000080",
         [](const Sample& s) {
             // Eight digits are red, green, blue and alpha in that order: the last pair, 80, is
             // 128, giving an alpha of 128 / 255.
             EXPECT_EQ(s.tint, (std::array<float, 4>{1, 0, 0, 128 / 255.f}));
         },
         {}},
        {"tint",
         "#0F0",
         [](const Sample& s) {
             // One digit per channel is accepted too: F gives 1, and without an alpha digit the
             // colour is opaque.
             EXPECT_EQ(s.tint, (std::array<float, 4>{0, 1, 0, 1}));
         },
         {}},
        {"tint",
         "Blue",
         [](const Sample& s) {
             EXPECT_EQ(s.tint, (std::array<float, 4>{0, 0, 1, 1}));
         },
         {}},
        {"tint",
         "#12",
         [](const Sample& s) {
             // Two digits fit no accepted form, so the default white stays and the cell is logged.
             EXPECT_EQ(s.tint, (std::array<float, 4>{1, 1, 1, 1}));
         },
         {"row 3, column B \"tint\": Input is not a colour - #12"}},
        {"icon", "Sprites/flag", [](const Sample& s) { EXPECT_EQ(s.icon, "keep"); }, {}},
        {"colors", "x", [](const Sample&) {}, {"ColorConfig"}},
        {"secret", "9", [](const Sample& s) { EXPECT_EQ(s.Secret(), 9); }, {}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " <- " + c.cell);
        // The tested cell sits in the third row and second column, hence "row 3, column B" in the
        // messages. The fixed "row" in the first cell matters: an empty one would end the records
        // before the tested cell was read.
        const Filled filled = Fill(QStringLiteral("label,%1\rhint\rrow,%2").arg(c.header, c.cell));
        // A logged conversion failure must still yield the record, and indexing it below needs it
        // to exist.
        ASSERT_EQ(filled.records.size(), 1);
        c.expect(filled.records[0]);
        // Compares the full list, so an extra message fails the case as surely as a missing one.
        EXPECT_EQ(filled.log, c.log);
    }
}

// Covers an unknown enum name, an undefined value, wrong letter case, blank or malformed list
// items and an unfinished vector. For the list "1\n\n3", the empty middle item is what cannot be
// converted.
TEST(FillData, ListEnumAndVectorFailuresReachTheCaller) {
    const char* cases[][2] = {
        {"shape", "Hexagon"},
        {"shape", "3"},
        {"shape", "square"},
        {"ints", "\"1\n\n3\""},
        {"ints", "\"1\nx\""},
        {"floats", "\"1\nabc\""},
        {"flags", "\"true\nmaybe\""},
        {"shapes", "\"Round\n\""},
        {"offset", "(1"},
    };
    for (const auto& c : cases) {
        bool called = false;
        const ReadGoogleSheet reader(QStringLiteral("http://unused"),
                                     SheetLog([](SheetLog::Level, const QString&) {}));
        // The exception must pass through the reader to its caller, not be turned into a log
        // entry.
        EXPECT_THROW(reader.FillDataCvs<Sample>(QStringLiteral("label,%1\rhint\rrow,%2").arg(c[0], c[1]),
                                                Sample::Fields(),
                                                [&](const QList<Sample>&) { called = true; }),
                     SheetError)
            << c[0] << " <- " << c[1];
        // The record before the bad cell was already begun, but nothing partly filled may be
        // handed over.
        EXPECT_FALSE(called);
    }
}

} // namespace
