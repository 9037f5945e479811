/*
 * Declares the command line, reads it and settles which mode runs. Parse first registers the
 * options, so the parser can give its help text even when the arguments are refused. It then
 * copies the values, checks the limits, and walks one chain of tests that sets the mode and type
 * or leaves a message in error. The command relies on these checks later, when it looks up the
 * type's importer without testing the result.
 */
#include "SheetsOptions.h"

#include "RecordTypes.h"

#include "tools/sheets/ReadGoogleSheet.h"
#include "tools/sheets/assets/AssetSheets.h"
#include "tools/sheets/assets/PaletteDocument.h"

namespace {

// This word is compared with the first positional argument before any type lookup.
const QString kExport = QStringLiteral("export");
// Must equal the name AssetSheets gives the palette asset, or --document would be refused for
// every type.
const QString kPalettes = QStringLiteral("ColorPackList");

// Whole seconds from 1 to a day, in milliseconds; nullopt when `text` is not one.
std::optional<int> TimeoutMs(const QString& text) {
    bool ok = false;
    const int seconds = text.toInt(&ok);
    // Text such as "1.5", "10s" or an empty string leaves ok false; zero and negative numbers are
    // refused by the range.
    if (!ok || seconds <= 0 || seconds > 24 * 3600) {
        return std::nullopt;
    }
    // "90" gives 90000. The largest accepted value, 86400, gives 86400000, which still fits an
    // int.
    return seconds * 1000;
}

// Whole MiB from 1 to 1024, in bytes; nullopt when `text` is not one.
std::optional<qint64> SizeBytes(const QString& text) {
    bool ok = false;
    const int mebibytes = text.toInt(&ok);
    if (!ok || mebibytes <= 0 || mebibytes > 1024) {
        return std::nullopt;
    }
    // Widened before the shift, so the result has the type of the byte limit. "16" gives 16777216,
    // and the upper bound 1024 gives 1073741824.
    return qint64(mebibytes) << 20;
}

} // namespace

