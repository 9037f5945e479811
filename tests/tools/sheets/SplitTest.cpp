/*
 * Holds two readings of CSV text to their exact results: the export reading, which ends lines at
 * carriage returns and splits cells only after quotes are resolved, and ordinary CSV as
 * CsvTableReader takes it. The export reading is checked step by step, from SmartSplit's lines
 * through SplitCsvLine's cells to the padded grid, and then whole through GetTableCvs.
 * CsvTableWriter is checked by its text and by reading that text back. Whole tables are compared
 * as strings from Render, so a failing case prints readable rows.
 */
#include "tools/sheets/CsvTableReader.h"
#include "tools/sheets/CsvTableWriter.h"
#include "tools/sheets/ReadGoogleSheet.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace {

// A table as one string a row: cells joined by "|", an absent cell shown as "~".
QStringList Render(const ReadGoogleSheet::Table& table) {
    // A row without cells and a row with one empty cell both become an empty string, so an
    // expected "" stands for either.
    QStringList rows;
    for (const ReadGoogleSheet::Row& row : table) {
        QStringList cells;
        for (const ReadGoogleSheet::Cell& cell : row) {
            cells.append(cell.value_or(QStringLiteral("~")));
        }
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// The callback writes to a local by reference, and the local is returned straight after the call.
// This relies on GetTableCvs running the callback before it returns.
ReadGoogleSheet::Table TableOf(const QString& csv) {
    ReadGoogleSheet::Table result;
    ReadGoogleSheet::GetTableCvs(csv, [&](ReadGoogleSheet::Table table) { result = std::move(table); });
    return result;
}

// What `expected` lists depends on the test: cells for SplitCsvLine, lines for SmartSplit,
// rendered rows for whole tables.
struct SplitCase {
    const char* name;
    QString input;
    QStringList expected;
};

// A cell takes the comma after it along, so "a," ends with its one cell and ",," gives two empty
// cells, not three.
TEST(SplitCsvLine, YieldsTheCellsTheRegularExpressionMatches) {
    const SplitCase cases[] = {
        {"plain cells", "a,b,c", {"a", "b", "c"}},
        {"empty cell between two", "a,,b", {"a", "", "b"}},
        {"trailing comma adds no cell", "a,", {"a"}},
        {"leading comma", ",a", {"", "a"}},
        {"only commas", ",,", {"", ""}},
        {"empty line has no cell", "", {}},
        {"line feed stays inside its cell", "a\nb,c", {"a\nb", "c"}},
        // Quotes only reach this step when they were doubled in the sheet.
        {"quoted cell keeps its commas", "\"x,y\",z", {"x,y", "z"}},
        {"quoted cell keeps doubled quotes", "\"a\"\"b\",c", {"a\"\"b", "c"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(ReadGoogleSheet::SplitCsvLine(c.input), c.expected) << c.name;
    }
}

// Every line of up to eight characters from a, comma and quote (9,841 lines) splits into the
// cells the export's own pattern matches.
TEST(SplitCsvLine, SplitsCellForCellAsTheExportPattern) {
    // The (?| group numbers its three alternatives alike, so capture 1 is the cell whichever
    // matched: nothing before a comma, a quoted text without its outer quotes, or a run without
    // commas. On "a,,b" the first match takes "a" and its comma, the second is empty and takes the
    // next comma, the third is "b".
    const QRegularExpression pattern(QStringLiteral("(?|((?=,+))|\"((?:[^\"]|\"\")+)\"|([^,]+)),?"));
    QStringList lines = {QString()};
    // From `start` to `end` lie the lines one character shorter than `length`; each is extended by
    // all three characters. Indexes are used because appending may move the list's storage.
    for (qsizetype start = 0, length = 1; length <= 8; ++length) {
        const qsizetype end = lines.size();
        for (qsizetype i = start; i < end; ++i) {
            for (const char* ch : {"a", ",", "\""}) {
                lines.append(lines[i] + QLatin1String(ch));
            }
        }
        start = end;
    }
    for (const QString& line : lines) {
        QStringList expected;
        for (auto matches = pattern.globalMatch(line); matches.hasNext();) {
            expected.append(matches.next().captured(1));
        }
        ASSERT_EQ(ReadGoogleSheet::SplitCsvLine(line), expected) << line.toStdString();
    }
}

// Quotes are resolved here and not kept for the next step, so "x,y" in quotes leaves a bare comma
// that SplitCsvLine will split at.
TEST(SmartSplit, EndsLinesAtCarriageReturnsOutsideQuotesOnly) {
    const SplitCase cases[] = {
        {"line feed of CR-LF starts the next line", "a,b\r\nc,d", {"a,b", "\nc,d"}},
        {"line feed alone is no line end", "a\nb", {"a\nb"}},
        {"quotes dropped, commas no longer protected", "\"x,y\",z", {"x,y,z"}},
        {"doubled quote inside quotes is one quote", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"carriage return inside quotes kept", "\"a\rb\"\rc", {"a\rb", "c"}},
        {"trailing carriage return gives an empty last line", "a\r", {"a", ""}},
        {"empty text is one empty line", "", {""}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(ReadGoogleSheet::SmartSplit(c.input), c.expected) << c.name;
    }
}

TEST(SplitCsvGrid, IsOneColumnAndOneLineLargerThanTheText) {
    // The grid is indexed by column first, then line. The text has three columns and two lines,
    // hence four columns of three cells.
    const ReadGoogleSheet::Grid grid = ReadGoogleSheet::SplitCsvGrid("a,b,c\rd");
    ASSERT_EQ(grid.size(), 4);
    for (const auto& column : grid) {
        ASSERT_EQ(column.size(), 3);
    }
    EXPECT_EQ(grid[2][0], QString("c"));
    EXPECT_EQ(grid[0][1], QString("d"));
    // Places the text does not fill are absent, not empty, and so are the extra column and line.
    EXPECT_FALSE(grid[1][1].has_value());
    EXPECT_FALSE(grid[3][0].has_value());
    EXPECT_FALSE(grid[0][2].has_value());
}

// The quirks follow from the two steps in turn. A word in tripled quotes leaves SmartSplit in
// single quotes, and SplitCsvLine then takes those off as well, so only the bare word remains.
TEST(GetTableCvs, PadsRowsAndKeepsTheExportQuirks) {
    const SplitCase cases[] = {
        {"rows as long as their own lines", "a,b,c\rd", {"a|b|c", "d"}},
        {"empty cells", "a,,b\r,c", {"a||b", "|c"}},
        {"CR-LF: the line feed opens the next first cell", "h1,h2\r\nx,y\r\n", {"h1|h2", "\nx|y", "\n"}},
        {"trailing empty lines are rows without cells", "a\r\r", {"a", "", ""}},
        {"doubled quotes become one", "\"He said \"\"hi\"\"\",x", {"He said \"hi\"|x"}},
        {"comma inside quotes still splits", "\"a,b\",c", {"a|b|c"}},
        {"line feed inside a quoted cell kept", "\"1\n2\",x\ry", {"1\n2|x", "y"}},
        {"a word in tripled quotes loses them", "\"\"\"a\"\"\",b", {"a|b"}},
        {"empty text: one row, no cells", "", {""}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(Render(TableOf(c.input)), c.expected) << c.name;
    }
}

// Unlike the export reading, a trailing comma opens an empty cell here and the final line end
// opens no row.
TEST(CsvTableReader, ReadsOrdinaryCsv) {
    const SplitCase cases[] = {
        {"comma inside quotes stays", "a,\"b,c\"\nd", {"a|b,c", "d"}},
        {"CR-LF line ends, final line end adds no row", "h\r\nx\r\n", {"h", "x"}},
        {"lone carriage return ends a line", "h\rx", {"h", "x"}},
        {"doubled quote is one quote", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"line feed inside quotes stays", "\"1\n2\",3", {"1\n2|3"}},
        {"trailing comma is an empty cell", "a,\nb", {"a|", "b"}},
        {"blank line is a row with one empty cell", "a\n\nb", {"a", "", "b"}},
        {"empty text has no rows", "", {}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(Render(CsvTableReader::Read(c.input)), c.expected) << c.name;
    }
}

// What a table reserves: its rows' capacities, in cells.
qsizetype AllocatedCells(const ReadGoogleSheet::Table& table) {
    qsizetype cells = table.capacity();
    for (const ReadGoogleSheet::Row& row : table) {
        cells += row.capacity();
    }
    return cells;
}

// One row of 10,000 commas above 2,000 short rows: both readings hold about the cells the text
// has, not the widest row times the row count (20 million cells).
TEST(SheetReading, ARaggedSheetTakesCellsInProportionToItsText) {
    // Both readers are held as std::function, which knows no default arguments, so the SheetPlace
    // is passed explicitly in the call below.
    const struct {
        const char* name;
        QString lineEnd;
        std::function<ReadGoogleSheet::Table(const QString&, const SheetPlace&)> read;
        qsizetype rows; // the export reading makes the last line end open an empty line
        qsizetype wide; // nor does it make a cell of a trailing comma
    } readings[] = {
        {"CSV", QStringLiteral("\n"), CsvTableReader::Read, 2003, 10001},
        {"export", QStringLiteral("\r"), ReadGoogleSheet::ReadTable, 2004, 10000},
    };
    for (const auto& reading : readings) {
        SCOPED_TRACE(reading.name);
        QString text = QStringLiteral("name,code") + reading.lineEnd + QStringLiteral("-,-") +
                       reading.lineEnd + QString(10000, u',') + reading.lineEnd;
        for (int i = 0; i < 2000; ++i) {
            text += QStringLiteral("en,English") + reading.lineEnd;
        }
        const ReadGoogleSheet::Table table = reading.read(text, SheetPlace());
        // Header, notes, wide row and 2,000 short rows make 2,003. The check must stop the test on
        // failure because rows 2 and 3 are indexed next.
        ASSERT_EQ(table.size(), reading.rows);
        EXPECT_EQ(table[2].size(), reading.wide);
        EXPECT_EQ(table[3].size(), 2);
        // The text has 10 + 4 + 10,001 + 22,000 = 32,015 characters, so the limit is 64,030 cells.
        EXPECT_LT(AllocatedCells(table), 2 * text.size());
    }
}

TEST(CsvTableWriter, QuotesOnlyWhatMustBeQuotedAndReadsBackTheSame) {
    // A comma, a quote, a line feed or a carriage return brings quotes; outer spaces and "#" do
    // not. Every row ends in CR-LF, the last one too.
    const ReadGoogleSheet::Table table = {
        {"plain", "a,b", "say \"hi\""}, {"two\nlines", "", std::nullopt}, {"cr\rlf", " padded ", "#E53935"}};
    const QString text = CsvTableWriter::Write(table);
    EXPECT_EQ(text, "plain,\"a,b\",\"say \"\"hi\"\"\"\r\n"
                    "\"two\nlines\",,\r\n"
                    "\"cr\rlf\", padded ,#E53935\r\n");
    EXPECT_EQ(Render(CsvTableReader::Read(text)),
              QStringList({"plain|a,b|say \"hi\"", "two\nlines||", "cr\rlf| padded |#E53935"}))
        << "an absent cell reads back empty";
}

} // namespace
