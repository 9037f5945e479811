#pragma once

#include "FieldTable.h"
#include "IUrlOpener.h"
#include "SheetError.h"
#include "SheetLog.h"
#include "SheetPlace.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// Turns a table kept in an online spreadsheet, or CSV text at hand, into typed records.
//
// Sheet layout: row 0 names the fields (an empty header cell skips its column), row 1 is free
// for notes, rows 2 on are one record each until the first row whose first cell is empty.
// Records are filled through a FieldTable<T>; header cells that name no field are ignored, and
// a header that names one field twice is refused (one of the two columns would be lost). A cell
// that does not convert is reported with its place in the sheet (see SheetPlace) and its text.
//
// The CSV reading is the one the sheet export has always been read with, and it has its
// quirks: a line ends at a carriage return only, so a line feed stays in the next line's first
// cell; quotes are dropped before cells are split, so a comma inside quotes still splits the
// cell; a trailing comma yields no trailing empty cell. CsvTableReader reads ordinary CSV files
// into the same kind of table without these quirks.
//
// The download blocks the calling thread in a local event loop until the answer is in (a
// QCoreApplication must exist), or until nothing has arrived for the transfer time-out, or until
// its deadline, or until its body is larger than the size cap. A failed download (no connection,
// an HTTP error status, the time-out, the deadline, the size cap) is logged and reported by
// returning false; the callback then is not called, so an error page never reads as a sheet.
// Everything runs on the calling thread.
class ReadGoogleSheet {
public:
    using Cell = std::optional<QString>; // nullopt: a cell beyond the end of its line
    using Row = QList<Cell>;
    using Table = QList<Row>;
    using Grid = QList<QList<Cell>>; // indexed [column][line]

    static constexpr const char* kDefaultBaseUrl = "https://docs.google.com";
    static constexpr const char* kBaseUrlVariable = "TINTORA_SHEETS_BASE_URL";
    // A sheet export answers within seconds; a server that accepts and then says nothing would
    // otherwise hold an import for ever.
    static constexpr int kDefaultTransferTimeoutMs = 30000;
    // A server that sends a byte now and then never trips the time-out: a whole download has a
    // deadline too, and a body larger than any sheet is refused before it fills the memory.
    static constexpr int kDefaultDeadlineMs = 60000;
    static constexpr qint64 kDefaultMaxDownloadBytes = qint64(16) << 20;

    // The spreadsheet service's base address: TINTORA_SHEETS_BASE_URL when set, else the default.
    static QString BaseUrlFromEnvironment();

    // `opener` defaults to the desktop's URL handler.
    explicit ReadGoogleSheet(QString baseUrl = BaseUrlFromEnvironment(), SheetLog log = {},
                             std::unique_ptr<IUrlOpener> opener = nullptr);

    // A download that receives nothing for this long fails (at least 1 ms).
    void SetTransferTimeout(int milliseconds) { transferTimeoutMs = std::max(1, milliseconds); }
    int TransferTimeout() const { return transferTimeoutMs; }
    // A download not complete this long after it started fails (at least 1 ms).
    void SetDeadline(int milliseconds) { deadlineMs = std::max(1, milliseconds); }
    int Deadline() const { return deadlineMs; }
    // A download whose body is larger fails, as soon as it says so or sends that much.
    void SetMaxDownloadBytes(qint64 bytes) { maxDownloadBytes = std::max<qint64>(0, bytes); }
    qint64 MaxDownloadBytes() const { return maxDownloadBytes; }

    // Where the sheet being read is, for the places its errors name.
    void SetPlace(SheetPlace newPlace) { place = std::move(newPlace); }
    const SheetPlace& Place() const { return place; }
    // A cell whose single value does not convert fails the fill, instead of being logged and
    // left at the field's value: for imports that write over what the field held before.
    void SetStrictCells(bool strict) { strictCells = strict; }

    QUrl ExportUrl(const QString& id, const QString& gridId) const;
    QUrl EditUrl(const QString& sheetId, const QString& gridId) const;

    // Downloads sheet `gridId` of spreadsheet `id` as CSV and passes its table to `callBack`.
    bool GetTable(const QString& id, const QString& gridId, const std::function<void(Table)>& callBack) const;
    static void GetTableCvs(const QString& csvString, const std::function<void(Table)>& callBack);