// The caller must pass error empty: the last test takes any text in it as a refusal. When nullopt
// is returned, the parser still holds what was registered and parsed, which lets the caller ask it
// for --help.
std::optional<SheetsOptions> SheetsOptions::Parse(QCommandLineParser& parser, const QStringList& arguments,
                                                  QString& error) {
    // The option objects stay in locals because they serve twice: to register the options and,
    // after parsing, to look up their values without repeating the names.
    const QCommandLineOption file(QStringLiteral("file"), QStringLiteral("Read the CSV table from <path>."),
                                  QStringLiteral("path"));
    const QCommandLineOption sheet(QStringLiteral("sheet"),
                                   QStringLiteral("Download spreadsheet <id> (with --gid)."),
                                   QStringLiteral("id"));
    const QCommandLineOption gid(QStringLiteral("gid"),
                                 QStringLiteral("The sheet <gid> within the spreadsheet."),
                                 QStringLiteral("gid"));
    const QCommandLineOption document(
        QStringLiteral("document"),
        QStringLiteral("ColorPackList only: import the palette document <path> (JSON: DrawingPalette or "
                       "TempRoot) instead of a sheet; palettes it does not name are kept."),
        QStringLiteral("path"));
    const QCommandLineOption asset(
        QStringLiteral("asset"),
        QStringLiteral("The configuration asset at <path>: what an import merges with and writes (unless "
                       "--output is given), what export reads."),
        QStringLiteral("path"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("Write to <path> instead (default: the asset, else "
                                                   "standard output)."),
                                    QStringLiteral("path"));
    // Both defaults in the help come from the reader's constants, so the text follows a change
    // made there.
    const QCommandLineOption baseUrl(
        QStringLiteral("base-url"),
        QStringLiteral("The spreadsheet service's base <url> (default: $%1, else %2).")
            .arg(QLatin1String(ReadGoogleSheet::kBaseUrlVariable),
                 QLatin1String(ReadGoogleSheet::kDefaultBaseUrl)),
        QStringLiteral("url"));
    // The constant is in milliseconds while the option takes seconds, hence the division: 30000 is
    // shown as 30.
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QStringLiteral("Fail a download that receives nothing for <seconds> "
                                                    "(default: $%1, else %2).")
                                         .arg(QLatin1String(kTimeoutVariable))
                                         .arg(ReadGoogleSheet::kDefaultTransferTimeoutMs / 1000),
                                     QStringLiteral("seconds"));
    const QCommandLineOption deadline(
        QStringLiteral("deadline"),
        QStringLiteral("Fail a download not complete within <seconds> (default: %1).")
            .arg(ReadGoogleSheet::kDefaultDeadlineMs / 1000),
        QStringLiteral("seconds"));
    // The shift undoes the one in SizeBytes: 16777216 bytes are shown as 16.
    const QCommandLineOption maxSize(QStringLiteral("max-size"),
                                     QStringLiteral("Fail a download larger than <MiB> (default: %1).")
                                         .arg(ReadGoogleSheet::kDefaultMaxDownloadBytes >> 20),
                                     QStringLiteral("MiB"));
    const QCommandLineOption patternFolder(
        QStringLiteral("pattern-folder"),
        QStringLiteral("With --document: the resource <folder> of patterns named without a folder "
                       "(default: %1).")
            .arg(QLatin1String(PaletteDocument::kDefaultPatternFolder)),
        QStringLiteral("folder"));
    const QCommandLineOption raw(
        QStringLiteral("raw"), QStringLiteral("Read the CSV as the sheet export has always been read: only a "
                                              "carriage return ends a line (a line feed stays in the next "
                                              "cell) and a comma splits a cell even inside quotes."));
    const QCommandLineOption noHintRow(QStringLiteral("no-hint-row"),
                                       QStringLiteral("The table has no notes row under its header: records "
                                                      "start on the second row."));
    const QCommandLineOption allowEmpty(
        QStringLiteral("allow-empty"),
        QStringLiteral("Import a sheet that has no records (an asset's list becomes empty) instead of "
                       "refusing it."));
    const QCommandLineOption open(
        QStringLiteral("open"),
        QStringLiteral("Open the sheet's editing page (with --sheet and --gid) instead."));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Also log the downloaded text and other notes."));
    // The type names are taken from the lookup tables at run time, so a new type shows up here
    // without an edit. Both lists are filled in by one arg call, %1 with record types and %2 with
    // asset types.
    parser.setApplicationDescription(
        QStringLiteral(
            "Imports a CSV table (a file or a downloaded sheet) into records of one type, or into a "
            "configuration asset, and exports an asset as a CSV table.\n"
            "Row 1 names the fields, row 2 is for notes, records follow until the first row whose "
            "first cell is empty.\n"
            "  tintora-sheets <record type> --file <csv> [--output <json>]\n"
            "  tintora-sheets <asset type> --file <csv> --asset <path>\n"
            "  tintora-sheets ColorPackList --document <json> --asset <path>\n"
            "  tintora-sheets export <asset type> --asset <path> [--output <csv>]\n"
            "Record types: %1.\nAsset types: %2.\n"
            "An asset import keeps from the asset what the sheet does not fill (sprites, textures, "
            "tool parameters, sounds, columns the sheet lacks), matching records by key.")
            .arg(RecordTypes::Names().join(QStringLiteral(", ")),
                 AssetSheets::Names().join(QStringLiteral(", "))));
    // This only registers the option. Unlike process(), the parse() call below neither prints the
    // help nor exits, which leaves the stream and the exit code to the caller.
    parser.addHelpOption();
    parser.addOptions({file, sheet, gid, document, asset, output, baseUrl, timeout, deadline, maxSize,
                       patternFolder, raw, noHintRow, allowEmpty, open, verbose});
    parser.addPositionalArgument(QStringLiteral("type"), QStringLiteral("A record or asset type, or export."),
                                 QStringLiteral("[export] <type>"));

    // The parser takes the first element for the program name and skips it. Without this
    // placeholder the first real argument would be lost.
    if (!parser.parse(QStringList{QStringLiteral("tintora-sheets")} + arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    SheetsOptions options;
    // An option that was not given yields an empty string, and the command later tests for that,
    // for example to choose between a file and a download.
    options.file = parser.value(file);
    options.sheet = parser.value(sheet);
    options.gid = parser.value(gid);
    options.document = parser.value(document);
    options.asset = parser.value(asset);
    options.output = parser.value(output);
    // Tests whether the option was given, not whether it has text, so an explicit value wins over
    // the environment even when it is empty.
    options.baseUrl =
        parser.isSet(baseUrl) ? parser.value(baseUrl) : ReadGoogleSheet::BaseUrlFromEnvironment();
    options.patternFolder = parser.isSet(patternFolder)
                                ? parser.value(patternFolder)
                                : QString::fromLatin1(PaletteDocument::kDefaultPatternFolder);
    options.raw = parser.isSet(raw);
    options.noHintRow = parser.isSet(noHintRow);
    options.allowEmpty = parser.isSet(allowEmpty);
    options.verbose = parser.isSet(verbose);

    // Kept apart from the text to tell an empty --timeout, which is an error, from no --timeout at
    // all.
    const bool timeoutGiven = parser.isSet(timeout);
    const QString timeoutText = timeoutGiven ? parser.value(timeout) : qEnvironmentVariable(kTimeoutVariable);
    // An unset variable and an empty one both lead to the default.
    if (timeoutText.isEmpty() && !timeoutGiven) {
        options.timeoutMs = ReadGoogleSheet::kDefaultTransferTimeoutMs;
    } else if (const std::optional<int> ms = TimeoutMs(timeoutText)) {
        options.timeoutMs = *ms;
    } else {
        // The message names the source the bad value came from. The check runs in every mode, so a
        // variable set to "abc" also stops an export, which downloads nothing.
        error = timeoutGiven ? QStringLiteral("--timeout takes a whole number of seconds from 1 to 86400")
                             : QStringLiteral("$%1 must be a whole number of seconds from 1 to 86400")
                                   .arg(QLatin1String(kTimeoutVariable));
        return std::nullopt;
    }

    // The default is already in milliseconds and skips the conversion; nullopt can therefore come
    // only from a value the user typed.
    const std::optional<int> deadlineMs =
        parser.isSet(deadline) ? TimeoutMs(parser.value(deadline)) : ReadGoogleSheet::kDefaultDeadlineMs;
    const std::optional<qint64> maxBytes =
        parser.isSet(maxSize) ? SizeBytes(parser.value(maxSize)) : ReadGoogleSheet::kDefaultMaxDownloadBytes;
    if (!deadlineMs) {
        error = QStringLiteral("--deadline takes a whole number of seconds from 1 to 86400");
        return std::nullopt;
    }
    if (!maxBytes) {
        error = QStringLiteral("--max-size takes a whole number of MiB from 1 to 1024");
        return std::nullopt;
    }
    // Both optionals hold a value here, as the two tests above have returned otherwise.
    options.deadlineMs = *deadlineMs;
    options.maxDownloadBytes = *maxBytes;

    const QStringList positional = parser.positionalArguments();
    // Either option counts, so that one given without the other is reported below, not silently
    // ignored.
    const bool fromSheet = parser.isSet(sheet) || parser.isSet(gid);
    // A spreadsheet and its gid make one source together. With --file a.csv, --sheet X and --gid 0
    // the count is 2, which the import branch refuses.
    const int sources = (fromSheet ? 1 : 0) + (parser.isSet(file) ? 1 : 0) + (parser.isSet(document) ? 1 : 0);
    // From here one chain decides, and its order matters: the first branch that matches sets the
    // mode or the error, and later ones are not looked at. An incomplete sheet address is refused
    // first, whatever the mode.
    if (fromSheet && (options.sheet.isEmpty() || options.gid.isEmpty())) {
        error = QStringLiteral("--sheet and --gid go together");
    } else if (parser.isSet(open)) {
        // Comes before the positional arguments are examined, so opening a page needs no type.
        options.mode = Mode::Open;
        if (!fromSheet) {
            error = QStringLiteral("--open needs --sheet and --gid");
        }
    } else if (!positional.isEmpty() && positional.first() == kExport) {
        options.mode = Mode::Export;
        // For "export" alone, value(1) gives an empty string where an index would be out of range;
        // the size test then refuses it.
        options.type = positional.value(1);
        if (positional.size() != 2 || AssetSheets::Find(options.type) == nullptr) {
            error = QStringLiteral("export takes one asset type: %1")
                        .arg(AssetSheets::Names().join(QStringLiteral(", ")));
        } else if (options.asset.isEmpty()) {
            error = QStringLiteral("export needs --asset");
        } else if (sources != 0) {
            // An export with a source is ambiguous, so it is refused even though the asset alone
            // would be enough.
            error = QStringLiteral("export reads the asset only: no --file, --sheet or --document");
        }
    } else if (positional.size() != 1) {
        // Reached with no type at all, or with several words that do not begin with export.
        error = QStringLiteral("give one type: a record type (%1) or an asset type (%2)")
                    .arg(RecordTypes::Names().join(QStringLiteral(", ")),
                         AssetSheets::Names().join(QStringLiteral(", ")));
    } else {
        options.type = positional.first();
        // Asset types are looked up first, so a name found in both tables would be imported as an
        // asset.
        const bool isAsset = AssetSheets::Find(options.type) != nullptr;
        options.mode = isAsset ? Mode::Asset : Mode::Records;
        if (!isAsset && !RecordTypes::Find(options.type)) {
            error = QStringLiteral("unknown type '%1'; record types: %2; asset types: %3")
                        .arg(options.type, RecordTypes::Names().join(QStringLiteral(", ")),
                             AssetSheets::Names().join(QStringLiteral(", ")));
        } else if (parser.isSet(document) && options.type != kPalettes) {
            // Tested before the number of sources, so a wrong type with --document gets this more
            // precise message.
            error = QStringLiteral("--document imports palette documents into ColorPackList only");
        } else if (sources != 1) {
            // Covers both no source and more than one. The palette type alone has --document
            // offered as a third choice.
            error = QStringLiteral("give either --file, or --sheet with --gid%1")
                        .arg(options.type == kPalettes ? QStringLiteral(", or --document") : QString());
        } else if (!isAsset && parser.isSet(asset)) {
            // Records have no asset to merge with. The reverse is allowed: an asset type without
            // --asset starts from nothing, and its result goes to --output or the output stream.
            error = QStringLiteral("--asset goes with an asset type: %1")
                        .arg(AssetSheets::Names().join(QStringLiteral(", ")));
        }
    }
    // The chain records its refusals in error and does not return, so this one test covers all its
    // branches; a mode or type already set is dropped with the local.
    if (!error.isEmpty()) {
        return std::nullopt;
    }
    return options;
}
