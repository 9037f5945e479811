#pragma once

#include <QStringList>
#include <QTextStream>

// The tintora-sheets command line: reads a CSV table (a file, or a sheet downloaded from the
// spreadsheet service) and writes its records of one record type as a JSON array.
// Exit codes: 0 done, 1 failed (the reason on `err`), 2 bad usage. Runs on the main thread of
// a QCoreApplication (a QGuiApplication for --open).
class SheetsCommand {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadUsage = 2;

    // `arguments` without the program name; `out` receives the JSON unless --output is given.
    static int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);
};
