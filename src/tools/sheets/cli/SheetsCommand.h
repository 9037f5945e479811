#pragma once

#include <QStringList>
#include <QTextStream>

// The tintora-sheets command line (modes and options: SheetsOptions): reads a CSV table (a
// file, or a sheet downloaded from the spreadsheet service) and writes its records of one type
// as a JSON array or into a configuration asset, imports a palette document into the palette
// asset, or exports an asset as CSV. Files are written crash-safe (a temporary file renamed
// over the old one); on any failure nothing is written. Exit codes: 0 done, 1 failed (the
// reason on `err`), 2 bad usage. Runs on the main thread of a QCoreApplication (a
// QGuiApplication for --open) inside an app context.
class SheetsCommand {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadUsage = 2;

    // `arguments` without the program name; `out` receives what no --output or --asset takes.
    static int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);
};
