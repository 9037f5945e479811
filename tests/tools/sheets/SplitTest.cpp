#include "tools/sheets/CsvTableReader.h"
#include "tools/sheets/CsvTableWriter.h"
#include "tools/sheets/ReadGoogleSheet.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A table as one string a row: cells joined by "|", an absent cell shown as "~".
QStringList Render(const ReadGoogleSheet::Table& table) {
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

ReadGoogleSheet::Table TableOf(const QString& csv) {
    ReadGoogleSheet::Table result;
    ReadGoogleSheet::GetTableCvs(csv, [&](ReadGoogleSheet::Table table) { result = std::move(table); });
    return result;
}

struct SplitCase {
    const char* name;
    QString input;
    QStringList expected;
};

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
    const ReadGoogleSheet::Grid grid = ReadGoogleSheet::SplitCsvGrid("a,b,c\rd");
    ASSERT_EQ(grid.size(), 4);
    for (const auto& column : grid) {
        ASSERT_EQ(column.size(), 3);
    }
    EXPECT_EQ(grid[2][0], QString("c"));
    EXPECT_EQ(grid[0][1], QString("d"));
    EXPECT_FALSE(grid[1][1].has_value());
    EXPECT_FALSE(grid[3][0].has_value());
    EXPECT_FALSE(grid[0][2].has_value());
}

TEST(GetTableCvs, PadsRowsAndKeepsTheExportQuirks) {
    const SplitCase cases[] = {
        {"uneven rows padded to the widest", "a,b,c\rd", {"a|b|c", "d|~|~"}},
        {"empty cells", "a,,b\r,c", {"a||b", "|c|~"}},
        {"CR-LF: the line feed opens the next first cell", "h1,h2\r\nx,y\r\n", {"h1|h2", "\nx|y", "\n|~"}},
        {"trailing empty lines are rows of absent cells", "a\r\r", {"a", "~", "~"}},
        {"doubled quotes become one", "\"He said \"\"hi\"\"\",x", {"He said \"hi\"|x"}},
        {"comma inside quotes still splits", "\"a,b\",c", {"a|b|c"}},
        {"line feed inside a quoted cell kept", "\"1\n2\",x\ry", {"1\n2|x", "y|~"}},
        {"a word in tripled quotes loses them", "\"\"\"a\"\"\",b", {"a|b"}},
        {"empty text: one row, no cells", "", {""}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(Render(TableOf(c.input)), c.expected) << c.name;
    }
}

TEST(CsvTableReader, ReadsOrdinaryCsv) {
    const SplitCase cases[] = {
        {"comma inside quotes stays", "a,\"b,c\"\nd", {"a|b,c", "d|~"}},
        {"CR-LF line ends, final line end adds no row", "h\r\nx\r\n", {"h", "x"}},
        {"lone carriage return ends a line", "h\rx", {"h", "x"}},
        {"doubled quote is one quote", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"line feed inside quotes stays", "\"1\n2\",3", {"1\n2|3"}},
        {"trailing comma is an empty cell", "a,\nb", {"a|", "b|~"}},
        {"blank line is a row with one empty cell", "a\n\nb", {"a", "", "b"}},
        {"empty text has no rows", "", {}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(Render(CsvTableReader::Read(c.input)), c.expected) << c.name;
    }
}

TEST(CsvTableWriter, QuotesOnlyWhatMustBeQuotedAndReadsBackTheSame) {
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
