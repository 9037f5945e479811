/*
 * Runs one command from parsed options to an exit code. Run sets up the reader, and Produce builds
 * the whole output in memory, from a sheet, a palette document or an asset. Write then sends it to
 * its destination, so a failure before that point leaves the destination as it was. Helpers return
 * nullopt once the reason has been reported, while faults in a sheet's content travel as
 * SheetError up to Run. Opening the editing page ends earlier and produces nothing.
 */
#include "SheetsCommand.h"

#include "RecordTypes.h"
#include "SheetsOptions.h"

#include "engine/core/FileUtil.h"
#include "tools/sheets/CsvTableReader.h"
#include "tools/sheets/CsvTableWriter.h"
#include "tools/sheets/DesktopUrlOpener.h"
#include "tools/sheets/ReadGoogleSheet.h"
#include "tools/sheets/SheetError.h"
#include "tools/sheets/assets/AssetSheets.h"
#include "tools/sheets/assets/PaletteDocument.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace {

// Nullopt means the file could not be opened; an empty file gives an empty array, which callers
// treat as content.
std::optional<QByteArray> ReadBytes(const QString& path, QTextStream& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Cannot read " << path << ": " << file.errorString() << Qt::endl;
        return std::nullopt;
    }
    return file.readAll();
}

// The sheet's text, from the file or the download (a failed download was logged).
std::optional<QString> ReadSheetText(const SheetsOptions& options, const ReadGoogleSheet& reader,
                                     QTextStream& err) {
    if (options.file.isEmpty()) {
        std::optional<QString> text;
        // The callback fills a local that is returned right after, so it has to run before
        // LoadWebClient returns. If it is not called, the text stays nullopt and the command
        // fails.
        reader.LoadWebClient(options.sheet, options.gid,
                             [&](const QString& downloaded) { text = downloaded; });
        return text;
    }
    const std::optional<QByteArray> bytes = ReadBytes(options.file, err);
    if (!bytes) {
        return std::nullopt;
    }
    // With its default flags the decoder drops a leading byte order mark, which would otherwise
    // stick to the first header name.
    QStringDecoder utf8(QStringDecoder::Utf8);
    return QString(utf8.decode(*bytes));
}

std::optional<ReadGoogleSheet::Table> ReadSheet(const SheetsOptions& options, const ReadGoogleSheet& reader,
                                                QTextStream& err) {
    const std::optional<QString> text = ReadSheetText(options, reader, err);
    if (!text) {
        return std::nullopt;
    }
    // Rows as the text has them: the notes row is added after reading.
    const SheetPlace textPlace(reader.Place().Sheet());
    ReadGoogleSheet::Table table =
        options.raw ? ReadGoogleSheet::ReadTable(*text, textPlace) : CsvTableReader::Read(*text, textPlace);
    // A blank row stands in for the missing notes row, so records start at index 2 in both
    // layouts. An empty table has no index 1 to insert at.
    if (options.noHintRow && !table.isEmpty()) {
        table.insert(1, ReadGoogleSheet::Row());
    }
    // A sheet whose records were cut off, or never came, would empty the asset's list.
    if (!options.allowEmpty && ReadGoogleSheet::RecordCount(table) == 0) {
        // The reader's place is used here, not textPlace, because the table may have gained the
        // blank row by now.
        const SheetPlace& place = reader.Place();
        // Two rows or fewer are just header and notes, so there is no row 2 to point into and the
        // message names the row alone. With more rows, row 2 exists but its empty first cell ended
        // the records, so column 0 is named too.
        throw SheetError((table.size() <= 2
                              ? place.At({2}) + QStringLiteral(": no records: the sheet ends before it")
                              : place.At({2}, 0) + QStringLiteral(": no records: the first record "
                                                                  "row starts with an empty cell")) +
                         QStringLiteral(" (--allow-empty imports none)"));
    }
    return table;
}

// The asset as it stands: empty when --asset is not given or names no file yet.
std::optional<QByteArray> ReadAsset(const SheetsOptions& options, QTextStream& err) {
    // An import may start from an asset that does not exist yet. An export has nothing else to
    // read, so a missing file goes on to ReadBytes and is reported there.
    if (options.asset.isEmpty() ||
        (options.mode != SheetsOptions::Mode::Export && !QFile::exists(options.asset))) {
        return QByteArray();
    }
    return ReadBytes(options.asset, err);
}

// An empty path stands for the output stream.
bool Write(const QString& path, const QByteArray& content, QTextStream& out, QTextStream& err) {
    if (path.isEmpty()) {
        out << QString::fromUtf8(content);
        out.flush();
        return true;
    }
    std::string error;
    if (!tintora::FileUtil::WriteFileAtomically(path.toStdString(), content, &error)) {
        err << "Cannot write " << path << ": " << QString::fromStdString(error) << Qt::endl;
        return false;
    }
    return true;
}

