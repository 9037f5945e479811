#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The tintora-sheets command line, parsed and checked. Four modes:
//   <record type> (--file | --sheet --gid)            the records as a JSON array
//   <asset type> (--file | --sheet --gid | --document) [--asset] the configuration asset
//   export <asset type> --asset                        the asset as a sheet (CSV)
//   --open --sheet --gid                               the sheet's editing page in the browser
// The download time-out is --timeout, else $TINTORA_SHEETS_TIMEOUT, else 30 s; a whole download's
// deadline --deadline, else 60 s; its size cap --max-size, else 16 MiB; the base address
// --base-url, else $TINTORA_SHEETS_BASE_URL, else the default. Main thread.
struct SheetsOptions {
    enum class Mode { Records, Asset, Export, Open };

    static constexpr const char* kTimeoutVariable = "TINTORA_SHEETS_TIMEOUT";

    Mode mode = Mode::Records;
    QString type;
    QString file;
    QString sheet;
    QString gid;
    QString document;
    QString asset;
    QString output;
    QString baseUrl;
    QString patternFolder;
    int timeoutMs = 0;
    int deadlineMs = 0;
    qint64 maxDownloadBytes = 0;
    bool raw = false;
    bool noHintRow = false;
    bool allowEmpty = false;
    bool verbose = false;

    // The options `parser` (set up here, so that its help text is complete) reads from
    // `arguments` (without the program name), or nullopt with the reason in `error`.
    static std::optional<SheetsOptions> Parse(QCommandLineParser& parser, const QStringList& arguments,
                                              QString& error);
};
