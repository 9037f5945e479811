#pragma once

#include "ReadGoogleSheet.h"

#include <QString>

// Writes a table as ordinary CSV that CsvTableReader (and any spreadsheet) reads back to the
// same cells: a cell holding a comma, a double quote, a carriage return or a line feed is put
// in double quotes with its quotes doubled; every other cell stands as it is, so a file that
// quoted only where it had to is written back unchanged. Absent cells are written empty; each
// row ends with `lineEnd`. Pure function.
class CsvTableWriter {
public:
    static QString Write(const ReadGoogleSheet::Table& table,
                         const QString& lineEnd = QStringLiteral("\r\n"));
};