// What the mode produces, or nullopt when it failed (the reason written to `err`).
std::optional<QByteArray> Produce(const SheetsOptions& options, const ReadGoogleSheet& reader,
                                  QTextStream& err) {
    if (options.mode == SheetsOptions::Mode::Export) {
        const std::optional<QByteArray> asset = ReadAsset(options, err);
        if (!asset) {
            return std::nullopt;
        }
        // Find is dereferenced unchecked here and below: Parse has already refused a type that has
        // no entry.
        return CsvTableWriter::Write(AssetSheets::Find(options.type)->Export(*asset)).toUtf8();
    }
    // A palette document bypasses ReadSheet, so its notes row and empty-sheet rules do not apply.
    if (options.mode == SheetsOptions::Mode::Asset && !options.document.isEmpty()) {
        const std::optional<QByteArray> document = ReadBytes(options.document, err);
        // The asset is read only after the document was, so a failure gives one message, not two.
        const std::optional<QByteArray> asset = document ? ReadAsset(options, err) : std::nullopt;
        if (!asset) {
            return std::nullopt;
        }
        return PaletteDocument::Import(*document, *asset, options.patternFolder);
    }
    std::optional<ReadGoogleSheet::Table> table = ReadSheet(options, reader, err);
    if (!table) {
        return std::nullopt;
    }
    if (options.mode == SheetsOptions::Mode::Records) {
        const nlohmann::ordered_json records = (*RecordTypes::Find(options.type))(reader, *table);
        return QByteArray::fromStdString(records.dump(2) + "\n");
    }
    // Read after the sheet has passed its checks. Without --asset this is an empty array, and the
    // import has no earlier values to keep.
    const std::optional<QByteArray> asset = ReadAsset(options, err);
    if (!asset) {
        return std::nullopt;
    }
    return AssetSheets::Find(options.type)->Import(reader, *table, *asset);
}

} // namespace

int SheetsCommand::Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    QString error;
    const std::optional<SheetsOptions> options = SheetsOptions::Parse(parser, arguments, error);
    // Asked before the options are checked: --help alone names no type, so Parse returns nullopt
    // for it.
    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText();
        out.flush();
        return kOk;
    }
    if (!options) {
        err << "tintora-sheets: " << error << "\n"
            << "Try 'tintora-sheets --help'." << Qt::endl;
        return kBadUsage;
    }

    const bool verbose = options->verbose;
    // Warnings reach the error stream in any case, other notes only with --verbose. The logger
    // holds a reference to err, which outlives this local reader.
    ReadGoogleSheet reader(options->baseUrl,
                           SheetLog([&err, verbose](SheetLog::Level level, const QString& text) {
                               if (verbose || level == SheetLog::Level::Warning) {
                                   err << text << Qt::endl;
                               }
                           }));
    reader.SetTransferTimeout(options->timeoutMs);
    reader.SetDeadline(options->deadlineMs);
    reader.SetMaxDownloadBytes(options->maxDownloadBytes);
    // The -1 goes with the blank row ReadSheet inserts under --no-hint-row: the records then sit
    // one row lower in the table than in the text.
    reader.SetPlace(SheetPlace(options->file.isEmpty()
                                   ? QStringLiteral("sheet %1 gid %2").arg(options->sheet, options->gid)
                                   : options->file,
                               options->noHintRow ? -1 : 0));
    // An asset import writes every cell it reads over the asset's value: a cell that does not
    // convert would put the field's default there.
    reader.SetStrictCells(options->mode == SheetsOptions::Mode::Asset);

    if (options->mode == SheetsOptions::Mode::Open) {
        // Printed before the attempt, so the user has the address even when no browser can be
        // opened.
        out << reader.EditUrl(options->sheet, options->gid).toString() << Qt::endl;
        if (!DesktopUrlOpener::HasDesktop()) {
            err << "Could not open the address: no display to open a browser on (DISPLAY and WAYLAND_DISPLAY "
                   "are unset or cannot be reached)"
                << Qt::endl;
            return kFailed;
        }
        if (!reader.OpenUrl(options->sheet, options->gid)) {
            err << "Could not open the address" << Qt::endl;
            return kFailed;
        }
        return kOk;
    }

    std::optional<QByteArray> produced;
    try {
        produced = Produce(*options, reader, err);
    } catch (const SheetError& failure) {
        err << "Cannot " << (options->mode == SheetsOptions::Mode::Export ? "export " : "import ")
            << options->type << ": " << failure.Message() << Qt::endl;
        return kFailed;
    }
    // The reason was already written by the helper that failed, or logged by the download, so
    // nothing is added here.
    if (!produced) {
        return kFailed;
    }
    // Only an asset import falls back to the asset's path. An export without --output keeps an
    // empty destination and goes to the output stream, not over the asset it was read from.
    const QString destination = !options->output.isEmpty() || options->mode != SheetsOptions::Mode::Asset
                                    ? options->output
                                    : options->asset;
    return Write(destination, *produced, out, err) ? kOk : kFailed;
}
