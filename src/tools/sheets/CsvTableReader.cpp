#include "CsvTableReader.h"

#include <algorithm>

ReadGoogleSheet::Table CsvTableReader::Read(const QString& csvText) {
    ReadGoogleSheet::Table table;
    ReadGoogleSheet::Row row;
    QString cell;
    bool inQuotes = false;
    const auto endLine = [&] {
        row.append(cell);
        table.append(row);
        row.clear();
        cell.clear();
    };
    for (qsizetype i = 0; i < csvText.size(); ++i) {
        const QChar ch = csvText[i];
        const bool nextIsQuote = i + 1 < csvText.size() && csvText[i + 1] == u'"';
        if (inQuotes) {
            if (ch != u'"') {
                cell.append(ch);
            } else if (nextIsQuote) {
                cell.append(ch);
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (ch == u'"') {
            inQuotes = true;
        } else if (ch == u',') {
            row.append(cell);
            cell.clear();
        } else if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < csvText.size() && csvText[i + 1] == u'\n') {
                ++i;
            }
            endLine();
        } else {
            cell.append(ch);
        }
    }
    if (!cell.isEmpty() || !row.isEmpty() || inQuotes) {
        endLine();
    }
    qsizetype width = 0;
    for (const ReadGoogleSheet::Row& line : table) {
        width = std::max(width, line.size());
    }
    for (ReadGoogleSheet::Row& line : table) {
        line.resize(width);
    }
    return table;
}
