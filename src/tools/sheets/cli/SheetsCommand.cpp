#include "SheetsCommand.h"

#include "FieldsTable.h"
#include "LanguageConfigRecord.h"
#include "TermRecord.h"
#include "base/BrushConfig.h"
#include "base/ColorConfig.h"
#include "base/DrawingPaletteColor.h"
#include "base/DrawingPaletteGradient.h"
#include "base/DrawingPalettePattern.h"
#include "base/TempListColor.h"
#include "catalogue/TextureConfigItem.h"
#include "tools/sheets/CsvTableReader.h"
#include "tools/sheets/ReadGoogleSheet.h"
#include "tools/sheets/SheetError.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <functional>
#include <map>
#include <optional>

namespace {

using Importer = std::function<nlohmann::ordered_json(const ReadGoogleSheet&, ReadGoogleSheet::Table&)>;

const std::map<QString, Importer>& RecordTypes() {
    static const std::map<QString, Importer> types = {
        {QStringLiteral("LanguageConfig"), LanguageConfigRecord::Import},
        {QStringLiteral("terms"), TermRecord::Import},
        {QStringLiteral("BrushConfig"), ImportRecords<tintora::BrushConfig>},
        {QStringLiteral("ColorConfig"), ImportRecords<tintora::ColorConfig>},
        {QStringLiteral("DrawingPaletteColor"), ImportRecords<tintora::DrawingPaletteColor>},
        {QStringLiteral("DrawingPalettePattern"), ImportRecords<tintora::DrawingPalettePattern>},
        {QStringLiteral("DrawingPaletteGradient"), ImportRecords<tintora::DrawingPaletteGradient>},
        {QStringLiteral("TempListColor"), ImportRecords<tintora::TempListColor>},
        {QStringLiteral("TextureConfigItem"), ImportRecords<tintora::TextureConfigItem>},
    };
    return types;
}

QString TypeNames() {
    QStringList names;
    for (const auto& type : RecordTypes()) {
        names.append(type.first);
    }
    return names.join(QStringLiteral(", "));
}

struct Options {
    QString type;
    QString file;
    QString sheet;
    QString gid;
    QString baseUrl;
    QString output;
    int timeoutMs = 0;
    bool raw = false;
    bool noHintRow = false;
    bool open = false;
    bool verbose = false;
};

// The options, or the reason they are not usable.
std::optional<Options> ParseOptions(QCommandLineParser& parser, const QStringList& arguments,
                                    QString& error) {
    const QCommandLineOption file(QStringLiteral("file"), QStringLiteral("Read the CSV table from <path>."),
                                  QStringLiteral("path"));
    const QCommandLineOption sheet(QStringLiteral("sheet"),
                                   QStringLiteral("Download spreadsheet <id> (with --gid)."),
                                   QStringLiteral("id"));
    const QCommandLineOption gid(QStringLiteral("gid"),
                                 QStringLiteral("The sheet <gid> within the spreadsheet."),
                                 QStringLiteral("gid"));
    const QCommandLineOption baseUrl(
        QStringLiteral("base-url"),
        QStringLiteral("The spreadsheet service's base <url> (default: $%1, else %2).")
            .arg(QLatin1String(ReadGoogleSheet::kBaseUrlVariable),
                 QLatin1String(ReadGoogleSheet::kDefaultBaseUrl)),
        QStringLiteral("url"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("Write the JSON to <path> instead of standard output."),
                                    QStringLiteral("path"));
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QStringLiteral("Fail a download that receives nothing for <seconds> "
                                                    "(default: wait for ever)."),
                                     QStringLiteral("seconds"));
    const QCommandLineOption raw(
        QStringLiteral("raw"), QStringLiteral("Read the CSV as the sheet export has always been read: only a "
                                              "carriage return ends a line (a line feed stays in the next "
                                              "cell) and a comma splits a cell even inside quotes."));
    const QCommandLineOption noHintRow(QStringLiteral("no-hint-row"),
                                       QStringLiteral("The table has no notes row under its header: records "
                                                      "start on the second row."));
    const QCommandLineOption open(
        QStringLiteral("open"),
        QStringLiteral("Open the sheet's editing page (with --sheet and --gid) instead."));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Also log the downloaded text and other notes."));
    parser.setApplicationDescription(
        QStringLiteral("Imports a CSV table into a JSON array of records of one type.\n"
                       "Row 1 names the fields, row 2 is for notes, records follow until the first row "
                       "whose first cell is empty.\nRecord types: %1.")
            .arg(TypeNames()));
    parser.addHelpOption();
    parser.addOptions({file, sheet, gid, baseUrl, output, timeout, raw, noHintRow, open, verbose});
    parser.addPositionalArgument(QStringLiteral("type"),
                                 QStringLiteral("The record type: %1.").arg(TypeNames()));

    if (!parser.parse(QStringList{QStringLiteral("tintora-sheets")} + arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    Options options;
    options.file = parser.value(file);
    options.sheet = parser.value(sheet);
    options.gid = parser.value(gid);
    options.baseUrl =
        parser.isSet(baseUrl) ? parser.value(baseUrl) : ReadGoogleSheet::BaseUrlFromEnvironment();
    options.output = parser.value(output);
    options.raw = parser.isSet(raw);
    options.noHintRow = parser.isSet(noHintRow);
    options.open = parser.isSet(open);
    options.verbose = parser.isSet(verbose);
    if (parser.isSet(timeout)) {
        bool ok = false;
        const int seconds = parser.value(timeout).toInt(&ok);
        if (!ok || seconds <= 0 || seconds > 24 * 3600) {
            error = QStringLiteral("--timeout takes a whole number of seconds from 1 to 86400");
            return std::nullopt;
        }
        options.timeoutMs = seconds * 1000;
    }

    const bool fromSheet = parser.isSet(sheet) || parser.isSet(gid);
    if (fromSheet && (options.sheet.isEmpty() || options.gid.isEmpty())) {
        error = QStringLiteral("--sheet and --gid go together");
    } else if (options.open) {
        if (!fromSheet) {
            error = QStringLiteral("--open needs --sheet and --gid");
        }
    } else if (fromSheet == parser.isSet(file)) {
        error = QStringLiteral("give either --file or --sheet with --gid");
    } else if (parser.positionalArguments().size() != 1) {
        error = QStringLiteral("give one record type: %1").arg(TypeNames());
    } else if (RecordTypes().count(parser.positionalArguments().first()) == 0) {
        error = QStringLiteral("unknown record type '%1'; known: %2")
                    .arg(parser.positionalArguments().first(), TypeNames());
    } else {
        options.type = parser.positionalArguments().first();
    }
    if (!error.isEmpty()) {
        return std::nullopt;
    }
    return options;
}

std::optional<QString> ReadSource(const Options& options, const ReadGoogleSheet& reader, QTextStream& err) {
    if (options.file.isEmpty()) {
        std::optional<QString> text;
        reader.LoadWebClient(options.sheet, options.gid,
                             [&](const QString& downloaded) { text = downloaded; });
        return text;
    }
    QFile file(options.file);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Cannot read " << options.file << ": " << file.errorString() << Qt::endl;
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    return QString(utf8.decode(file.readAll()));
}

bool WriteJson(const Options& options, const nlohmann::ordered_json& records, QTextStream& out,
               QTextStream& err) {
    const QByteArray text = QByteArray::fromStdString(records.dump(2) + "\n");
    if (options.output.isEmpty()) {
        out << QString::fromUtf8(text);
        out.flush();
        return true;
    }
    QSaveFile file(options.output);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        err << "Cannot write " << options.output << ": " << file.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int SheetsCommand::Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    QString error;
    const std::optional<Options> options = ParseOptions(parser, arguments, error);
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
    ReadGoogleSheet reader(options->baseUrl,
                           SheetLog([&err, verbose](SheetLog::Level level, const QString& text) {
                               if (verbose || level == SheetLog::Level::Warning) {
                                   err << text << Qt::endl;
                               }
                           }));
    reader.SetTransferTimeout(options->timeoutMs);

    if (options->open) {
        out << reader.EditUrl(options->sheet, options->gid).toString() << Qt::endl;
        if (!reader.OpenUrl(options->sheet, options->gid)) {
            err << "Could not open the address" << Qt::endl;
            return kFailed;
        }
        return kOk;
    }

    std::optional<QString> text = ReadSource(*options, reader, err);
    if (!text) {
        return kFailed;
    }
    ReadGoogleSheet::Table table = options->raw
                                       ? ReadGoogleSheet::TableFromGrid(ReadGoogleSheet::SplitCsvGrid(*text))
                                       : CsvTableReader::Read(*text);
    if (options->noHintRow && !table.isEmpty()) {
        table.insert(1, ReadGoogleSheet::Row(table[0].size()));
    }
    nlohmann::ordered_json records;
    try {
        records = RecordTypes().at(options->type)(reader, table);
    } catch (const SheetError& failure) {
        err << "Cannot import " << options->type << ": " << failure.Message() << Qt::endl;
        return kFailed;
    }
    return WriteJson(*options, records, out, err) ? kOk : kFailed;
}