    // Download and fill; throws SheetError when a list, enumeration or vector cell does not parse.
    template <typename T>
    bool FillData(const QString& id, const QString& gridId, const FieldTable<T>& fields,
                  const std::function<void(QList<T>)>& calBack) const {
        return GetTable(id, gridId, [&](Table table) { calBack(FillTable(table, fields)); });
    }
    template <typename T>
    void FillDataCvs(const QString& csvString, const FieldTable<T>& fields,
                     const std::function<void(QList<T>)>& calBack) const {
        GetTableCvs(csvString, [&](Table table) { calBack(FillTable(table, fields)); });
    }

    // The records of a table; absent cells of record rows are stored back as empty. Throws
    // SheetError naming the place when a cell fails (see FieldTable) or a field has two columns.
    template <typename T> QList<T> FillTable(Table& table, const FieldTable<T>& fields) const {
        QList<T> records(RecordCount(table));
        if (records.isEmpty()) {
            return records;
        }
        const Row header = table[0];
        QHash<const typename FieldTable<T>::Apply*, qsizetype> columnOf;
        for (qsizetype column = 0; column < header.size(); ++column) {
            const QString name = HeaderName(header[column]);
            const auto* apply = name.isEmpty() ? nullptr : fields.Find(name);
            if (apply == nullptr) {
                continue;
            }
            if (columnOf.contains(apply)) {
                throw SheetError(place.AtColumns(columnOf.value(apply), column, name) +
                                 QStringLiteral(": two columns for one field"));
            }
            columnOf.insert(apply, column);
            for (qsizetype i = 0; i < records.size(); ++i) {
                const QString cell = TakeCell(table[i + 2], column);
                if (!cell.isEmpty()) {
                    ApplyCell(*apply, records[i], cell, i + 2, column, name);
                }
            }
        }
        return records;
    }

    // How many record rows the table has: rows from the third on, up to the first whose first
    // cell is empty or absent.
    static qsizetype RecordCount(const Table& table);
    // The first column whose header (carriage returns removed) is `name`, or -1.
    static qsizetype ColumnOf(const Table& table, const QString& name);

    // The export's text as a table: a row a line, each as long as its own line (a sheet that is
    // wide in one row only stays as small as its text). Doubled quotes in a cell become one.
    // A quote that is never closed would take every later line into one: it throws SheetError
    // naming the row where it opened (in `place`).
    static Table ReadTable(const QString& csvText, const SheetPlace& place = {});
    // The same cells as a grid of (widest line's cell count + 1) columns by (line count + 1)
    // lines, the extra column and line absent. Its size is the widest line times the line
    // count, whatever the text's: the filler reads through ReadTable.
    static Grid SplitCsvGrid(const QString& csvText);
    // `openQuoteLine`, when given, receives the line where a quote that is never closed opened,
    // else -1.
    static QStringList SmartSplit(const QString& csvString, qsizetype* openQuoteLine = nullptr);
    static QStringList SplitCsvLine(const QString& line);
    // Every row of the grid but its extra line, each with every column but the extra one.
    static Table TableFromGrid(const Grid& grid);

    bool LoadWebClient(const QString& id, const QString& gridId,
                       const std::function<void(const QString&)>& callBack) const;
    // Logs the text received, then passes it to `callBack`.
    bool LoadWebClient3(const QUrl& url, const std::function<void(const QString&)>& callBack) const;

    // Opens the sheet's editing page; false when nothing could open it.
    bool OpenUrl(const QString& sheetId, const QString& gridId) const;

private:
    // Applies one cell; a failure comes out with the cell's place and text.
    template <typename T, typename Apply>
    void ApplyCell(const Apply& apply, T& record, const QString& cell, qsizetype row, qsizetype column,
                   const QString& header) const {
        const auto where = [&] { return place.At({row}, column, header) + QStringLiteral(": "); };
        bool placed = false; // the failure already names the place
        const SheetLog cellLog([&](SheetLog::Level level, const QString& text) {
            if (level == SheetLog::Level::Info) {
                log.Info(text);
            } else if (strictCells) {
                placed = true;
                throw SheetError(where() + text);
            } else {
                log.Warning(where() + text);
            }
        });
        try {
            apply(record, cell, cellLog);
        } catch (const SheetError& error) {
            if (placed) {
                throw;
            }
            throw SheetError(where() + error.Message() + QStringLiteral(" - ") + SheetError::Shown(cell));
        }
    }
    static QString HeaderName(const Cell& cell);
    static QString TakeCell(Row& row, qsizetype column);

    QString baseUrl;
    SheetLog log;
    std::unique_ptr<IUrlOpener> opener;
    int transferTimeoutMs = kDefaultTransferTimeoutMs;
    int deadlineMs = kDefaultDeadlineMs;
    qint64 maxDownloadBytes = kDefaultMaxDownloadBytes;
    SheetPlace place;
    bool strictCells = false;
};
