#pragma once

#include "ReadGoogleSheet.h"

// Reads ordinary CSV text (RFC 4180 as spreadsheets and editors write it) into the table the
// sheet filler takes: a comma inside quotes stays in its cell, a doubled quote inside quotes is
// one quote, a line feed or carriage return inside quotes stays in the cell (a list separator),
// and a line ends at a line feed, a carriage return or both. A line end after the last line
// adds no row. Each row is as long as its own line: a cell beyond its end is absent, and a sheet
// that is wide in one row only stays as small as its text. Pure function.
//
// A quote that is never closed would take every later line into one cell: it throws SheetError
// naming the row and column where it opened (in `place`).
class CsvTableReader {
public:
    static ReadGoogleSheet::Table Read(const QString& csvText, const SheetPlace& place = {});
};
